// Which cells of a W x H grid belong to a maze: a maze in a shape other than a rectangle.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Maze.h"

namespace core {

// W x H flags, one a cell, addressed (x, y). An empty mask (0 x 0) stands for
// no mask at all: every cell of the maze's rectangle belongs to it.
class Mask {
  public:
    Mask() = default;
    // W x H cells, all inside or all outside.
    Mask(int width, int height, bool inside = true);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return cells_.empty(); }

    // Whether (x, y), which must lie in the grid, belongs to the maze.
    bool Inside(int x, int y) const { return cells_[Index(x, y)] != 0; }
    void Set(int x, int y, bool inside) { cells_[Index(x, y)] = inside ? 1 : 0; }
    // Whether (x, y) lies in the grid and belongs to the maze.
    bool Contains(int x, int y) const { return InArea(x, y, width_, height_) && Inside(x, y); }

    // How many cells belong to the maze.
    long long InsideCount() const;
    // The first and the last inside cell in row order (top row first, west to
    // east); nothing for a mask without an inside cell.
    std::optional<CellPos> FirstInside() const;
    std::optional<CellPos> LastInside() const;
    // Whether an inside cell has a side on the grid's border or on an outside cell.
    bool OnEdge(int x, int y) const;

    friend bool operator==(const Mask&, const Mask&) = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;  // row by row, 1 inside
};

// How many pieces the inside cells fall into, cells joined through a shared
// side; 0 for a mask with no inside cell.
int CountPieces(const Mask& mask);

// Closes every wall that touches an outside cell, its outer sides included, so
// that a maze built on the mask leads nowhere outside it. The grid holds the
// mask's W x H cells plus the closing column and row.
void CloseOutside(Maze& grid, const Mask& mask);

// Whether the cells of a W x H maze at (x, y) belong to it: every cell when
// there is no mask.
inline bool InMaze(const Mask& mask, int x, int y) {
    return mask.Empty() || mask.Inside(x, y);
}

// How many cells a W x H maze has: all W x H, or on a mask its inside cells.
long long MazeCellCount(const Mask& mask, int width, int height);

// The ends a W x H maze is solved between unless told otherwise: its first and its last cell in
// row order, the top-left and the bottom-right corner or, on a mask, its first and last inside
// cell (a mask must have one).
CellPos FirstMazeCell(const Mask& mask);
CellPos LastMazeCell(const Mask& mask, int width, int height);

}  // namespace core
