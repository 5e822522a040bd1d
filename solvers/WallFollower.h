// The wall follower: one hand on the wall, walking until the goal or back to where it began.
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

enum class Hand { Left, Right };

// Keeps one hand on the wall. Its first step goes east, or when east is closed through the
// first open side in the order east, north, west, south; after that, at each cell it turns to
// the first open side of: the hand's side, straight on, the other side, back. It draws nothing.
//
// The rule maps each step (cell, heading) to exactly one next step and no two steps to the same
// one, so a walk that misses the goal comes back to its first step, which is the first step to
// repeat: it stops there with Circling (the goal stands on an island of walls, or in another
// part). On a perfect maze it thus walks each passage of the start's part at most twice.
//
// Work: every step. Visited: the cells it stood on. Path: its walk with returns erased.
// Observer: Enter at each step.
template <class Observer = core::NoObserver>
Solution WallFollower(const Task& task, Hand hand, Observer observer = {});

}  // namespace solvers
