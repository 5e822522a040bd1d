// Pictures of a maze as the workbench draws it, saved as PNG or SVG through the
// careful save.
#pragma once

#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "Canvas.h"
#include "CellPos.h"
#include "DistanceMap.h"
#include "Mask.h"
#include "Maze.h"
#include "PictureFile.h"
#include "SafeSave.h"

namespace mazekit {

// Pixels from the picture's corner to grid point (0, 0), as in the workbench.
inline constexpr int kPictureOffset = 10;

using platform::PictureFormat;  // Png or Svg

// Below this many pixels a cell, a maze is drawn as a block raster: each cell
// N x N pixels, each wall one pixel, no margin (a poster or a glance at a huge maze).
inline constexpr int kBlockCellsBelow = 4;

// The maze with a margin of kPictureOffset pixels on every side; a block
// raster (N + 1) x W + 1 by (N + 1) x H + 1 pixels.
QSize PictureSize(int width, int height, int cellSize);

// What a picture shows besides the walls.
struct Overlays {
    std::vector<core::CellPos> path;              // a workbench dot in each of its cells
    const analysis::DistanceMap* heat = nullptr;  // each cell in the colour of its distance
    std::vector<core::CellPos> visited;           // cells a solver came to, tinted faintly
};

// White ground; the visited cells in a faint tint or, with a heat map, each cell in the colour
// of its distance (analysis::HeatRgb); both one box per block of equal colour (a run in a row
// carried down the rows below that repeat it). Then the walls as core::ShowMaze draws them in
// black, then one workbench dot per cell of the path, white inside its black ring on a heat
// map, to show on dark and light cells alike. Below kBlockCellsBelow pixels a cell: the block
// raster, each wall a one-pixel run (its end points included), the path's cells and the
// openings between them filled red.
//
// On a mask (empty: none; else the grid's W x H) nothing is drawn outside it: no fill, and a
// wall only where a mask cell lies on at least one of its sides (ShowMaskedMaze).
void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid, const Overlays& overlays,
                 int cellSize, const core::Mask& mask = {});

// The walls of a maze on a non-empty mask in black, as core::ShowMazeRuns draws walls (grid
// point (0, 0) at `mazeOffset`, each straight run one line), but only those with a mask cell
// on at least one side, each run with its end point, and no frame: the outline is the mask's.
void ShowMaskedMaze(canvas::Canvas& canvas, const core::Maze& grid, const core::Mask& mask,
                    int cellSize, int mazeOffset);

// Draws the picture in memory and saves it to `fileName` (the name's bytes as the system takes
// them) through platform::SavePictureFile.
core::SaveResult WritePicture(const std::string& fileName, PictureFormat format,
                              const core::Maze& grid, const Overlays& overlays, int cellSize,
                              const core::Mask& mask = {});

}  // namespace mazekit
