#include "PathSearch.h"

#include <algorithm>

namespace core {

std::vector<CellPos> SearchPath(const Maze& grid, int width, int height, CellPos start,
                                CellPos goal) {
    width = std::min(width, grid.Width());
    height = std::min(height, grid.Height());
    if (!InArea(start.x, start.y, width, height) || !InArea(goal.x, goal.y, width, height))
        return {};

    // A cell keeps its mark after the search backs out of it: any path through
    // it from a later branch would have been found from it already. This finds
    // the same first path as the plain recursion, with one visit per cell.
    std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * height, 0);
    auto mark = [&](CellPos c) -> std::uint8_t& {
        return visited[static_cast<std::size_t>(c.x) * height + c.y];
    };
    std::vector<CellPos> path{start};
    std::vector<int> nextDir{0};
    mark(start) = 1;
    while (!path.empty()) {
        const CellPos cell = path.back();
        if (cell == goal) return path;
        bool advanced = false;
        while (nextDir.back() < 4 && !advanced) {
            const int dir = nextDir.back()++;
            const CellPos next{cell.x + DirX[dir], cell.y + DirY[dir]};
            if (CanStep(grid, width, height, cell.x, cell.y, dir) && !mark(next)) {
                mark(next) = 1;
                path.push_back(next);
                nextDir.push_back(0);  // may move the vector: no references into it
                advanced = true;
            }
        }
        if (!advanced) {
            path.pop_back();
            nextDir.pop_back();
        }
    }
    return {};
}

void IsConnected3(const Maze& grid, int xs, int ys, int xg, int yg, std::uint8_t& Connected) {
    if (SearchPath(grid, {xs, ys}, {xg, yg}).size() > 1) Connected = 1;
}

}  // namespace core
