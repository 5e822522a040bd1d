// Randomised Kruskal: walls opened in random key order unless their cells are already joined.
#pragma once

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"
#include "StepHook.h"

namespace mazeloom {

// Builds a perfect W x H maze in `grid` by randomised Kruskal. Its mazes have
// many short dead ends spread evenly, with no cell the maze grew from.
//
// The grid is resized to W + 1 by H + 1 with every wall closed, the source is
// seeded once (Randomize), C = WallCount(W, H) keys are drawn with Random()
// (key k for list index k), and walls are taken in SortedWallOrder and opened
// whenever their two cells are not joined yet, until W x H - 1 are open. The
// hook runs after every opened wall; when it answers false the build stops
// there. Returns true when the build ran to its end.
//
// On a mask (W x H, one piece) the list holds only the walls between two
// inside cells, in the same order, one key drawn for each (key k for the k-th
// of them), and the build ends when (inside cells - 1) walls are open. Every
// wall that touches an outside cell stays closed.
bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook = {});

// The same build, telling `observe` of each opened wall (Open from the cell
// east or south of it). The hook above is one such observer. With a mask, the
// build above on the mask.
template <class Observer>
bool KruskalGenerateMazeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                                Observer observe, const core::Mask* mask = nullptr);

}  // namespace mazeloom
