// The longest shortest path of a maze: the two cells farthest apart and how far.
#pragma once

#include "Maze.h"
#include "PathSearch.h"

namespace analysis {

// Up to this many cells (50 x 50) a maze with loops gets its exact longest
// path, by a sweep from every cell: about 0.1 s at the limit, growing with the
// square of the cells (2 s at 100 x 100; bench_analysis measures it). A larger
// one gets the two-sweep value, which is a lower bound there.
inline constexpr int kExactLongestPathCells = 2500;

struct LongestPath {
    int length = 0;      // cells on the path, both ends counted (steps + 1); 0 for no cells
    core::CellPos from;  // the end first in row order
    core::CellPos to;
    bool exact = true;  // false: a lower bound, from a large maze with loops
};

// The largest shortest-path distance between two cells of one part of the
// width x height area, with its two ends. A part without loops gets it by two
// breadth-first sweeps (from any cell to the farthest one, from there to the
// farthest again), which is exact on a tree. A part with loops gets a sweep from
// every cell while the maze has at most `exactCellLimit` cells; above that the
// two-sweep value and `exact` false. Parts are taken in row order of their
// first cell, and a later part must be strictly longer to win.
LongestPath FindLongestPath(const core::Maze& grid, int width, int height,
                            int exactCellLimit = kExactLongestPathCells);

}  // namespace analysis
