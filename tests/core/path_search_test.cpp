// The path search: east-first order, no path, loops, open outer sides, very long paths.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "MazeDrawing.h"
#include "MazeShapes.h"
#include "PathSearch.h"

using core::CellPos;
using core::SearchPath;
using testing_support::ParseDrawing;

using testing_support::Serpentine;

namespace {

// The plain recursion, clearing a cell's mark when it backs out: the reference
// the explicit-stack search must agree with.
std::vector<CellPos> ReferenceRecursion(const core::Maze& grid, CellPos start, CellPos goal) {
    // Cells are marked column by column, at x * height + y, over the searched width and height
    // only.
    const int width = grid.Width(), height = grid.Height();
    std::vector<char> visited(static_cast<size_t>(width) * height, 0);
    std::vector<CellPos> path;
    // Directions are tried in DirX/DirY order, 0 to 3, which fixes which path is found when
    // several exist.
    std::function<bool(int, int)> find = [&](int x, int y) {
        visited[static_cast<size_t>(x) * height + y] = 1;
        path.push_back({x, y});
        if (CellPos{x, y} == goal) return true;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + core::DirX[d], ny = y + core::DirY[d];
            if (core::CanStep(grid, width, height, x, y, d) &&
                !visited[static_cast<size_t>(nx) * height + ny] && find(nx, ny))
                return true;
        }
        // Clearing the mark on the way out lets a later route pass through the cell again. The
        // recursion therefore tries every simple path, which is what makes it so slow on open
        // grids.
        visited[static_cast<size_t>(x) * height + y] = 0;
        path.pop_back();
        return false;
    };
    // The result is an empty vector when the goal is never reached, including when start or goal
    // lies outside the area.
    return find(start.x, start.y) ? path : std::vector<CellPos>{};
}

// A grid with every side open at random with chance `open`, outer sides closed.
core::Maze RandomGrid(int width, int height, double open, std::mt19937& random) {
    // Only inner sides are drawn at random, West for x > 0 and North for y > 0. The border and the
    // extra row and column keep their 1s. Draws go x, then y, West before North, so a seed always
    // rebuilds the same grid.
    core::Maze grid(width + 1, height + 1, {1, 1});
    std::bernoulli_distribution coin(open);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (x > 0) grid(x, y).West = coin(random) ? 0 : 1;
            if (y > 0) grid(x, y).North = coin(random) ? 0 : 1;
        }
    return grid;
}

}  // namespace

TEST(PathSearch, TriesEastFirstOnAnOpenGrid) {
    const core::Maze grid = ParseDrawing({
        "+--+--+",
        "|     |",
        "+     +",
        "|     |",
        "+--+--+",
    });
    // There are no inner walls, so the path from (0,0) to (1,1) goes east, then south, because
    // east is tried first.
    EXPECT_EQ(SearchPath(grid, {0, 0}, {1, 1}), (std::vector<CellPos>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(SearchPath(grid, {1, 1}, {0, 0}),
              (std::vector<CellPos>{{1, 1}, {1, 0}, {0, 0}}));  // north before west
}

TEST(PathSearch, ClosedGoalAndCellsOutsideGiveNoPath) {
    // Cell (1,1) is walled in on all sides. (2,0) and (-1,0) lie outside the 2x2 area, and a start
    // equal to the goal gives a one-cell path.
    const core::Maze grid = ParseDrawing({
        "+--+--+",
        "|     |",
        "+  +--+",
        "|  |  |",
        "+--+--+",
    });
    EXPECT_TRUE(SearchPath(grid, {0, 0}, {1, 1}).empty());
    EXPECT_TRUE(SearchPath(grid, {0, 0}, {2, 0}).empty());
    EXPECT_TRUE(SearchPath(grid, {-1, 0}, {0, 0}).empty());
    EXPECT_EQ(SearchPath(grid, {1, 1}, {1, 1}), (std::vector<CellPos>{{1, 1}}));
}

TEST(PathSearch, IsConnected3SetsTheFlagOnlyForTwoJoinedCells) {
    // (0,0) and (1,0) share an open side, and (2,0) is walled off.
    const core::Maze grid = ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+--+--+--+",
    });
    struct Case {
        CellPos from, to;
        std::uint8_t before, after;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0, 1},
        {{0, 0}, {2, 0}, 0, 0},
        {{0, 0}, {0, 0}, 0, 0},  // the same cell is not "joined"
        {{0, 0}, {2, 0}, 1, 1},  // never cleared by the test itself
    };
    // The flag is only ever set, never cleared. A 1 passed in stays 1, and asking about a cell and
    // itself leaves 0.
    for (const Case& c : cases) {
        std::uint8_t connected = c.before;
        core::IsConnected3(grid, c.from.x, c.from.y, c.to.x, c.to.y, connected);
        EXPECT_EQ(connected, c.after);
    }
}

