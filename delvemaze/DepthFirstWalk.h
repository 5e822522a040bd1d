// The randomised depth-first walk (recursive backtracker) on the byte grid.
//
// It makes perfect mazes with long winding corridors and few short dead ends;
// the tie-break in favour of the earlier directions gives them a slight pull
// upwards and to the right.
#pragma once

#include "DelveState.h"
#include "Mask.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace delvemaze {

// The carved extent of one side of CellGrid for a size in cells: 4 * trunc(size / 2),
// so an odd size is carved one cell smaller.
inline int GridExtent(int size) {
    return 4 * (size / 2);
}

// Resets the part of CellGrid the coming build uses (0..GridWidth x 0..GridHeight):
// border 255, cells 1, walls and wall corners 9. Nothing outside it is touched.
void Initialise(DelveState& state);

// Picks the start cell (x drawn until odd, then y drawn until odd), opens it
// and makes it the only entry of the stack. On a mask the pair is drawn again
// while its cell falls outside.
void StartBuild(DelveState& state, core::RandomSource& random, const core::Mask* mask = nullptr);

// Marks the cells outside the mask as border, so that the walk never enters
// them and the walls around them stay; after Initialise, with GridWidth and
// GridHeight twice the mask's sides.
void CloseOutsideCells(DelveState& state, const core::Mask& mask);

// One step of the walk from CurrentCell: moves to a random unvisited
// neighbour two positions away, opening the wall between, or backs up when
// there is none. Draws one number per eligible direction and none when backing up.
void CelluleSuite(DelveState& state, core::RandomSource& random);

// A whole walk for the current GridWidth and GridHeight: Initialise, the
// start, then CelluleSuite while the stack holds entries.
void RunWalk(DelveState& state, core::RandomSource& random);

// The same walk, telling `observe` of every step in maze cells (the cell at
// CellGrid (2x + 1, 2y + 1) is (x, y)): Enter and Open from the cell it came
// from as the walk moves on, Back as it backs up. False when the observer
// stopped it part-way. With a mask, the walk covers its inside cells only:
// CloseOutsideCells after Initialise, and the start drawn inside.
template <class Observer>
bool RunWalkWatched(DelveState& state, core::RandomSource& random, Observer observe,
                    const core::Mask* mask = nullptr);

}  // namespace delvemaze
