/*
 * Draws a dot at each path cell's centre, offset by mazeOffset, in black, or in the face colour
 * when erasing.
 */
#include "DelveMarkers.h"

#include "GridView.h"

namespace delvemaze {

using canvas::Colour;

void MarkPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize,
              int mazeOffset, bool erase) {
    if (path.empty()) return;
    canvas.SetBrushColor(Colour::Black);
    for (const core::CellPos& cell : path) {
        const int cx = core::CellCentre(cell.x, cellSize) + mazeOffset;
        const int cy = core::CellCentre(cell.y, cellSize) + mazeOffset;
        canvas.SetPenColor(Colour::Black);
        if (erase) {
            canvas.SetPenColor(Colour::BtnFace);
            canvas.SetBrushColor(Colour::BtnFace);
        }
        // The box from cx - 1 to cx + 4 gives a 5-pixel dot, lying just below and right of the
        // CellCentre point.
        canvas.Ellipse(cx - 1, cy - 1, cx + 4, cy + 4);
    }
    canvas.SetBrushColor(Colour::BtnFace);
}

}  // namespace delvemaze
