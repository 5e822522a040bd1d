// The SOLVE cycle: the maze redrawn with no path, then with the path between
// the top-left and bottom-right corners, both corner paths, the other one alone.
#pragma once

#include <string>

#include "Canvas.h"
#include "EllerState.h"

namespace rowmaze {

// The caption of the SOLVE button at the start of the cycle.
inline constexpr const char* kSolveCaption = "SOLVE";

// Marks the path from cell (xs, ys) to cell (xg, yg) of MazeGrid with dots
// placed for the text drawing; draws nothing when there is no path.
void RecursiveSolve(const EllerState& state, canvas::Canvas& canvas, int xs, int ys, int xg,
                    int yg);

// One press of SOLVE (the window puts the maze's size back into its spin edits
// first): the wall grid from the rows, the drawing area cleared, the next step
// of the cycle drawn. Returns the SOLVE button's new caption, or an empty
// string when no maze is held, in which case nothing happened.
std::string SolvePress(EllerState& state, canvas::Canvas& canvas);

}  // namespace rowmaze
