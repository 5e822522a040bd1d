// The binary tree: every cell opens its north or its east side.
#pragma once

#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed).
// Its mazes lean to the north-east: one unbroken corridor along the top row and
// one down the east column, and from every cell a way that only goes up or right.
//
// Draws: row by row from the top, each row from west to east, every cell
// that is neither on the top row nor in the east column draws Random(2):
// 0 opens its north side, 1 its east side. Top-row cells open east and
// east-column cells north without a draw; the top-right cell opens nothing.
// (W - 1) x (H - 1) draws in all. Sizes below 1 give a closed grid.
void BinaryTree(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Move to each cell, Open for the side it opens);
// the same draws and the same maze. False when the observer stopped it part-way.
template <class Observer>
bool BinaryTreeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                       Observer observe);

}  // namespace classic
