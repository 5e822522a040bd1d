// The wall grid every finished maze is held in, and the two primitives on one wall.
#pragma once

#include <cstdint>
#include <vector>

#include "CellPos.h"

namespace core {

// Byte 0 West: wall between (x - 1, y) and (x, y); byte 1 North: wall between
// (x, y - 1) and (x, y). 1 is a wall, 0 is open.
struct MazeCell {
    std::uint8_t West = 0;
    std::uint8_t North = 0;
    friend bool operator==(const MazeCell&, const MazeCell&) = default;
};

// W x H cells held as W + 1 columns of H + 1 cells, addressed [x][y]; the
// extra column and row close the east and south sides.
class Maze {
  public:
    Maze() = default;
    Maze(int columns, int rows, MazeCell fill = {1, 1}) { Resize(columns, rows, fill); }

    // Gives the grid a new size with every cell set to `fill`.
    void Resize(int columns, int rows, MazeCell fill = {1, 1});

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // Width and height in cells: columns - 1 and rows - 1 (0 for an empty grid).
    int Width() const { return columns_ > 0 ? columns_ - 1 : 0; }
    int Height() const { return rows_ > 0 ? rows_ - 1 : 0; }
    bool Empty() const { return cells_.empty(); }

    MazeCell& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const MazeCell& operator()(int x, int y) const { return cells_[Index(x, y)]; }

    friend bool operator==(const Maze&, const Maze&) = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(y);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<MazeCell> cells_;
};

// The four directions, always tried in this order: east, north, west, south.
// A direction is an index into DirX and DirY, and a step's side in StepObserver.h.
inline constexpr int kEast = 0, kNorth = 1, kWest = 2, kSouth = 3;
inline constexpr int DirX[4] = {1, 0, -1, 0};
inline constexpr int DirY[4] = {0, -1, 0, 1};

// The direction that leads back: east and west, north and south swap.
constexpr int Opposite(int direction) {
    return (direction + 2) & 3;
}

// The direction of a step (dx, dy) to a neighbour, any length along one axis.
constexpr int DirectionOf(int dx, int dy) {
    return dx > 0 ? kEast : dy < 0 ? kNorth : dx < 0 ? kWest : kSouth;
}

// Whether the side between (x, y) and its neighbour (x + dx, y + dy) is open:
// any flag value other than 1 counts as open. Reads the one flag only and
// checks no bounds; ask only about cells that lie in the grid.
inline bool CanPass(const Maze& grid, int x, int y, int dx, int dy) {
    if (dx == -1) return grid(x, y).West != 1;
    if (dx == 1) return grid(x + 1, y).West != 1;
    if (dy == -1) return grid(x, y).North != 1;
    return grid(x, y + 1).North != 1;
}

// Opens the side between (x, y) and its neighbour (x + dx, y + dy).
inline void RemoveWall(Maze& grid, int x, int y, int dx, int dy) {
    if (dx == -1)
        grid(x, y).West = 0;
    else if (dx == 1)
        grid(x + 1, y).West = 0;
    else if (dy == -1)
        grid(x, y).North = 0;
    else
        grid(x, y + 1).North = 0;
}

// Whether (x, y) is one of the W x H cells.
inline bool InArea(int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && x < width && y < height;
}

// A step from (x, y) in direction d that stays inside the W x H cells and
// crosses an open side. Steps that would leave the area count as blocked,
// whatever the outer flags say.
inline bool CanStep(const Maze& grid, int width, int height, int x, int y, int d) {
    return InArea(x + DirX[d], y + DirY[d], width, height) && CanPass(grid, x, y, DirX[d], DirY[d]);
}

}  // namespace core
