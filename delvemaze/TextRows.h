// The text rows that carry a carved byte grid into the wall grid: one row of
// " -" pieces per line of horizontal walls, one of " |" pieces per line of
// vertical walls, read back character by character.
#pragma once

#include "Canvas.h"
#include "DelveState.h"

namespace delvemaze {

// Rows 0..2H + 1 from CellGrid: row 2j is " " and then, for k = 0..W, " -"
// when CellGrid[2k + 1][2j] is not 0 else "  "; row 2j + 1 is, for k = 0..W,
// " |" when CellGrid[2k][2j + 1] is not 0 else "  ". Other rows are kept.
void WriteTextRows(DelveState& state);

// Clears the picture: blue pen, face-colour brush, rectangle (0, 0)-(2000, 2000).
void ClearLaby(canvas::Canvas& laby);

// Writes the text rows and clears the picture.
void WriteTextRowsAndClearLaby(DelveState& state, canvas::Canvas& laby);

// Reads the text rows into MazeGrid, 2W + 1 by 2H + 1 cells: North of (x, y)
// from the "-" at position 2x + 3 of row 2y, West from the "|" at position
// 2x + 2 of row 2y + 1 (positions from 1; past a row's end is no character);
// row 2H closed, column 2W open.
void ReadTextRowsIntoWallGrid(DelveState& state);

// The traced names, each an alias of the routine it stands for.
inline constexpr auto& ploh25_ = WriteTextRowsAndClearLaby;
inline constexpr auto& ploh15_ = ReadTextRowsIntoWallGrid;

}  // namespace delvemaze
