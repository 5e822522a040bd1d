// Distance maps, shortest paths, the longest path and the farthest edge ends against brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "Braid.h"
#include "DistanceMap.h"
#include "EdgeEnds.h"
#include "LongestPath.h"
#include "MazeChecks.h"
#include "MazeDrawing.h"
#include "MazeShapes.h"
#include "PrimGenerator.h"
#include "WaveTracing.h"

using core::CellPos;

namespace {

// Plain breadth-first distances over core::CanStep, cell (x, y) at [x][y].
std::vector<std::vector<int>> BruteDistances(const core::Maze& grid, CellPos start) {
    // Breadth-first over CanStep, which keeps steps inside the w x h area and out of walls.
    const int w = grid.Width(), h = grid.Height();
    // -1 marks a cell not reached yet, so each cell is numbered once, when first reached.
    std::vector<std::vector<int>> d(w, std::vector<int>(h, -1));
    std::deque<CellPos> queue{start};
    d[start.x][start.y] = 0;
    while (!queue.empty()) {
        const CellPos c = queue.front();
        queue.pop_front();
        for (int k = 0; k < 4; ++k)
            if (core::CanStep(grid, w, h, c.x, c.y, k) &&
                d[c.x + core::DirX[k]][c.y + core::DirY[k]] < 0) {
                // A neighbour is one step farther than the cell it is reached from; the start is
                // 0.
                d[c.x + core::DirX[k]][c.y + core::DirY[k]] = d[c.x][c.y] + 1;
                queue.push_back({c.x + core::DirX[k], c.y + core::DirY[k]});
            }
    }
    return d;
}

int Distance(const core::Maze& grid, CellPos a, CellPos b) {
    // -1 when b cannot be reached from a.
    return BruteDistances(grid, a)[b.x][b.y];
}

// Small mazes of many shapes: perfect ones (binary tree, Prim) and Prim braided
// into loops.
std::vector<core::Maze> SmallMazes() {
    // 6 seeds times 4 sizes times 3 mazes gives 72 mazes.
    std::vector<core::Maze> mazes;
    for (unsigned seed = 1; seed <= 6; ++seed)
        for (auto [w, h] : {std::pair{2, 2}, {3, 5}, {7, 4}, {9, 9}}) {
            mazes.push_back(testing_support::BinaryTree(w, h, seed));
            // One source feeds both Prim and the braid, so the braid's draws follow Prim's.
            core::MersenneSource random(seed);
            core::Maze prim;
            mazeloom::PrimGenerateMaze(prim, w, h, random, {});
            // push_back copies, so this entry keeps the perfect maze before Braid opens loops in
            // prim.
            mazes.push_back(prim);
            analysis::Braid(prim, w, h, 0.5, random);
            mazes.push_back(prim);
        }
    return mazes;
}

}  // namespace

TEST(AnalysisDistances, MapMarksUnreachableCellsAndPathsAreShortest) {
    // (0, 0) and (1, 0) are joined, with (0, 0) open to the south; (2, 0) is walled on all sides;
    // the bottom row is one open corridor.
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+  +--+--+",
        "|        |",
        "+--+--+--+",
    });
    const analysis::DistanceMap map = analysis::DistancesFrom(grid, 3, 2, {0, 0});
    EXPECT_EQ(map.At({0, 0}), 0);
    EXPECT_EQ(map.At({1, 0}), 1);
    // (0, 0) to (0, 1) to (1, 1) to (2, 1): three steps.
    EXPECT_EQ(map.At({2, 1}), 3);
    EXPECT_EQ(map.At({2, 0}), analysis::kUnreachable);
    EXPECT_EQ(map.Farthest(), 3);
    // The wall under (1, 0) forces the way back west through (0, 0).
    EXPECT_EQ(analysis::ShortestPath(grid, 3, 2, {1, 0}, {2, 1}),
              (std::vector<CellPos>{{1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}}));
    EXPECT_TRUE(analysis::ShortestPath(grid, 3, 2, {0, 0}, {2, 0}).empty());

    for (const core::Maze& maze : SmallMazes()) {
        const CellPos to{maze.Width() - 1, maze.Height() - 1};
        const std::vector<CellPos> path =
            analysis::ShortestPath(maze, maze.Width(), maze.Height(), {0, 0}, to);
        // A path of distance d holds d + 1 cells.
        ASSERT_EQ(static_cast<int>(path.size()), Distance(maze, {0, 0}, to) + 1);
        // Each consecutive pair is one step apart, so the path is a real walk as well as the right
        // length.
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_EQ(Distance(maze, path[i - 1], path[i]), 1);
        // The workbench's wave solver marks the same cells, from the goal back.
        std::vector<CellPos> wave = mazeloom::WaveTracePath(maze, {0, 0}, to);
        // The wave path runs from the goal back, so it is reversed to compare with ShortestPath.
        std::reverse(wave.begin(), wave.end());
        EXPECT_EQ(wave, path);
    }
}

TEST(AnalysisDistances, LongestPathIsTheLargestDistanceOfAllPairs) {
    for (const core::Maze& maze : SmallMazes()) {
        int best = 0;
        // Brute force over all pairs: the largest distance from any cell to any other.
        for (int x = 0; x < maze.Width(); ++x)
            for (int y = 0; y < maze.Height(); ++y) {
                const auto d = BruteDistances(maze, {x, y});
                for (const auto& column : d)
                    best = std::max(best, *std::max_element(column.begin(), column.end()));
            }
        const analysis::LongestPath longest =
            analysis::FindLongestPath(maze, maze.Width(), maze.Height());
        SCOPED_TRACE(testing::PrintToString(testing_support::DrawGrid(maze)));
        EXPECT_TRUE(longest.exact);
        // The length counts cells, one more than the distance in steps.
        EXPECT_EQ(longest.length, best + 1);
        // The reported ends must themselves lie that far apart.
        EXPECT_EQ(Distance(maze, longest.from, longest.to), best);
    }
}

TEST(AnalysisDistances, FarthestEdgeEndsAreThePairOfEdgeCellsFarthestApart) {
    for (const core::Maze& maze : SmallMazes()) {
        const int w = maze.Width(), h = maze.Height();
        // Edge cells are those in the outer ring of the area.
        const auto onEdge = [&](CellPos c) {
            return c.x == 0 || c.y == 0 || c.x == w - 1 || c.y == h - 1;
        };
        int best = 0;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                if (!onEdge({x, y})) continue;
                // Distances only between pairs of edge cells count towards best.
                const auto d = BruteDistances(maze, {x, y});
                for (int u = 0; u < w; ++u)
                    for (int v = 0; v < h; ++v)
                        if (onEdge({u, v})) best = std::max(best, d[u][v]);
            }
        const analysis::EdgeEnds ends = analysis::FarthestEdgeEnds(maze, w, h);
        EXPECT_TRUE(onEdge(ends.entrance) && onEdge(ends.exit));
        // Again cells rather than steps: best + 1.
        EXPECT_EQ(ends.length, best + 1);
        EXPECT_EQ(Distance(maze, ends.entrance, ends.exit), best);
    }
    // A serpentine's two ends are its farthest edge cells.
    const analysis::EdgeEnds snake =
        analysis::FarthestEdgeEnds(testing_support::Serpentine(4, 3), 4, 3);
    // In a 4 x 3 serpentine the way between (0, 0) and (3, 2) runs through all 12 cells.
    EXPECT_EQ(snake.entrance, (CellPos{0, 0}));
    EXPECT_EQ(snake.exit, (CellPos{3, 2}));
    EXPECT_EQ(snake.length, 12);
}
