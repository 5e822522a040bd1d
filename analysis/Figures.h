// What a maze is made of: dead ends, junctions, straight and turning corridors, branch
// lengths and its longest path.
#pragma once

#include "LongestPath.h"
#include "Mask.h"
#include "Maze.h"

namespace analysis {

// Cells are told apart by their open sides (core::CanStep: nothing leads out of
// the area). Shares are of all cells, 0 for a maze without cells. On a mask the
// cells are the mask's: an outside cell is none of these and counts nowhere.
struct Figures {
    int cells = 0;
    int deadEnds = 0;    // one open side
    int straights = 0;   // two open sides facing each other
    int turns = 0;       // two open sides at a corner
    int junctions3 = 0;  // three open sides
    int junctions4 = 0;  // four open sides
    double deadEndShare = 0;
    double straightShare = 0;
    double turnShare = 0;
    double junctionShare = 0;  // cells with three or four open sides
    LongestPath longest;
    // Steps from a dead end along its corridor to the first junction, or to the
    // other dead end when the part is one corridor; averaged over the dead
    // ends, 0 without any.
    double averageDeadEndBranch = 0;
};

// `mask` is empty or width x height.
Figures Measure(const core::Maze& grid, int width, int height, const core::Mask& mask = {});

}  // namespace analysis
