// Aldous-Broder: a random walk that opens the way into every cell it enters for the first time.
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
// Draws: the start cell as Random(W), then Random(H). Then every step of the
// walk draws Random(n) = k for the k-th of the n neighbours inside the area,
// in the order east, north, west, south, until every cell has been entered:
// 2 + steps draws. A walk covers a W x H area in about W H (ln W H)^2 / pi steps.
// Sizes below 1 give a closed grid.
//
// On a mask (W x H, one piece) the maze is every spanning tree of the inside
// cells equally likely: the start pair is drawn again while it falls outside,
// and a step counts only the neighbours inside. Every wall that touches an
// outside cell stays closed.
void AldousBroder(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Move into each cell the walk enters, Open for
// each way it opens); the same draws and the same maze. False when the observer stopped it
// part-way. With a mask, the build above on the mask.
template <class Observer>
bool AldousBroderWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                         Observer observe, const core::Mask* mask = nullptr);

}  // namespace classic
