// Breadth first: the workbench's wave, numbered outwards from the start until it reaches the goal.
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// The wave of mazeloom::WaveTracePath: each cell taken from the queue in the order it joined
// numbers its open neighbours east, north, west, south, and the search ends as soon as the goal
// is numbered. The path, a shortest one, is read back from the goal, each step to the first
// neighbour, east, north, west, south, numbered one lower: the wave's path, start first. It
// draws nothing.
//
// Work: the cells taken from the queue (none when start = goal). Visited: the cells numbered.
// Observer: Reach as a cell is numbered, Enter as it is taken.
template <class Observer = core::NoObserver>
Solution BreadthFirst(const Task& task, Observer observer = {});

}  // namespace solvers
