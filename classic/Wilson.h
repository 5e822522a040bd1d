// Wilson: loop-erased random walks, each from a cell outside the maze until it meets the maze.
#pragma once

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed).
// Every perfect maze of the size is equally likely: no bias in any direction,
// many short dead ends (about 29 % of the cells).
//
// Draws: the first cell of the maze as Random(W), then Random(H). Then every
// cell not yet in the maze, taken row by row from the top and each row from
// west to east, starts a walk: each step draws Random(n) = k for the k-th of
// the n neighbours inside the area (east, north, west, south) until the walk
// enters a cell of the maze. The walk's path with its loops erased (each cell
// keeps the way it last left by) then joins the maze. 2 + steps draws.
// Sizes below 1 give a closed grid.
//
// On a mask (W x H, one piece) the maze is every spanning tree of the inside
// cells equally likely: the first pair is drawn again while it falls outside,
// walks start only from inside cells (in the same order) and a step counts only
// the neighbours inside. Every wall that touches an outside cell stays closed.
void Wilson(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Reach of the first cell, Enter along a walk,
// Move onto the maze it meets, then Back and Open along the path it leaves and Back for its erased
// loops); the same draws and the same maze. False when the observer stopped it part-way. With a
// mask, the build above on the mask.
template <class Observer>
bool WilsonWatched(core::Maze& grid, int W, int H, core::RandomSource& random, Observer observe,
                   const core::Mask* mask = nullptr);

}  // namespace classic
