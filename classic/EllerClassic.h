// The classic Eller method: one row at a time, with the sets of joined cells carried down.
#pragma once

#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed),
// keeping only one row's sets besides the grid: memory grows with W alone.
// Its mazes have a horizontal grain, many short east-west runs joined
// downwards, and a long corridor along the bottom row.
//
// Draws, row by row from the top: unless it is the last row, each pair of
// neighbouring cells from west to east whose sets differ draws Random(2), and
// 1 opens the wall between them and joins their sets. Then every cell from
// west to east draws Random(2), and 1 opens its south side. Then each set
// whose cells all stayed closed, in the order of its westmost cell, draws
// Random(n) = k for its n cells in the row and opens the south side of the
// k-th of them from the west (even when n = 1). Cells below an opening carry
// its set; the others start sets of their own. The last row draws nothing: it
// opens every wall between neighbours of different sets. Sizes below 1 give a
// closed grid.
void EllerClassic(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Move to each cell it decides on, Open for each
// side it opens); the same draws and the same maze. False when the observer stopped it part-way.
template <class Observer>
bool EllerClassicWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                         Observer observe);

}  // namespace classic
