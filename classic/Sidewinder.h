// The sidewinder: runs of cells grow east along each row and open north from one of their cells.
#pragma once

#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed).
// Its mazes have one open corridor along the top row and short east-west runs
// below it, each joined upwards once, so every way north is easy to find.
//
// Draws: the top row is one corridor and draws nothing. Every later row, from
// the top down and from west to east, keeps a run of cells starting at the
// west side; at each cell but the row's last it draws Random(2): 0 opens the
// east side and the run grows, 1 closes the run. At the last cell the run is
// always closed, without a draw. A closed run of n cells then draws Random(n)
// at once (even for n = 1): the k-th of its cells from the west opens north.
// Sizes below 1 give a closed grid.
void Sidewinder(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Enter as a cell joins the run, Open, Back as a
// closed run is left); the same draws and the same maze. False when the observer stopped it
// part-way.
template <class Observer>
bool SidewinderWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                       Observer observe);

}  // namespace classic
