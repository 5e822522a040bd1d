// The growing tree: a list of active cells, each step growing the maze from one of them.
#pragma once

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace classic {

// Which active cell a step grows from: always the newest, one at random, or
// the newest with chance `newestChance` and otherwise one at random.
struct GrowingTreePick {
    enum class Kind { Newest, Random, Mixed };
    Kind kind = Kind::Newest;
    double newestChance = 1.0;  // for Mixed, 0..1
    friend bool operator==(const GrowingTreePick&, const GrowingTreePick&) = default;
};

// Builds a perfect W x H maze in `grid` (W + 1 by H + 1, outer sides closed).
// Growing from the newest cell its mazes are a depth-first walk's: long winding
// corridors, few dead ends; growing from a random one they are Prim-like, with
// many short dead ends; a mix lies in between.
//
// Draws: the start cell as Random(W), then Random(H); it is the first active
// cell. Each step then picks an active cell: Newest draws nothing, Random
// draws Random(n) = k for the k-th of the n active cells in the order they were
// added, Mixed draws Random() and takes the newest when it is below
// newestChance, else draws Random(n) as Random does. A picked cell with m
// unvisited neighbours draws Random(m) = k, opens the way into the k-th of them
// (east, north, west, south) and adds that cell; with none it draws nothing and
// leaves the list. 2 x W x H - 1 steps. Sizes below 1 give a closed grid.
//
// On a mask (W x H, one piece) the start pair is drawn again while it falls
// outside, and a picked cell counts only its unvisited neighbours inside: the
// same draws over the inside cells, 2 x (inside cells) - 1 steps. Every wall
// that touches an outside cell stays closed.
void GrowingTree(core::Maze& grid, int W, int H, core::RandomSource& random,
                 const GrowingTreePick& pick = {});

// The same build, telling `observe` of every step (Enter as a cell is added
// to the active list, Open, Back as it leaves the list); the same draws and the
// same maze. False when the observer stopped it part-way. With a mask, the build above on the
// mask.
template <class Observer>
bool GrowingTreeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                        const GrowingTreePick& pick, Observer observe,
                        const core::Mask* mask = nullptr);

}  // namespace classic
