// Hunt-and-kill: a random walk into unvisited cells; when stuck, hunt for the first cell to go on
// from.
#pragma once

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed).
// Its mazes have long winding corridors and few dead ends, much as a
// depth-first walk's, with the hunts leaving short spurs near the top.
//
// Draws: the start cell as Random(W), then Random(H). While cells are left,
// a step from a cell with n unvisited neighbours draws Random(n) = k and opens
// the way into the k-th of them (east, north, west, south). A cell with none
// draws nothing: the hunt takes the first cell in row order (top row first,
// each row from west to east) that is unvisited and has m visited neighbours,
// draws Random(m) = k and joins it to the k-th of those (same order), and the
// walk goes on from it. 2 + (W x H - 1) draws in all.
//
// The hunt never rescans: until the top-left cell is visited the first such
// cell lies next to the westmost visited cell of the topmost visited row (or
// of the row below it), and afterwards it is the first unvisited cell, found
// from where the last hunt stopped. Sizes below 1 give a closed grid.
//
// On a mask (W x H, one piece) the start pair is drawn again while it falls
// outside, and the walk and the hunt count only neighbours inside: the hunt
// takes the first unvisited inside cell in row order next to a visited one.
// Every wall that touches an outside cell stays closed.
void HuntAndKill(core::Maze& grid, int W, int H, core::RandomSource& random);

// The same build, telling `observe` of every step (Enter and Open along the walk, Back for the walk
// left behind by a hunt); the same draws and the same maze. False when the observer stopped it
// part-way. With a mask, the build above on the mask.
template <class Observer>
bool HuntAndKillWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                        Observer observe, const core::Mask* mask = nullptr);

}  // namespace classic
