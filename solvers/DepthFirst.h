// Depth first: the backtracker, the search the windows' Solve runs (core::SearchPath).
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// core::SearchPath's search on an explicit stack: from the cell on top it goes into the first
// neighbour, east, north, west, south, not yet marked, marking it; with none it backs out.
// The goal is tested when a cell comes on top, and the stack then is the path: the same path
// as core::SearchPath. It draws nothing.
//
// Work: the cells marked, each taken on top once (the start too). Visited: the same cells.
// Observer: Enter as a cell is marked, Back as the search backs out of it.
template <class Observer = core::NoObserver>
Solution DepthFirst(const Task& task, Observer observer = {});

}  // namespace solvers
