// How a solver's run ended and what it took, in the window's words: the figures mazekit solve
// --stats prints, and why a run that stopped short of the goal did.
#pragma once

#include <QString>

#include "Solution.h"

namespace mazelab {

// One line for the outcome (with why the wall follower or the mouse gave up, as mazekit tells
// it), then the path's length, the cells visited and the cells entered, each beside its share
// of the maze's `cells` as solve --stats gives it, its numbers written as the figures panel
// writes them. `goal` is the cell the run went for.
QString SolveReport(const solvers::Solution& solution, core::CellPos goal, long long cells);

}  // namespace mazelab
