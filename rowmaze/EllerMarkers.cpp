/*
 * Draws a small black dot for each path cell, with x stretched by 1.07 to fit the text drawing,
 * then puts the face-colour brush back for later fills.
 */
#include "EllerMarkers.h"

#include "GridView.h"

namespace rowmaze {

using canvas::Colour;

void MarkPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize,
              int mazeOffset) {
    if (path.empty()) return;
    canvas.SetBrushColor(Colour::Black);
    for (const core::CellPos& cell : path) {
        const int cx = core::CellCentre(cell.x, cellSize);
        const int cy = core::CellCentre(cell.y, cellSize);
        // For cx = 22: 2354 / 100 = 23, so x = 24.
        const int x = 107 * cx / 100 + 1;  // trunc(1.07 * cx) + 1, exactly
        canvas.SetPenColor(Colour::Black);
        canvas.Ellipse(x + mazeOffset - 3, cy + mazeOffset + 3, x + mazeOffset + 3,
                       cy + mazeOffset + 9);
    }
    canvas.SetBrushColor(Colour::BtnFace);
}

}  // namespace rowmaze
