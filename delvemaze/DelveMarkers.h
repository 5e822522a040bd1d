// The depth-first program's dots along a found path, one per cell, on a canvas.
#pragma once

#include <vector>

#include "Canvas.h"
#include "CellPos.h"

namespace delvemaze {

// 5-pixel dots in black, or in the face colour when `erase` is set, which
// paints over the dots of the same path.
void MarkPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize,
              int mazeOffset, bool erase);

}  // namespace delvemaze
