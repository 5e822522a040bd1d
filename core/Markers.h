// The dots each program marks a found path with, one per cell, on a canvas.
#pragma once

#include <vector>

#include "Canvas.h"
#include "PathSearch.h"

namespace core {

// The pixel centre of a cell along one axis: ((2 * x + 1) * cellSize) div 2.
inline int CellCentre(int index, int cellSize) {
    return (2 * index + 1) * cellSize / 2;
}

// Workbench: solid black dots 6 pixels across; the canvas's brush is left as it is.
void MarkPathWorkbench(platform::Canvas& canvas, const std::vector<CellPos>& path, int cellSize,
                       int mazeOffset);

// Depth-first program: 5-pixel dots in black, or in the face colour when
// `erase` is set, which paints over the dots of the same path.
void MarkPathDepthFirst(platform::Canvas& canvas, const std::vector<CellPos>& path, int cellSize,
                        int mazeOffset, bool erase);

// Eller program: dots placed for its text drawing, where a cell is 15 pixels
// wide (x scaled by 1.07) and sits a few pixels lower.
void MarkPathEller(platform::Canvas& canvas, const std::vector<CellPos>& path, int cellSize,
                   int mazeOffset);

}  // namespace core
