// A*: a search that looks toward the goal, by the Manhattan distance.
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// Takes from its queue the cell with the smallest f = g + h (g: steps from the start by the
// best way found so far, h: the Manhattan distance to the goal); among equal f the one with the
// smallest h, and among those the one queued last. The goal is tested when a cell is taken. A
// cell taken is never taken again (h never falls by more than a step, so its g is final then);
// a cell whose g falls while it waits is queued again, and its older entries are passed over.
// Each taken cell queues its open neighbours east, north, west, south, each keeping the first
// neighbour that gave it its best g, along which the path, a shortest one, is read back.
// It draws nothing.
//
// Work: the cells taken from the queue. Visited: the cells queued, in the order first queued.
// Observer: Reach as a cell is first queued, Enter as it is taken.
template <class Observer = core::NoObserver>
Solution AStar(const Task& task, Observer observer = {});

}  // namespace solvers
