// The random mouse: a seeded walk that turns back only where it must.
#pragma once

#include "RandomSource.h"
#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// How many steps the mouse may take for each cell of the area before it gives up.
inline constexpr long long kMouseStepsPerCell = 100;

// At each cell the mouse lists the open sides other than the one it came in by, east, north,
// west, south (at the start, every open side). With none it turns back; with one it takes it;
// with n > 1 it draws Random(n) and takes that one: one draw for each step with a choice, none
// otherwise. After kMouseStepsPerCell x cells steps without the goal it stops with StepLimit.
//
// Work: every step. Visited: the cells it stood on. Path: its walk with returns erased.
// Observer: Enter at each step.
template <class Observer = core::NoObserver>
Solution RandomMouse(const Task& task, core::RandomSource& random, Observer observer = {});

}  // namespace solvers
