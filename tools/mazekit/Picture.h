// Pictures of a maze as the workbench draws it, saved as PNG or SVG through the
// careful save.
#pragma once

#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DistanceMap.h"
#include "Maze.h"
#include "PathSearch.h"
#include "PictureFile.h"
#include "SafeSave.h"

namespace mazekit {

// Pixels from the picture's corner to grid point (0, 0), as in the workbench.
inline constexpr int kPictureOffset = 10;

using platform::PictureFormat;  // Png or Svg

// The maze with a margin of kPictureOffset pixels on every side.
QSize PictureSize(int width, int height, int cellSize);

// What a picture shows besides the walls.
struct Overlays {
    std::vector<core::CellPos> path;              // a workbench dot in each of its cells
    const analysis::DistanceMap* heat = nullptr;  // each cell in the colour of its distance
    std::vector<core::CellPos> visited;           // cells a solver came to, tinted faintly
};

// White ground; the visited cells in a faint tint or, with a heat map, each cell in the colour
// of its distance (analysis::HeatRgb); both one box per run of equal colour in a row. Then the
// walls as core::ShowMaze draws them in black, then one workbench dot per cell of the path,
// white inside its black ring on a heat map, to show on dark and light cells alike.
void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid, const Overlays& overlays,
                 int cellSize);

// Draws the picture in memory and saves it to `fileName` (the name's bytes as the system takes
// them) through platform::SavePictureFile.
core::SaveResult WritePicture(const std::string& fileName, PictureFormat format,
                              const core::Maze& grid, const Overlays& overlays, int cellSize);

}  // namespace mazekit
