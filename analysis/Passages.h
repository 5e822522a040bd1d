// The open sides of every cell of a maze's area, read once, for the searches that walk it often.
#pragma once

#include <cstdint>
#include <vector>

#include "CellPos.h"
#include "Maze.h"

namespace analysis {

// Cell (x, y) of a width x height area is number y * width + x (row order).
// Bit d of a cell's mask is set when the step in direction d (east, north,
// west, south, as core::DirX/DirY) stays in the area and crosses an open side,
// as core::CanStep sees it.
class Passages {
  public:
    Passages(const core::Maze& grid, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Cells() const { return width_ * height_; }
    int Index(core::CellPos cell) const { return cell.y * width_ + cell.x; }
    core::CellPos Cell(int index) const { return {index % width_, index / width_}; }

    const std::uint8_t& Open(int index) const { return open_[static_cast<std::size_t>(index)]; }
    // How many sides of the cell are open (0..4).
    int Ways(int index) const;
    // The cell one step from `index` in direction d.
    int Step(int index, int d) const { return index + offset_[d]; }

  private:
    int width_;
    int height_;
    int offset_[4];
    std::vector<std::uint8_t> open_;
};

}  // namespace analysis
