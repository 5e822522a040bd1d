/*
 * Draws the text rows as line segments and blanks the drawing area. SolvePress and LoadRows clear
 * the area before they call DrawMazeRows.
 */
#include "RowView.h"

namespace rowmaze {

void DrawMazeRows(const EllerState& state, canvas::Canvas& canvas) {
    const RowTable& rows = state.MazeRows;
    for (int r = 1; r <= 2 * state.MazeHeight + 1; ++r)
        for (int p = 1; p <= rows.Length(r); ++p) {
            const char c = rows.At(r, p);
            if (c == '|') {
                // A "|" at position 1 of row 2 runs from (10, 17) to (10, 31); a "-" at position 2
                // of row 1 runs from (11, 16) to (21, 16).
                canvas.MoveTo(5 * p + 5, 7 * r + 3);
                canvas.LineTo(5 * p + 5, 7 * r + 17);
            } else if (c == '-') {
                canvas.MoveTo(5 * p + 1, 7 * r + 9);
                canvas.LineTo(5 * p + 11, 7 * r + 9);
            }
        }
}

void ClearDrawingArea(canvas::Canvas& canvas) {
    canvas.SetPenColor(canvas::Colour::BtnFace);
    canvas.Rectangle(0, 0, kDrawingWidth, kDrawingHeight);
    canvas.SetPenColor(canvas::Colour::Black);
}

}  // namespace rowmaze
