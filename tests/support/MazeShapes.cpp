/*
 * Builds perfect mazes directly on a grid one cell larger each way, with every flag starting at 1
 * and only inner walls opened.
 */
#include "MazeShapes.h"

#include <random>

namespace testing_support {

core::Maze Serpentine(int width, int height) {
    core::Maze grid(width + 1, height + 1, {1, 1});
    for (int y = 0; y < height; ++y) {
        for (int x = 1; x < width; ++x)
            grid(x, y).West = 0;
        // Odd rows join the row above at the east end and even rows at the west end, e.g. with
        // width 3, row 1 at column 2 and row 2 at column 0.
        if (y > 0) grid(y % 2 == 1 ? width - 1 : 0, y).North = 0;
    }
    return grid;
}

core::Maze Comb(int width, int height) {
    core::Maze grid(width + 1, height + 1, {1, 1});
    for (int x = 0; x < width; ++x) {
        for (int y = 1; y < height; ++y)
            grid(x, y).North = 0;
        if (x > 0) grid(x, 0).West = 0;
    }
    return grid;
}

core::Maze BinaryTree(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    core::Maze grid(width + 1, height + 1, {1, 1});
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (x == 0 && y == 0) continue;
            // Column 0 always opens north and row 0 always opens west, and only cells with x and y
            // above 0 draw a number, so one seed always gives one maze.
            if (y > 0 && (x == 0 || random() % 2 == 0))
                grid(x, y).North = 0;
            else
                grid(x, y).West = 0;
        }
    return grid;
}

}  // namespace testing_support
