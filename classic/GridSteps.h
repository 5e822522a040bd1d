// What the classic generators share: the closed start and a cell's neighbours inside the area.
#pragma once

#include <cstddef>

#include "Maze.h"

namespace classic {

// Gives `grid` W + 1 by H + 1 cells with every wall closed. False when W or H
// is below 1: the grid is then closed and there is nothing to build.
bool CloseAllWalls(core::Maze& grid, int W, int H);

// The directions (0..3 of core::DirX/DirY: east, north, west, south) that lead
// from (x, y) to a cell of the W x H area, in that order; returns how many.
inline int InAreaDirections(int x, int y, int W, int H, int (&directions)[4]) {
    int count = 0;
    if (x + 1 < W) directions[count++] = 0;
    if (y > 0) directions[count++] = 1;
    if (x > 0) directions[count++] = 2;
    if (y + 1 < H) directions[count++] = 3;
    return count;
}

// A cell's number, column by column as the grid keeps its cells.
inline std::size_t CellIndex(int x, int y, int H) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(H) + static_cast<std::size_t>(y);
}

}  // namespace classic
