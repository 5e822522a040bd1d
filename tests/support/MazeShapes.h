// Mazes of known shape built directly, without a generator, for tests and benchmarks.
#pragma once

#include "Maze.h"

namespace testing_support {

// Every row open from end to end, rows joined at alternating ends: the one
// path from (0, 0) to the far corner visits every cell, and the walls run in
// long straight lines.
core::Maze Serpentine(int width, int height);

// Every column open from top to bottom, columns joined along the top row:
// long straight walls the other way.
core::Maze Comb(int width, int height);

// A perfect maze with many short runs of walls: every cell but the first opens
// to its north or its west neighbour, picked at random.
core::Maze BinaryTree(int width, int height, unsigned seed);

}  // namespace testing_support
