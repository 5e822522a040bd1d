// Trémaux's method: chalk marks on the passages, none walked more than twice.
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// Walks, marking each passage as it enters it. Arriving at a cell it has stood on before
// through a passage now marked once, it turns back. Otherwise it takes the open side with the
// fewest marks, never one marked twice, the first of them in the order east, north, west,
// south; so it turns back at a dead end and takes a new passage whenever there is one. When
// every side of its cell is marked twice it has searched all it can reach: NoWay. It draws
// nothing. On a perfect maze it is a depth-first search done on foot.
//
// Work: every step. Visited: the cells it stood on. Path: its walk with returns erased.
// Observer: Mark on the side it leaves by, then Enter in the cell it steps into.
template <class Observer = core::NoObserver>
Solution Tremaux(const Task& task, Observer observer = {});

}  // namespace solvers