TEST(PathSearch, NeverStepsThroughAnOpenOuterSide) {
    // The outer sides are open everywhere; the only way round is inside.
    const core::Maze grid = ParseDrawing({
        "+  +  +  +",
        "   |      ",
        "+  +  +  +",
        "          ",
        "+  +  +  +",
    });
    // A route through the open top or west edge is never used. The path goes down and around the
    // inner wall, taking east before north at (1,1), so it ends through (2,1).
    const std::vector<CellPos> path = SearchPath(grid, {0, 0}, {2, 0});
    EXPECT_EQ(path, (std::vector<CellPos>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
}

TEST(PathSearch, AgreesWithThePlainRecursionOnGridsWithLoops) {
    std::mt19937 random(2024);
    // There are 300 grids, 2 to 8 cells a side, with open chances from 0.3 to 0.8. SearchPath must
    // return exactly the reference's path, not just some valid path. That holds only if it keeps
    // the same direction order and unmarks cells on backtracking.
    for (int round = 0; round < 300; ++round) {
        const int width = 2 + static_cast<int>(random() % 7);
        const int height = 2 + static_cast<int>(random() % 7);
        const double open = 0.3 + 0.1 * static_cast<double>(random() % 6);
        const core::Maze grid = RandomGrid(width, height, open, random);
        const CellPos start{static_cast<int>(random() % width),
                            static_cast<int>(random() % height)};
        const CellPos goal{static_cast<int>(random() % width), static_cast<int>(random() % height)};
        const std::vector<CellPos> path = SearchPath(grid, start, goal);
        ASSERT_EQ(path, ReferenceRecursion(grid, start, goal))
            << "round " << round << "\n"
            << ::testing::PrintToString(testing_support::DrawGrid(grid));
        // Each consecutive pair of cells must be one orthogonal step apart.
        for (size_t i = 1; i < path.size(); ++i)
            ASSERT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
    }
}

TEST(PathSearch, SerpentineThroughEveryCellOfTheLargestMaze) {
    const core::Maze grid = Serpentine(100, 100);
    // The serpentine leaves one route through all 10000 cells, so the search must carry a path
    // 10000 cells long. Entries 99 and 100 show that row 0 runs east to its end before turning
    // south.
    const std::vector<CellPos> path = SearchPath(grid, {0, 0}, {0, 99});
    ASSERT_EQ(path.size(), 10000u);
    EXPECT_EQ(path[99], (CellPos{99, 0}));
    EXPECT_EQ(path[100], (CellPos{99, 1}));
}

TEST(PathSearch, WideOpenGridStaysCheap) {
    // No inner walls: the plain recursion would try an astronomical number of
    // routes before giving up on an unreachable goal.
    core::Maze grid(101, 101, {1, 1});
    // Each cell's West is 1 only at x == 0, and North only at y == 0, so every inner side is open.
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            grid(x, y) = {static_cast<uint8_t>(x == 0), static_cast<uint8_t>(y == 0)};
    // These three lines close all four sides of (99,99). North and west are its own flags, south
    // is (99,100).North, and east is (100,99).West.
    grid(99, 99) = {1, 1};
    grid(99, 100).North = 1;
    grid(100, 99).West = 1;
    EXPECT_TRUE(SearchPath(grid, {0, 0}, {99, 99}).empty());
    // (98,99) is still reachable, and the path ends on it.
    EXPECT_EQ(SearchPath(grid, {0, 0}, {98, 99}).back(), (CellPos{98, 99}));
}

TEST(PathSearch, SearchesOnlyTheGivenSizeOfALargerGrid) {
    // Every flag is 0, so only the width and height given to SearchPath keep the search inside
    // 3x3.
    core::Maze grid(9, 9, {0, 0});  // everything open, even the outer sides
    const std::vector<CellPos> path = SearchPath(grid, 3, 3, {0, 0}, {2, 2});
    ASSERT_FALSE(path.empty());
    for (const CellPos& cell : path)
        EXPECT_TRUE(core::InArea(cell.x, cell.y, 3, 3));
    // (3,3) has open sides but lies outside the 3x3 area, so there is no path.
    EXPECT_TRUE(SearchPath(grid, 3, 3, {0, 0}, {3, 3}).empty());
}
