/*
 * Checks that a W x H area of a wall grid is a perfect maze, where a flag of 1 is a closed wall
 * and any other value is open. IsPerfectMaze checks the outer sides and, on an exact-size grid,
 * the border cells first. It then counts open inner walls with OpenInnerWalls and the cells
 * reached from (0, 0) with ReachableCells, and the two counts together prove a spanning tree.
 * Flags turns every flag into text.
 */
#include "MazeChecks.h"

#include <string>
#include <vector>

namespace testing_support {

int OpenInnerWalls(const core::Maze& grid, int width, int height) {
    int open = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Column 0's West and row 0's North are outer sides, so they are skipped, and each
            // inner wall is counted once, from the cell east or south of it.
            if (x > 0 && grid(x, y).West != 1) ++open;
            if (y > 0 && grid(x, y).North != 1) ++open;
        }
    return open;
}

int ReachableCells(const core::Maze& grid, int width, int height) {
    // Cell (x, y) is kept at x * height + y, and (0, 0) is marked seen before the loop.
    std::vector<char> seen(static_cast<size_t>(width) * height, 0);
    std::vector<std::pair<int, int>> todo{{0, 0}};
    seen[0] = 1;
    int count = 0;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        // A cell is pushed only when first seen, so each cell is counted once when popped.
        ++count;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + core::DirX[d], ny = y + core::DirY[d];
            if (!core::CanStep(grid, width, height, x, y, d)) continue;
            char& s = seen[static_cast<size_t>(nx) * height + ny];
            if (!s) {
                s = 1;
                todo.push_back({nx, ny});
            }
        }
    }
    return count;
}

::testing::AssertionResult IsPerfectMaze(const core::Maze& grid, int width, int height) {
    if (grid.Width() < width || grid.Height() < height)
        return ::testing::AssertionFailure() << "grid smaller than " << width << "x" << height;
    // The east side is the West of column width and the south side the North of row height.
    for (int y = 0; y < height; ++y)
        if (grid(0, y).West != 1 || grid(width, y).West != 1)
            return ::testing::AssertionFailure() << "west or east side open in row " << y;
    for (int x = 0; x < width; ++x)
        if (grid(x, 0).North != 1 || grid(x, height).North != 1)
            return ::testing::AssertionFailure() << "north or south side open in column " << x;
    if (grid.Width() == width && grid.Height() == height) {
        for (int x = 0; x <= width; ++x)
            if (grid(x, height) != core::MazeCell{1, 1})
                return ::testing::AssertionFailure()
                       << "border cell (" << x << ", " << height << ") not closed";
        for (int y = 0; y <= height; ++y)
            if (grid(width, y) != core::MazeCell{1, 1})
                return ::testing::AssertionFailure()
                       << "border cell (" << width << ", " << y << ") not closed";
    }
    const int open = OpenInnerWalls(grid, width, height);
    // W x H cells with exactly W x H - 1 open walls form a tree only if all of them are joined.
    // For example, a 3 x 2 area needs 5 open walls, but 5 could close a loop and leave a cell cut
    // off, so the reach check follows.
    if (open != width * height - 1)
        return ::testing::AssertionFailure()
               << open << " inner walls open, expected " << width * height - 1;
    const int reached = ReachableCells(grid, width, height);
    if (reached != width * height)
        return ::testing::AssertionFailure()
               << "only " << reached << " of " << width * height << " cells joined";
    return ::testing::AssertionSuccess();
}

// Reads the whole grid, border cells included, row by row.
std::string Flags(const core::Maze& grid) {
    std::string out;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            out += std::to_string(grid(x, y).North) + "/" + std::to_string(grid(x, y).West) + " ";
    return out;
}

}  // namespace testing_support
