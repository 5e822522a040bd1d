// The wall grid, its size and the two one-wall primitives.
#include <gtest/gtest.h>

#include "Maze.h"
#include "MazeDrawing.h"

using core::CanPass;
using core::Maze;
using core::MazeCell;

// Maze(11, 11) is 11 flags across and down but only 10 cells each way. The grid keeps one column
// and one row past the cells, so Width and Height are Columns and Rows minus one. A default Maze
// has width 0 and reports Empty.
TEST(Maze, SizeComesFromColumnsAndRows) {
    Maze grid(11, 11);
    EXPECT_EQ(grid.Columns(), 11);
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.Width(), 10);
    EXPECT_EQ(grid.Height(), 10);
    EXPECT_EQ(Maze().Width(), 0);
    EXPECT_TRUE(Maze().Empty());
}

TEST(Maze, ClosedGridBlocksEveryStepOutOfTheArea) {
    // A step east off the area reads the West flag of the extra column, and a step south reads the
    // North flag of the extra row. A step west or north reads the cell's own flag. All of them are
    // 1 here.
    const Maze grid(5, 4, {1, 1});  // 4 x 3 cells, all walls
    for (int y = 0; y < 3; ++y) {
        EXPECT_FALSE(CanPass(grid, 3, y, 1, 0));
        EXPECT_FALSE(CanPass(grid, 0, y, -1, 0));
    }
    for (int x = 0; x < 4; ++x) {
        EXPECT_FALSE(CanPass(grid, x, 2, 0, 1));
        EXPECT_FALSE(CanPass(grid, x, 0, 0, -1));
    }
}

// Each wall is stored once. Clearing (2,1).West opens it from (1,1) going east and from (2,1)
// going west, because east from x reads West of x+1. The wall between (0,1) and (1,1) is
// (1,1).West, which stays 1.
TEST(Maze, BothSidesOfAWallReadTheSameFlag) {
    Maze grid(4, 4, {1, 1});
    grid(2, 1).West = 0;
    grid(1, 2).North = 0;
    EXPECT_TRUE(CanPass(grid, 1, 1, 1, 0));
    EXPECT_TRUE(CanPass(grid, 2, 1, -1, 0));
    EXPECT_TRUE(CanPass(grid, 1, 1, 0, 1));
    EXPECT_TRUE(CanPass(grid, 1, 2, 0, -1));
    EXPECT_FALSE(CanPass(grid, 0, 1, 1, 0));
}

TEST(Maze, RemoveWallOpensExactlyOneFlag) {
    struct Case {
        int x, y, dx, dy, fx, fy;
        bool west;
    };
    // Each case names the one flag a step should clear. South from (3,4) clears North of (3,5).
    // North clears North of (3,4). East clears West of (4,4). West clears West of (3,4).
    const Case cases[] = {
        {3, 4, 0, 1, 3, 5, false},
        {3, 4, 0, -1, 3, 4, false},
        {3, 4, 1, 0, 4, 4, true},
        {3, 4, -1, 0, 3, 4, true},
    };
    for (const Case& c : cases) {
        Maze grid(7, 7, {1, 1});
        core::RemoveWall(grid, c.x, c.y, c.dx, c.dy);
        // Every other flag of the 7x7 grid, extra row and column included, must stay {1, 1}.
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y) {
                MazeCell expected{1, 1};
                if (x == c.fx && y == c.fy) (c.west ? expected.West : expected.North) = 0;
                EXPECT_EQ(grid(x, y), expected)
                    << "step " << c.dx << "," << c.dy << " at " << x << "," << y;
            }
        EXPECT_TRUE(CanPass(grid, c.x, c.y, c.dx, c.dy));
    }
}

TEST(Maze, AnyFlagOtherThanOneIsOpenForCanPass) {
    Maze grid(3, 2, {1, 1});
    // CanPass counts only the value 1 as a wall, so 2 reads as open.
    grid(1, 0).West = 2;
    EXPECT_TRUE(CanPass(grid, 0, 0, 1, 0));
}

TEST(Maze, CanStepBlocksLeavingTheAreaEvenThroughAnOpenSide) {
    const Maze grid = testing_support::ParseDrawing({
        "+  +--+",
        "      |",
        "+--+--+",
    });
    EXPECT_TRUE(CanPass(grid, 0, 0, -1, 0));  // the flag itself is open
    // The drawing is 2 cells by 1, with cell (0,0)'s north and west sides open. CanStep also
    // checks that the step lands inside width x height. So directions 1 and 2 are refused here,
    // and only direction 0, east into (1,0), passes.
    EXPECT_FALSE(core::CanStep(grid, 2, 1, 0, 0, 2));
    EXPECT_FALSE(core::CanStep(grid, 2, 1, 0, 0, 1));
    EXPECT_TRUE(core::CanStep(grid, 2, 1, 0, 0, 0));
}
