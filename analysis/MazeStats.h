// Counts that describe a maze: cells, open walls, parts, loops, dead ends, the corner-to-corner
// path, then the figures; mazekit stats prints them, the lab shows them.
#pragma once

#include <string>

#include "Figures.h"
#include "Mask.h"
#include "Maze.h"

namespace analysis {

struct MazeStats {
    int width = 0;
    int height = 0;
    int cells = 0;           // on a mask, its cells
    int openInnerWalls = 0;  // open sides between two cells of the area
    int parts = 0;           // groups of cells joined through open sides
    int loops = 0;           // open inner walls - cells + parts: 0 for a perfect maze
    int deadEnds = 0;        // cells with exactly one open way
    // Cells on a shortest way from (0, 0) to (W-1, H-1), on a mask from its
    // first cell to its last in row order (a perfect maze has only one); 0: none.
    int pathLength = 0;
    Figures figures;
};

// Sides count as open the way the path search sees them (any flag other than 1),
// and nothing leads out of the W x H area. With a mask (empty, or W x H) the
// cells outside it are not cells of the maze: every count and share is over
// the mask's cells alone.
MazeStats ComputeStats(const core::Maze& grid, const core::Mask& mask = {});

// One "key: value" line per figure: the counts above first, in their order,
// then the analysis figures. Shares have four decimals, the average branch two
// ("none" in a maze without a dead end).
std::string FormatStats(const MazeStats& stats);

// The same keys and values as one JSON object: counts as integers, shares as
// numbers 0..1, yes/no as true/false, "none" as null, the size as [W, H] and
// cells as [x, y].
std::string FormatStatsJson(const MazeStats& stats);

}  // namespace analysis
