// What every solver is asked and what it answers: the task, how it ended, its path, visits and
// work.
#pragma once

#include <vector>

#include "CellPos.h"
#include "Mask.h"
#include "Maze.h"

namespace solvers {

// The way from `start` to `goal` through the first width x height cells of `grid`
// (no more than the grid holds). A step out of them is blocked whatever the
// outer flags say, as core::CanStep has it. On a mask (width x height; none
// when null) the outside cells are closed, so no search enters them; a
// method that goes over every cell (dead-end filling) leaves them alone.
struct Task {
    const core::Maze& grid;
    int width;
    int height;
    core::CellPos start;
    core::CellPos goal;
    const core::Mask* mask = nullptr;
};

enum class Outcome {
    Reached,    // the path runs from the start to the goal
    NoWay,      // all the solver can reach is searched, without the goal (or an end lies outside)
    Circling,   // the wall follower is back at its first step: it would go round for ever
    StepLimit,  // the random mouse has taken its limit of steps
    Stopped,    // the observer asked to stop
};

struct Solution {
    Outcome outcome = Outcome::NoWay;
    // Start first, goal last (one cell when they are the same); empty unless Reached.
    std::vector<core::CellPos> path;
    // The cells the solver came to, in the order it first came to them (each solver's header says
    // what that means for it).
    std::vector<core::CellPos> visited;
    // Its work: a walker counts every step into a neighbour, returns included, turns not; a
    // search every cell taken from its queue; dead-end filling every cell it fills.
    long long entered = 0;
};

}  // namespace solvers
