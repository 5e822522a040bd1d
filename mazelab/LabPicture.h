// The lab's picture on any canvas: the maze at the session's position, the algorithm's working
// state while a build plays, the overlays on a finished maze.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "DistanceMap.h"
#include "LabSession.h"

namespace mazelab {

// The colours of the picture, the legend's too.
namespace colours {
inline constexpr canvas::Colour kBackground = canvas::Rgb(0xffffff);
inline constexpr canvas::Colour kWall = canvas::Rgb(0x202020);
inline constexpr canvas::Colour kCurrent = canvas::Rgb(0xe0301e);
inline constexpr canvas::Colour kFrontier = canvas::Rgb(0xf6c445);
inline constexpr canvas::Colour kActive = canvas::Rgb(0x8ec6f0);
inline constexpr canvas::Colour kChamber = canvas::Rgb(0x2e9d4f);
inline constexpr canvas::Colour kDeadEnd = canvas::Rgb(0xf2a0a0);
inline constexpr canvas::Colour kLongestPath = canvas::Rgb(0xd0217a);
inline constexpr canvas::Colour kRoute = canvas::Rgb(0x1f5fd0);
// A solver's cells left behind, filled in, and the path it found.
inline constexpr canvas::Colour kVisited = canvas::Rgb(0xd4d4dc);
inline constexpr canvas::Colour kFilled = canvas::Rgb(0x9a9aa6);
inline constexpr canvas::Colour kFound = canvas::Rgb(0x7a2fc0);
// The ends a solver's run goes between.
inline constexpr canvas::Colour kStart = canvas::Rgb(0x1b9e4b);
inline constexpr canvas::Colour kGoal = canvas::Rgb(0xd95f02);
// Parts of joined cells, each in one of these by its first cell.
inline constexpr canvas::Colour kSets[] = {
    canvas::Rgb(0xa6cee3), canvas::Rgb(0xb2df8a), canvas::Rgb(0xfb9a99), canvas::Rgb(0xfdbf6f),
    canvas::Rgb(0xcab2d6), canvas::Rgb(0xffff99), canvas::Rgb(0x8dd3c7), canvas::Rgb(0xbebada),
    canvas::Rgb(0xfccde5), canvas::Rgb(0xd9d9d9), canvas::Rgb(0xccebc5), canvas::Rgb(0xffed6f)};
}  // namespace colours

// Where the maze lies on the canvas: the side of a cell in pixels, the pixel
// of the top-left corner of cell (0, 0), and the part of the canvas to draw.
struct Placement {
    int cell = 8;
    int originX = 0;
    int originY = 0;
    canvas::Rect visible;
};

// What lies over a finished maze.
struct Overlays {
    const analysis::DistanceMap* heat = nullptr;  // cells coloured by distance
    std::vector<core::CellPos> longestPath;
    std::vector<core::CellPos> route;  // start to goal
    bool deadEnds = false;
};

// How the working state is drawn: cells marked by the algorithm, or (for
// Kruskal's and Eller's sets) each part of joined cells in its own colour.
enum class WorkingState { Marks, Sets };

// Draws the part of the picture `placement.visible` covers: the working state
// while a build is short of its end, the overlays once it is there; a solver's
// marks all along, its start and goal, and the path it found at its end.
void DrawLabPicture(canvas::Canvas& canvas, const LabSession& session, const Placement& placement,
                    const Overlays& overlays, WorkingState working);

// Where the maze lies on a raster of device pixels, at a scale too small for its walls to be
// drawn as lines: the device pixel of cell (0, 0)'s top-left corner, device pixels per cell, and
// the pixels to draw.
struct RasterPlacement {
    double originX = 0;
    double originY = 0;
    double scale = 1;
    canvas::Rect visible;
};

// Draws the pixels `placement.visible` covers (0xffRRGGBB; row y starts at pixels + y * stride).
// From two pixels a cell each cell's inside in its colour and its walls as one-pixel lines;
// below that each pixel the average of the cells under it, their colour darkened by the share of
// their sides that are walls. The current cell and the paths' cells go over the rest, at least a
// pixel each.
void DrawLabRaster(std::uint32_t* pixels, std::ptrdiff_t stride, const LabSession& session,
                   const RasterPlacement& placement, const Overlays& overlays,
                   WorkingState working);

// The part each cell belongs to (its first cell in column order), through
// open sides, for the set colours.
std::vector<int> PartLabels(const core::Maze& grid, int width, int height);

}  // namespace mazelab
