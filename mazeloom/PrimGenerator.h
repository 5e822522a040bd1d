// Randomised Prim: the maze grows from one random cell, one frontier cell at a time.
#pragma once

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"
#include "StepHook.h"

namespace mazeloom {

// Builds a perfect W x H maze in `grid` by randomised Prim. Mazes of this kind
// branch often and have many short dead ends around the cell they grew from.
//
// The grid is resized to W + 1 by H + 1 with every wall closed, the source is
// seeded once (Randomize), the start cell is drawn as Random(W) then Random(H),
// and each of the W x H - 1 steps draws Random(N) + 1 = k for the k-th of the
// N frontier cells (cells next to the maze, counted column by column, each
// column from top to bottom) and then Random(M) + 1 = j for the wall to open
// towards the j-th of its M neighbours already in the maze (east, north, west,
// south): 2 + 2 x (W x H - 1) draws in all. The hook runs after every step;
// when it answers false the build stops there. Returns true when the build
// ran to its end. Sizes below 1 give a closed grid and draw nothing.
//
// The frontier is kept in position order, so picking the k-th cell costs
// O(log(W x H)) rather than a scan of the grid.
//
// On a mask (W x H, one piece) the start pair is drawn again while it falls
// outside, and only inside cells count as neighbours: the frontier and the M
// cells already in the maze are inside cells, in the same orders, so each of
// the (inside cells - 1) steps draws as above. Every wall that touches an
// outside cell stays closed.
bool PrimGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const StepHook& hook = {});

// The same build, telling `observe` of every step: Enter for the cell that
// joins the maze, Reach for each cell that joins the frontier, Open for the
// wall. The hook above is one such observer. With a mask, the build above on the mask.
template <class Observer>
bool PrimGenerateMazeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                             Observer observe, const core::Mask* mask = nullptr);

}  // namespace mazeloom
