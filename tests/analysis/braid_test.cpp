// Braiding: the draws it takes, what it opens, and that p = 1 leaves no dead end.
#include <gtest/gtest.h>

#include "Braid.h"
#include "Figures.h"
#include "KruskalGenerator.h"
#include "MaskedMazes.h"
#include "MazeChecks.h"
#include "MazeShapes.h"
#include "PrimGenerator.h"

using core::SequenceSource;

namespace {

int DeadEnds(const core::Maze& grid) {
    return analysis::Measure(grid, grid.Width(), grid.Height()).deadEnds;
}

// The outer sides and border cells are untouched: every flag outside the
// inner sides still 1.
bool OuterSidesClosed(const core::Maze& grid) {
    const int w = grid.Width(), h = grid.Height();
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y) {
            if ((x == 0 || x == w || y == h) && grid(x, y).West != 1 && y < h) return false;
            if ((y == 0 || y == h || x == w) && grid(x, y).North != 1 && x < w) return false;
        }
    return true;
}

}  // namespace

TEST(AnalysisBraid, DrawsOnceAtEachDeadEndInRowOrderAndPrefersDeadEndNeighbours) {
    // Three columns hanging from the top row: the bottom cells are dead ends.
    core::Maze grid = testing_support::Comb(3, 2);
    SequenceSource draws({SequenceSource::ForReal(0.25), SequenceSource::ForInt(0, 1),
                          SequenceSource::ForReal(0.75)});
    analysis::Braid(grid, 3, 2, 0.5, draws);
    EXPECT_EQ(draws.Remaining(), 0u);
    // (0, 1) drew 0.25 < 0.5 and opened east, to the dead end (1, 1), which
    // then was no dead end any more; (2, 1) drew 0.75 and stayed.
    core::Maze expected = testing_support::Comb(3, 2);
    expected(1, 1).West = 0;
    EXPECT_EQ(grid, expected);

    // Without a dead-end neighbour every closed inner side is a candidate.
    core::Maze corner = testing_support::Serpentine(3, 2);  // ends (0, 0) and (0, 1)
    SequenceSource pick({SequenceSource::ForReal(0), SequenceSource::ForInt(0, 1)});
    analysis::Braid(corner, 3, 2, 1, pick);
    // (0, 0)'s only closed inner side leads south to (0, 1), itself a dead end.
    EXPECT_EQ(corner(0, 1).North, 0);
    EXPECT_EQ(pick.Remaining(), 0u);
}

TEST(AnalysisBraid, NothingAtZeroNoDeadEndAtOne) {
    const std::pair<int, int> sizes[] = {{2, 2},   {2, 3},  {3, 2},  {5, 5},
                                         {10, 10}, {17, 9}, {40, 30}};
    for (auto [w, h] : sizes)
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed);
            core::MersenneSource random(seed);
            core::Maze prim, kruskal;
            mazeloom::PrimGenerateMaze(prim, w, h, random, {});
            mazeloom::KruskalGenerateMaze(kruskal, w, h, random, {});
            for (core::Maze grid :
                 {prim, kruskal, testing_support::BinaryTree(w, h, seed),
                  testing_support::Serpentine(w, h), testing_support::Comb(w, h)}) {
                const core::Maze before = grid;
                SequenceSource none({});
                analysis::Braid(grid, w, h, 0, none);
                EXPECT_EQ(grid, before);
                analysis::Braid(grid, w, h, 1, random);
                EXPECT_EQ(DeadEnds(grid), 0);
                EXPECT_TRUE(OuterSidesClosed(grid));
                EXPECT_EQ(testing_support::ReachableCells(grid, w, h), w * h);
            }
        }
}

// Outside cells are never dead ends, but a dead end beside one must not open towards it.
TEST(AnalysisBraid, OnAMaskNoWayLeadsOutside) {
    for (const testing_support::NamedMask& sample : testing_support::SampleMasks()) {
        const core::Mask& mask = sample.mask;
        core::Maze grid = testing_support::SpanningTreeOn(mask);
        core::MersenneSource random(3);
        analysis::Braid(grid, mask.Width(), mask.Height(), 1, random, mask);
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x)
                for (int d = 0; d < 4; ++d) {
                    if (!mask.Inside(x, y) ||
                        !core::CanStep(grid, mask.Width(), mask.Height(), x, y, d))
                        continue;
                    EXPECT_TRUE(mask.Contains(x + core::DirX[d], y + core::DirY[d]))
                        << sample.name << " (" << x << ", " << y << ") " << d;
                }
    }
}
