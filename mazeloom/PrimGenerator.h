// Randomised Prim: the maze grows from one random cell, one frontier cell at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "Maze.h"
#include "PathSearch.h"
#include "RandomSource.h"
#include "StepHook.h"

namespace mazeloom {

// The state of each cell during a Prim build, W columns by H rows, [x][y].
class PrimCellState {
  public:
    static constexpr std::uint8_t InMaze = 0;
    static constexpr std::uint8_t Untouched = 1;
    static constexpr std::uint8_t Frontier = 2;

    PrimCellState(int width, int height)
        : width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Untouched) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // All states in column-by-column order (x outer, y inner).
    const std::vector<std::uint8_t>& InScanOrder() const { return cells_; }
    std::uint8_t& operator()(int x, int y) { return cells_[Index(x, y)]; }
    std::uint8_t operator()(int x, int y) const { return cells_[Index(x, y)]; }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y);
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> cells_;
};

// The number of frontier cells.
int CountFrontier(const PrimCellState& state);

// The k-th frontier cell (k from 1), counted column by column, each column
// from top to bottom; {-1, -1} when there are fewer than k.
core::CellPos KthFrontierCell(const PrimCellState& state, int k);

// Builds a perfect W x H maze in `grid` by randomised Prim. Mazes of this kind
// branch often and have many short dead ends around the cell they grew from.
//
// The grid is resized to W + 1 by H + 1 with every wall closed, the source is
// seeded once (Randomize), the start cell is drawn as Random(W) then Random(H),
// and each of the W x H - 1 steps draws Random(N) for the frontier cell (N
// frontier cells, column by column) and then Random(M) for the wall to open
// towards one of its M neighbours already in the maze (east, north, west,
// south): 2 + 2 x (W x H - 1) draws in all. The hook runs after every step;
// when it answers false the build stops there. Returns true when the build
// ran to its end. Sizes below 1 give a closed grid and draw nothing.
bool PrimGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const StepHook& hook = {});

}  // namespace mazeloom
