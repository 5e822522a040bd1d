// The depth-first path search between two cells, and the connectivity test built on it.
#pragma once

#include <cstdint>
#include <vector>

#include "CellPos.h"
#include "Maze.h"

namespace core {

// The path from start to goal in the order its cells are marked, start first;
// empty when there is none. At every cell the ways are tried east, north, west,
// south, and the first path in that order is the one returned. Only the first
// `width` x `height` cells are searched, and a step out of them is blocked.
// Runs on an explicit stack and visits every cell at most once.
std::vector<CellPos> SearchPath(const Maze& grid, int width, int height, CellPos start,
                                CellPos goal);

// The same search over the whole grid.
inline std::vector<CellPos> SearchPath(const Maze& grid, CellPos start, CellPos goal) {
    return SearchPath(grid, grid.Width(), grid.Height(), start, goal);
}

// Sets `Connected` to 1 when (xs, ys) and (xg, yg) are different cells joined
// by a path; otherwise leaves it as it was.
void IsConnected3(const Maze& grid, int xs, int ys, int xg, int yg, std::uint8_t& Connected);

}  // namespace core
