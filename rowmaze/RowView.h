// The Eller program's picture: its text rows drawn as short lines, 5 pixels a
// character and 7 a row, on the drawing area at the window's top left.
#pragma once

#include "Canvas.h"
#include "EllerState.h"

namespace rowmaze {

// The drawing area: (0, 0) up to (770, 730), which holds a 50 x 50 maze.
inline constexpr int kDrawingWidth = 770;
inline constexpr int kDrawingHeight = 730;

// Draws rows 1..2H + 1 of MazeRows: a "|" as a vertical line, a "-" as a
// horizontal one; labels and flood marks draw nothing.
void DrawMazeRows(const EllerState& state, canvas::Canvas& canvas);

// Paints the drawing area over in the face colour (a rectangle in the pen and
// brush of that colour) and leaves the pen black.
void ClearDrawingArea(canvas::Canvas& canvas);

// The traced names, each an alias of the routine it stands for.
inline constexpr auto& labe02_ = DrawMazeRows;

}  // namespace rowmaze
