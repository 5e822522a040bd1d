/*
 * Measures a maze grid for a stats report. ComputeStats walks every cell to count openings and
 * dead ends, then flood-fills to count connected parts. It derives the loop count from those and
 * searches a path between opposite corners. FormatStats turns the result into one "key: value"
 * line each.
 */
#include "MazeStats.h"

#include <vector>

#include "PathSearch.h"

namespace mazekit {

MazeStats ComputeStats(const core::Maze& grid) {
    MazeStats stats;
    const int width = grid.Width(), height = grid.Height();
    stats.width = width;
    stats.height = height;
    stats.cells = width * height;
    // An empty grid returns before any cell is read or any path is searched.
    if (stats.cells == 0) return stats;

    const int east = 0, south = 3;  // indices into DirX/DirY
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Looking only east and south counts each open inner wall once, from the cell west or
            // north of it.
            if (core::CanStep(grid, width, height, x, y, east)) ++stats.openInnerWalls;
            if (core::CanStep(grid, width, height, x, y, south)) ++stats.openInnerWalls;
            int ways = 0;
            for (int d = 0; d < 4; ++d)
                if (core::CanStep(grid, width, height, x, y, d)) ++ways;
            // A cell with exactly one open side is a dead end; a fully closed cell is not.
            if (ways == 1) ++stats.deadEnds;
        }

    std::vector<char> seen(static_cast<std::size_t>(stats.cells), 0);
    auto index = [&](int x, int y) { return static_cast<std::size_t>(x) * height + y; };
    std::vector<core::CellPos> stack;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Each cell not yet reached starts a new part, filled with an explicit stack; by the
            // && order, seen is indexed only after CanStep allows the step.
            if (seen[index(x, y)]) continue;
            ++stats.parts;
            seen[index(x, y)] = 1;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const core::CellPos cell = stack.back();
                stack.pop_back();
                for (int d = 0; d < 4; ++d) {
                    const int nx = cell.x + core::DirX[d], ny = cell.y + core::DirY[d];
                    if (core::CanStep(grid, width, height, cell.x, cell.y, d) &&
                        !seen[index(nx, ny)]) {
                        seen[index(nx, ny)] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    // This is the cycle count of the opening graph: openings minus cells plus parts. A perfect
    // maze gives 0, and a fully open 2 x 2 gives 4 - 4 + 1 = 1.
    stats.loops = stats.openInnerWalls - stats.cells + stats.parts;
    // An empty result from SearchPath gives 0, which FormatStats prints as none.
    stats.pathLength =
        static_cast<int>(core::SearchPath(grid, {0, 0}, {width - 1, height - 1}).size());
    return stats;
}

std::string FormatStats(const MazeStats& stats) {
    auto line = [](const char* key, const std::string& value) {
        return std::string(key) + ": " + value + "\n";
    };
    return line("size", std::to_string(stats.width) + " x " + std::to_string(stats.height)) +
           line("cells", std::to_string(stats.cells)) +
           line("open inner walls", std::to_string(stats.openInnerWalls)) +
           line("all joined", stats.parts == 1 ? "yes" : "no") +
           line("parts", std::to_string(stats.parts)) + line("loops", std::to_string(stats.loops)) +
           line("dead ends", std::to_string(stats.deadEnds)) +
           line("path length",
                stats.pathLength > 0 ? std::to_string(stats.pathLength) : std::string("none"));
}

}  // namespace mazekit
