// Recursive division: an open area cut in two by a straight wall with one opening, again and again.
#pragma once

#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed).
// Its mazes show the rectangles they were cut from: long straight walls with
// one gap each, and long straight corridors beside them.
//
// Draws: the whole area, open inside, is the first on a stack of areas. An
// area taken from the stack that is at least 2 cells wide and 2 high is cut
// across its longer side: a horizontal wall when it is taller than wide, a
// vertical one when wider, and when square Random(2) decides (0 horizontal,
// 1 vertical). A horizontal wall in an area w wide and h high draws
// Random(h - 1) = k, to run below the area's row k, and then Random(w) = j for
// its opening at the area's column j; a vertical wall draws Random(w - 1) = k,
// to run east of column k, and Random(h) = j for the opening at row j. The
// lower or right part goes on the stack first, so the upper or left part is
// cut next. Sizes below 1 give a closed grid.
void RecursiveDivision(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Chamber and ChamberEnd for each area cut, Close
// for each wall side); the same draws and the same maze. False when the observer stopped it
// part-way.
template <class Observer>
bool RecursiveDivisionWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                              Observer observe);

}  // namespace classic
