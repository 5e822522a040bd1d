/*
 * Draws a found path as one small ellipse per cell, at the cell's pixel centre plus the maze
 * offset. The three variants differ in the dot's box, its colours and the brush colour they leave
 * behind.
 */
#include "Markers.h"

namespace core {

using platform::Colour;

void MarkPathWorkbench(platform::Canvas& canvas, const std::vector<CellPos>& path, int cellSize,
                       int mazeOffset) {
    for (const CellPos& cell : path) {
        // Example: cell x = 2 with cellSize 16 gives (5 * 16) / 2 = 40, and then the offset is
        // added.
        const int cx = CellCentre(cell.x, cellSize) + mazeOffset;
        const int cy = CellCentre(cell.y, cellSize) + mazeOffset;
        canvas.SetPenColor(Colour::Black);
        canvas.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
    }
}

void MarkPathDepthFirst(platform::Canvas& canvas, const std::vector<CellPos>& path, int cellSize,
                        int mazeOffset, bool erase) {
    if (path.empty()) return;
    canvas.SetBrushColor(Colour::Black);
    for (const CellPos& cell : path) {
        const int cx = CellCentre(cell.x, cellSize) + mazeOffset;
        const int cy = CellCentre(cell.y, cellSize) + mazeOffset;
        canvas.SetPenColor(Colour::Black);
        if (erase) {
            canvas.SetPenColor(Colour::BtnFace);
            canvas.SetBrushColor(Colour::BtnFace);
        }
        // The box runs from centre - 1 to centre + 4, so the dot sits a little right of and below
        // the centre.
        canvas.Ellipse(cx - 1, cy - 1, cx + 4, cy + 4);
    }
    canvas.SetBrushColor(Colour::BtnFace);
}

void MarkPathEller(platform::Canvas& canvas, const std::vector<CellPos>& path, int cellSize,
                   int mazeOffset) {
    if (path.empty()) return;
    canvas.SetBrushColor(Colour::Black);
    for (const CellPos& cell : path) {
        const int cx = CellCentre(cell.x, cellSize);
        const int cy = CellCentre(cell.y, cellSize);
        // For cx = 40: 4280 / 100 = 42, so x = 43.
        const int x = 107 * cx / 100 + 1;  // trunc(1.07 * cx) + 1, exactly
        canvas.SetPenColor(Colour::Black);
        // The box spans cy + 3 to cy + 9, which puts the dot below the cell's centre.
        canvas.Ellipse(x + mazeOffset - 3, cy + mazeOffset + 3, x + mazeOffset + 3,
                       cy + mazeOffset + 9);
    }
    canvas.SetBrushColor(Colour::BtnFace);
}

}  // namespace core
