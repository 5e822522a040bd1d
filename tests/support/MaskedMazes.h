// Masks drawn as text and perfect mazes on them, built without a generator.
#pragma once

#include <string>
#include <vector>

#include "Mask.h"
#include "Maze.h"

namespace testing_support {

// One string a row: '.' a cell inside the mask, any other character outside.
core::Mask ParseMask(const std::vector<std::string>& rows);

// A perfect maze on the mask's cells: the breadth-first tree from the first
// inside cell, directions in DirX/DirY order; every outside cell closed. The
// mask must be in one piece.
core::Maze SpanningTreeOn(const core::Mask& mask);

struct NamedMask {
    const char* name;
    core::Mask mask;
};

// A ring, an L, a mask with holes, a single cell.
std::vector<NamedMask> SampleMasks();

// 12 x 10, a size every window loads: a 4 x 3 hole in the middle, the
// top-right corner cut off by 3 x 2 outside cells.
core::Mask WindowSizedMask();

}  // namespace testing_support
