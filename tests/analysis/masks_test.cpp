// The analysis on mazes in a shape: every count, share and longest path is over
// the mask's cells, and the outside cells count nowhere.
#include <gtest/gtest.h>

#include "DistanceMap.h"
#include "LongestPath.h"
#include "MaskedMazes.h"
#include "MazeShapes.h"
#include "MazeStats.h"
#include "Passages.h"
#include "PathSearch.h"

namespace {

// The maze on the mask with every side between two mask cells open: loops everywhere.
core::Maze AllOpenOn(const core::Mask& mask) {
    // Every side starts closed, and the grid is one column and one row larger than the area, as
    // the generated mazes are.
    core::Maze grid(mask.Width() + 1, mask.Height() + 1, {1, 1});
    // Only the east and south sides are visited, so each inner side is opened at most once. A side
    // opens only when this cell is inside the mask and Contains accepts the neighbour, which may
    // lie off the grid.
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            for (int d : {0, 3})
                if (mask.Inside(x, y) && mask.Contains(x + core::DirX[d], y + core::DirY[d]))
                    core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
    return grid;
}

}  // namespace

// A spanning tree on the mask has cells - 1 open inner walls, one part and no loops, so these
// counts pin down that the stats skip the outside cells.
TEST(AnalysisOnMasks, StatsCountOnlyTheMaskCells) {
    for (const testing_support::NamedMask& sample : testing_support::SampleMasks()) {
        SCOPED_TRACE(sample.name);
        const core::Mask& mask = sample.mask;
        const core::Maze maze = testing_support::SpanningTreeOn(mask);
        const analysis::MazeStats stats = analysis::ComputeStats(maze, mask);
        const int cells = static_cast<int>(mask.InsideCount());
        EXPECT_EQ(stats.cells, cells);
        EXPECT_EQ(stats.openInnerWalls, cells - 1);
        EXPECT_EQ(stats.parts, 1);
        EXPECT_EQ(stats.loops, 0);
        const analysis::Passages passages(maze, mask.Width(), mask.Height());
        // Dead ends and fully closed cells are counted by hand over inside cells only. Closed
        // cells fall in none of the figure classes, which is why the check below adds them to the
        // five classes to reach the cell count.
        int deadEnds = 0, closed = 0;
        for (int cell = 0; cell < passages.Cells(); ++cell) {
            const core::CellPos at = passages.Cell(cell);
            if (!mask.Inside(at.x, at.y)) continue;
            deadEnds += passages.Ways(cell) == 1;
            closed += passages.Ways(cell) == 0;
        }
        EXPECT_EQ(stats.deadEnds, deadEnds);
        // The path length is the number of cells that SearchPath returns between the mask's first
        // and last inside cells.
        EXPECT_EQ(stats.pathLength,
                  static_cast<int>(
                      core::SearchPath(maze, *mask.FirstInside(), *mask.LastInside()).size()));
        const analysis::Figures& f = stats.figures;
        EXPECT_EQ(f.cells, cells);
        EXPECT_EQ(f.deadEnds + f.straights + f.turns + f.junctions3 + f.junctions4 + closed, cells);
        EXPECT_DOUBLE_EQ(f.deadEndShare, static_cast<double>(deadEnds) / cells);
        EXPECT_DOUBLE_EQ(f.junctionShare, static_cast<double>(f.junctions3 + f.junctions4) / cells);
    }
}

// A mask covering all 7 x 5 cells must give the same formatted stats text as no mask, so the mask
// code path adds nothing of its own.
TEST(AnalysisOnMasks, AMaskOfEveryCellMeasuresAsNoMask) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const core::Maze grid = testing_support::BinaryTree(7, 5, seed);
        EXPECT_EQ(analysis::FormatStats(analysis::ComputeStats(grid, core::Mask(7, 5))),
                  analysis::FormatStats(analysis::ComputeStats(grid)))
            << seed;
    }
}

TEST(AnalysisOnMasks, TheLongestPathIsExactOnTheMaskWithAndWithoutLoops) {
    for (const testing_support::NamedMask& sample : testing_support::SampleMasks())
        for (const bool loops : {false, true}) {
            SCOPED_TRACE(std::string(sample.name) + (loops ? " with loops" : ""));
            const core::Mask& mask = sample.mask;
            const core::Maze maze = loops ? AllOpenOn(mask) : testing_support::SpanningTreeOn(mask);
            const int width = mask.Width(), height = mask.Height();
            // The ground truth comes from a sweep from each inside cell, keeping the largest
            // distance found. The longest path counts cells rather than steps, hence the + 1
            // below.
            int farthest = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (mask.Inside(x, y))
                        farthest = std::max(
                            farthest,
                            analysis::DistancesFrom(maze, width, height, {x, y}).Farthest());
            const analysis::LongestPath longest =
                analysis::FindLongestPath(maze, width, height, mask);
            EXPECT_EQ(longest.length, farthest + 1);
            // Outside cells are no ends, not even the one-cell mask's corner (0, 0).
            EXPECT_TRUE(mask.Contains(longest.from.x, longest.from.y));
            EXPECT_TRUE(mask.Contains(longest.to.x, longest.to.y));
            // The reported ends must really lie the farthest distance apart, not just give the
            // right length.
            EXPECT_EQ(analysis::DistancesFrom(maze, width, height, longest.from).At(longest.to),
                      farthest);
        }
}
