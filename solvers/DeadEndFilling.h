// Dead-end filling: no walker at all; every dead end is filled in until only the ways remain.
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// Fills in every cell other than the start and the goal with at most one open side towards a
// cell not yet filled, until none is left: first those found in row order, then, in the order
// they became so, the cells each filling leaves so. On a perfect maze what remains is exactly
// the path; on a maze with loops it is the ways between start and goal with the loops along
// them, and the path is the shortest way through it, found and read back as breadth-first's.
// It draws nothing.
//
// Work: the cells filled. Visited: the cells filled, then the path's.
// Observer: Fill for each cell filled.
template <class Observer = core::NoObserver>
Solution DeadEndFilling(const Task& task, Observer observer = {});

}  // namespace solvers
