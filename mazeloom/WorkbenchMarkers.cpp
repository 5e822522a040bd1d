/*
 * Draws a 6-pixel ellipse at each path cell's centre, shifted by the maze offset, with a black pen
 * set before each one.
 */
#include "WorkbenchMarkers.h"

#include "GridView.h"

namespace mazeloom {

void MarkPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize,
              int mazeOffset) {
    for (const core::CellPos& cell : path) {
        const int cx = core::CellCentre(cell.x, cellSize) + mazeOffset;
        const int cy = core::CellCentre(cell.y, cellSize) + mazeOffset;
        canvas.SetPenColor(canvas::Colour::Black);
        canvas.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
    }
}

}  // namespace mazeloom
