// Everything the depth-first program keeps for the whole run besides its window:
// the byte grid, the walk's stack, the text rows, the sizes and the wall grid.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Maze.h"

namespace delvemaze {

// Sizes the window offers, in cells a side.
inline constexpr int kMinSide = 8;
inline constexpr int kMaxSide = 100;
// The largest side a build takes (mazekit's); the working grids grow to fit it.
inline constexpr int kLargestSide = 2000;

// CellGrid starts as 202 x 202 bytes: room for 100 x 100 cells, their walls
// and border, and one column and row beyond them that the text rows read. A
// larger build grows it (and the text rows) to fit, keeping what they held.
inline constexpr int kCellGridSide = 202;
inline constexpr int kTextRowCount = 411;
inline constexpr std::size_t kStackCapacity = 10000;

// Byte codes of CellGrid.
inline constexpr std::uint8_t kOpen = 0;       // a visited cell or a removed wall
inline constexpr std::uint8_t kUnvisited = 1;  // a cell the walk has not reached
inline constexpr std::uint8_t kWall = 9;       // a standing wall, and every wall corner
inline constexpr std::uint8_t kBorder = 255;   // the outer border

// A position in CellGrid, x the column and y the row.
struct GridPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridPos&, const GridPos&) = default;
};

// Bytes addressed [x][y], column by column; zero at start. The grid only grows,
// and every byte keeps its place and value when it does.
class ByteGrid {
  public:
    ByteGrid(int columns, int rows)
        : columns_(columns),
          rows_(rows),
          bytes_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0) {}

    std::uint8_t* operator[](int x) { return &bytes_[Offset(x)]; }
    const std::uint8_t* operator[](int x) const { return &bytes_[Offset(x)]; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // Grows to at least `columns` x `rows`; the new bytes are zero.
    void GrowTo(int columns, int rows);
    void Fill(std::uint8_t value) { std::fill(bytes_.begin(), bytes_.end(), value); }

    friend bool operator==(const ByteGrid&, const ByteGrid&) = default;

  private:
    std::size_t Offset(int x) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_);
    }

    int columns_;
    int rows_;
    std::vector<std::uint8_t> bytes_;
};

struct DelveState {
    DelveState() { CellStack.reserve(kStackCapacity); }

    // Cells, walls and wall corners, one byte each, addressed [x][y]. Zero at
    // start and never cleared as a whole: a build rewrites only its own part.
    ByteGrid CellGrid{kCellGridSide, kCellGridSide};
    // Carved extent of CellGrid: 4 * (size / 2) for each side (2 * size on a mask).
    int GridWidth = 0;
    int GridHeight = 0;

    // The walk's stack of positions; its top is the cell the walk stands on.
    std::vector<GridPos> CellStack;
    // The position the walk stands on; equals the top of CellStack after every step.
    GridPos CurrentCell;
    // Weights of the four directions in the order up, right, down, left.
    std::array<std::uint8_t, 4> DirWeights{};

    // Rows 2j hold the horizontal walls of grid line j, rows 2j + 1 the
    // vertical walls crossing maze row j. Kept for the whole run.
    std::vector<std::string> TextRows = std::vector<std::string>(kTextRowCount);

    // The size asked for, in cells, and the wall grid read from the text rows
    // (2W + 1 by 2H + 1 after a build, W + 1 by H + 1 after a load).
    int MazeWidth = 0;
    int MazeHeight = 0;
    core::Maze MazeGrid;

    // Number of entries on the walk's stack.
    int StackCount() const { return static_cast<int>(CellStack.size()); }
};

// Grows CellGrid and TextRows to what a build of width x height cells uses:
// the carved part and one column and row beyond it, and the rows the reading
// looks at (4 x height). Sizes up to 100 a side fit the starting sizes.
void MakeRoomFor(DelveState& state, int width, int height);

}  // namespace delvemaze
