// The workbench's dots along a found path, one per cell, on a canvas.
#pragma once

#include <vector>

#include "Canvas.h"
#include "CellPos.h"

namespace mazeloom {

// Solid black dots 6 pixels across; the canvas's brush is left as it is.
void MarkPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize,
              int mazeOffset);

}  // namespace mazeloom
