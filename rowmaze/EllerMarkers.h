// The Eller program's dots along a found path, one per cell, on a canvas.
#pragma once

#include <vector>

#include "Canvas.h"
#include "CellPos.h"

namespace rowmaze {

// Dots placed for the text drawing, where a cell is 15 pixels wide (x scaled
// by 1.07) and sits a few pixels lower.
void MarkPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize,
              int mazeOffset);

}  // namespace rowmaze
