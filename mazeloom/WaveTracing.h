// Wave tracing (Lee): numbered waves from the start, then a walk back from the goal.
#pragma once

#include <vector>

#include "Canvas.h"
#include "CellPos.h"
#include "Maze.h"

namespace mazeloom {

// A shortest path from `start` to `goal` in the order its cells are marked:
// the goal first, the start last. The wave numbers are spread breadth first
// (each cell once, O(W x H)); the walk back takes, at each cell, the first neighbour in
// the order east, north, west, south whose number is one lower. The size is
// the grid's own (columns - 1 by rows - 1), and no step leaves it, whatever
// the outer flags say. Empty when the goal cannot be reached, when start and
// goal are the same cell, or when either lies outside the area.
std::vector<core::CellPos> WaveTracePath(const core::Maze& grid, core::CellPos start,
                                         core::CellPos goal);

// The wave solver's markers, in path order: ellipses from (px - 5, py - 5) to
// (px + 5, py + 5) around each cell centre, with the canvas's pen and brush as
// they stand. The centres are not shifted by the drawing offset.
void MarkWavePath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize);

}  // namespace mazeloom
