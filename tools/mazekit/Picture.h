// Pictures of a maze as the workbench draws it, written as PNG or SVG.
#pragma once

#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DistanceMap.h"
#include "Maze.h"
#include "PathSearch.h"

namespace mazekit {

// Pixels from the picture's corner to grid point (0, 0), as in the workbench.
inline constexpr int kPictureOffset = 10;

enum class PictureFormat { Png, Svg };

// The maze with a margin of kPictureOffset pixels on every side.
QSize PictureSize(int width, int height, int cellSize);

// White ground, the walls as core::ShowMaze draws them in black, then one
// workbench dot per cell of `path`. With a heat map, each cell is first filled
// with the colour of its distance (analysis::HeatRgb; one box per run of equal
// colour in a row), and the dots are white inside their black ring, to show on
// dark and light cells alike.
void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid,
                 const std::vector<core::CellPos>& path, int cellSize,
                 const analysis::DistanceMap* heat = nullptr);

// Draws and writes the picture; the file is replaced only when all of it was
// written. Returns an empty string, or why the file could not be written.
std::string WritePicture(const QString& fileName, PictureFormat format, const core::Maze& grid,
                         const std::vector<core::CellPos>& path, int cellSize,
                         const analysis::DistanceMap* heat = nullptr);

}  // namespace mazekit
