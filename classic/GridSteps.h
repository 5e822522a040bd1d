// What the classic generators share: the closed start, the start cell, and a cell's neighbours
// among the cells a maze is built on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"

namespace classic {

// Gives `grid` W + 1 by H + 1 cells with every wall closed. False when W or H
// is below 1: the grid is then closed and there is nothing to build.
bool CloseAllWalls(core::Maze& grid, int W, int H);

// The directions (east, north, west, south, as core::DirX/DirY) that lead from
// (x, y) to a cell of the W x H area, in that order; returns how many.
inline int InAreaDirections(int x, int y, int W, int H, int (&directions)[4]) {
    int count = 0;
    if (x + 1 < W) directions[count++] = core::kEast;
    if (y > 0) directions[count++] = core::kNorth;
    if (x > 0) directions[count++] = core::kWest;
    if (y + 1 < H) directions[count++] = core::kSouth;
    return count;
}

// A cell's number, column by column as the grid keeps its cells.
inline std::size_t CellIndex(int x, int y, int H) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(H) + static_cast<std::size_t>(y);
}

// For each cell of the mask, by CellIndex, the directions to its inside
// neighbours as bits; 0 for an outside cell.
std::vector<std::uint8_t> InsideNeighbours(const core::Mask& mask);

// The cells a build may use, for the generators that build on any connected
// set of cells: a template parameter, so that the whole rectangle keeps its own
// code. W x H is the grid's size; Directions() gives the directions from a cell
// of the set to its neighbours in the set, east, north, west, south; Cells()
// how many cells the set has; `mask` is null for the whole rectangle.
struct WholeArea {
    int W, H;
    static constexpr const core::Mask* mask = nullptr;
    static bool Inside(int, int) { return true; }
    int Directions(int x, int y, int (&directions)[4]) const {
        return InAreaDirections(x, y, W, H, directions);
    }
    long long Cells() const { return static_cast<long long>(W) * H; }
};

// The inside cells of a mask, one piece, with the directions to each cell's
// inside neighbours as bits (bit d for direction d), kept in the grid's own
// column order so that a walk reads them beside its own marks.
struct MaskArea {
    MaskArea(const core::Mask& inside, const std::vector<std::uint8_t>& neighbours)
        : W(inside.Width()), H(inside.Height()), mask(&inside), around(neighbours.data()) {}
    int W, H;
    const core::Mask* mask;
    const std::uint8_t* around;  // InsideNeighbours(*mask), which outlives the area
    bool Inside(int x, int y) const { return mask->Inside(x, y); }
    int Directions(int x, int y, int (&directions)[4]) const {
        const unsigned bits = around[CellIndex(x, y, H)];
        int count = 0;
        for (int d = 0; d < 4; ++d)
            if (bits >> d & 1u) directions[count++] = d;
        return count;
    }
    long long Cells() const { return mask->InsideCount(); }
};

// The start cell: Random(W), then Random(H); on a mask the pair is drawn again
// while it falls outside, so every inside cell is equally likely and a mask
// with every cell inside draws as the rectangle does.
core::CellPos DrawStartCell(int W, int H, const core::Mask* mask, core::RandomSource& random);

}  // namespace classic
