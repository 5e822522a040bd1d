// Drawing a wall grid as black lines on a canvas, and the cell size for a maze's size.
#pragma once

#include "Canvas.h"
#include "Maze.h"

namespace core {

// The pixel centre of a cell along one axis: ((2 * x + 1) * cellSize) div 2.
inline int CellCentre(int index, int cellSize) {
    return (2 * index + 1) * cellSize / 2;
}

// Pixels per cell: 16 up to 50 x 50, 11 up to 70 x 70, otherwise 8.
int CellSizeFor(int width, int height);

// The closed sides of cells x < W, y < H (north line, then west line, column by
// column), then the bottom and right frame lines, which start at the canvas's
// left edge and run up to its top edge. Any flag other than 0 is a wall.
// The pen is black afterwards.
void ShowMaze(canvas::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
              int mazeOffset);

// The same pixels as ShowMaze with far fewer lines: each straight run of walls
// along a grid line is one line. The horizontal grid lines come first, top to
// bottom, each run from left to right; then the vertical ones, left to right,
// each run from top to bottom; then the frame as ShowMaze draws it.
void ShowMazeRuns(canvas::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
                  int mazeOffset);

// Double-buffered drawing of the whole grid: clears `back` with its brush,
// draws the walls on it and copies it onto `screen` in one step, which also
// removes any path markers. Draws nothing at all while no maze is ready.
void DrawMaze(canvas::Canvas& back, canvas::Canvas& screen, bool mazeReady, const Maze& grid,
              int cellSize, int mazeOffset);

// The pixels of the side between cell (x, y) and its neighbour (x + dx, y + dy),
// both of its corner points included; the cell's own box when dx = dy = 0.
canvas::Rect SideBox(int x, int y, int dx, int dy, int cellSize, int mazeOffset);

// Redraws one box of what ShowMaze draws on a canvas cleared with its brush:
// clears the box (clipped to the canvas) with the brush and draws the parts of
// every wall and frame line that fall inside it, pixel for pixel as ShowMaze
// would. The pen is black afterwards.
void ShowMazeRegion(canvas::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
                    int mazeOffset, const canvas::Rect& box);

// DrawMaze for one box: redraws the box on `back` and copies just the box onto
// `screen`. When only walls inside the box changed since `back` last held the
// grid's picture, it holds the grid's picture again, as DrawMaze would draw it.
// Draws nothing while no maze is ready.
void DrawMazeRegion(canvas::Canvas& back, canvas::Canvas& screen, bool mazeReady, const Maze& grid,
                    int cellSize, int mazeOffset, const canvas::Rect& box);

}  // namespace core
