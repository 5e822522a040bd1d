/*
 * Turns a picture of "+", "--" and "|" characters into a wall grid and draws a grid back as such
 * lines. ParseDrawing builds a grid one column and one row larger than the picture's cells, starts
 * every flag at 1 and sets only the flags the picture shows. DrawGrid writes a "+" row for each y
 * and a cell row for each y but the last.
 */
#include "MazeDrawing.h"

#include <stdexcept>

namespace testing_support {

core::Maze ParseDrawing(const std::vector<std::string>& lines) {
    if (lines.size() < 3 || lines.size() % 2 == 0 || lines[0].size() < 4)
        throw std::invalid_argument("a drawn maze needs an odd number of lines");
    // "+--+--+" has 7 characters, giving width (7 - 1) / 3 = 2, and 5 lines give height 2.
    const int width = static_cast<int>(lines[0].size() - 1) / 3;
    const int height = static_cast<int>(lines.size() - 1) / 2;
    auto at = [&](int row, int col) -> char {
        const std::string& line = lines[static_cast<size_t>(row)];
        // Characters past a short line's end read as spaces, that is, open walls.
        return col < static_cast<int>(line.size()) ? line[static_cast<size_t>(col)] : ' ';
    };
    core::Maze grid(width + 1, height + 1, {1, 1});
    for (int y = 0; y <= height; ++y)
        for (int x = 0; x <= width; ++x) {
            core::MazeCell& cell = grid(x, y);
            // Any character but '-' or '|' means open, and the North of column width and the West
            // of row height keep their 1.
            if (x < width) cell.North = at(2 * y, 3 * x + 1) == '-' ? 1 : 0;
            if (y < height) cell.West = at(2 * y + 1, 3 * x) == '|' ? 1 : 0;
        }
    return grid;
}

std::vector<std::string> DrawGrid(const core::Maze& grid) {
    const int width = grid.Width(), height = grid.Height();
    std::vector<std::string> lines;
    for (int y = 0; y <= height; ++y) {
        std::string walls, cells;
        for (int x = 0; x <= width; ++x) {
            walls += '+';
            if (x < width) walls += grid(x, y).North ? "--" : "  ";
            if (y < height) {
                // Any nonzero flag draws a wall, and the last column gets its "|" with no cell
                // spaces after it.
                cells += grid(x, y).West ? '|' : ' ';
                if (x < width) cells += "  ";
            }
        }
        lines.push_back(walls);
        if (y < height) lines.push_back(cells);
    }
    return lines;
}

}  // namespace testing_support
