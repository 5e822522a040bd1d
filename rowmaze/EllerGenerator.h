// The modified Eller generator: every row of cells is split into runs by random
// walls and labelled afresh, each run keeping one opening downwards at its
// leftmost cell; the separate trees this leaves are joined by the repair.
#pragma once

#include "Canvas.h"
#include "EllerState.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace rowmaze {

// Whether BuildEllerMaze builds a maze of this size: 8..50 cells a side, as
// the spin edits offer (the repair cannot reach the cut in fewer rows).
bool IsBuildableSize(int width, int height);

// One whole =Eller= build of width x height cells on `state`: resets the SOLVE
// cycle, builds the rows, re-seeds `random` on every other build (after cell
// row 1), repairs and, given a canvas, clears the drawing area and draws the
// maze. Throws std::invalid_argument for a size that IsBuildableSize refuses.
void BuildEllerMaze(EllerState& state, int width, int height, core::RandomSource& random,
                    canvas::Canvas* canvas = nullptr);

// The same build, telling `observe` of its steps in the wall grid's terms (cell (c, i) of the rows
// is cell (c - 1, i - 1)): each side a row closes (Close), the label each cell of the row being
// built takes (Label; 0 when its row is done), then each cell the repair's flood marks (Reach) and
// each wall it opens (Open). The same draws and the same rows; a build of at most 50 x 50 cells
// runs to its end whatever the observer answers. No canvas: nothing is drawn.
void BuildEllerMazeWatched(EllerState& state, int width, int height, core::RandomSource& random,
                           const core::StepFunction& observe);

// Row 1 and cell row 1 of a build: the top border, PlaceFirstRowWestWalls, LabelFirstRowRuns, the
// open wall row 3 and CloseFirstRowSouthSides. MazeWidth and MazeHeight must be set.
void BuildFirstRow(EllerState& state, core::RandomSource& random);

// Builds the west sides of cell row 1 (row 2), one draw per inner side.
void PlaceFirstRowWestWalls(EllerState& state, core::RandomSource& random);
// Labels the runs of cell row 1 from 1 upwards.
void LabelFirstRowRuns(EllerState& state);
// Closes the south sides of cell row 1 under every cell but a run's leftmost.
void CloseFirstRowSouthSides(EllerState& state);

// Builds cell rows 2..H, the bottom border and the column-1 cut, repairs the
// connectivity, copies the repaired rows back and draws them when given a canvas.
void BuildAndRepairRemainingRows(EllerState& state, core::RandomSource& random,
                                 canvas::Canvas* canvas = nullptr);
// The rows of BuildAndRepairRemainingRows before the repair: cell rows 2..H, the bottom border
// and the column-1 cut.
void BuildLowerRows(EllerState& state, core::RandomSource& random);
// The next cell row below CurrentRow, with its wall row: labels restart at 2
// after every fourth row number, then StartCellRow, PlaceWestWallsFirstPass,
// PlaceWestWallsSecondPass and CloseCellRowSouthSides.
void BuildCellRow(EllerState& state, core::RandomSource& random);
// Starts the next cell row: a copy of the row above without inner walls, and an
// open wall row under it.
void StartCellRow(EllerState& state);
// First pass of inner west walls of the current cell row (chance 0.4 each).
void PlaceWestWallsFirstPass(EllerState& state, core::RandomSource& random);
// Second pass of inner west walls (chance 0.32 each), labelling the runs as it goes.
void PlaceWestWallsSecondPass(EllerState& state, core::RandomSource& random);
// Closes the south sides of the current cell row under every cell but a run's leftmost.
void CloseCellRowSouthSides(EllerState& state);
// Writes the bottom border, row 2H + 1.
void WriteBottomBorder(EllerState& state);
// Closes the south side of cell 1 of cell row (H div 2) - 1, so column 1 is no
// straight corridor; left open when that cell row has no inner west wall,
// since the cut would then take its only way down.
void CutColumnOne(EllerState& state);

// The traced names, each an alias of the routine it stands for.
inline constexpr auto& ploh22_ = PlaceFirstRowWestWalls;
inline constexpr auto& ploh23_ = LabelFirstRowRuns;
inline constexpr auto& ploh24_ = CloseFirstRowSouthSides;
inline constexpr auto& kidsmaze = BuildAndRepairRemainingRows;
inline constexpr auto& ploh4_ = StartCellRow;
inline constexpr auto& ploh26_ = PlaceWestWallsFirstPass;
inline constexpr auto& ploh27_ = PlaceWestWallsSecondPass;
inline constexpr auto& ploh29_ = CloseCellRowSouthSides;
inline constexpr auto& ploh16_ = WriteBottomBorder;

}  // namespace rowmaze
