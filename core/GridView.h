// Drawing a wall grid as black lines on a canvas, and the cell size for a maze's size.
#pragma once

#include "Canvas.h"
#include "Maze.h"

namespace core {

// Pixels per cell: 16 up to 50 x 50, 11 up to 70 x 70, otherwise 8.
int CellSizeFor(int width, int height);

// The closed sides of cells x < W, y < H (north line, then west line, column by
// column), then the bottom and right frame lines, which start at the canvas's
// left edge and run up to its top edge. Any flag other than 0 is a wall.
// The pen is black afterwards.
void ShowMaze(platform::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
              int mazeOffset);

// The same pixels as ShowMaze with far fewer lines: each straight run of walls
// along a grid line is one line. The horizontal grid lines come first, top to
// bottom, each run from left to right; then the vertical ones, left to right,
// each run from top to bottom; then the frame as ShowMaze draws it.
void ShowMazeRuns(platform::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
                  int mazeOffset);

// Double-buffered drawing of the whole grid: clears `back` with its brush,
// draws the walls on it and copies it onto `screen` in one step, which also
// removes any path markers. Draws nothing at all while no maze is ready.
void DrawMaze(platform::Canvas& back, platform::Canvas& screen, bool mazeReady, const Maze& grid,
              int cellSize, int mazeOffset);

}  // namespace core
