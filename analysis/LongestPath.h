// The longest shortest path of a maze: the two cells farthest apart and how far.
#pragma once

#include "CellPos.h"
#include "Mask.h"
#include "Maze.h"

namespace analysis {

struct LongestPath {
    int length = 0;      // cells on the path, both ends counted (steps + 1); 0 for no cells
    core::CellPos from;  // the end first in row order
    core::CellPos to;
    bool exact = true;  // always true; kept for the scripts that read it
    int sweeps = 0;     // the breadth-first sweeps it took, counting those that found the parts
};

// The largest shortest-path distance between two cells of one part of the
// width x height area, with its two ends. Parts are taken in row order of
// their first cell, each found by a sweep from that cell, and a later part
// must be strictly longer to win (a part of no more cells than the best path
// so far is passed over).
//
// A part without loops gets it by two breadth-first sweeps (from its first cell
// to the last cell reached, from there to the last cell reached again), exact
// on a tree, which give the ends.
//
// A part with loops gets Takes and Kosters' BoundingDiameters: every cell keeps
// a lower and an upper bound of its eccentricity (its greatest distance to
// another cell), and each sweep from a cell v of eccentricity e, at distance d
// from cell w, raises w's lower bound to max(d, e - d) and lowers its upper
// bound to e + d. The largest eccentricity swept is the diameter once no cell
// left has an upper bound above it. After the sweep from the part's first cell
// the next start is, by turns, the candidate with the largest upper bound and
// the one with the smallest lower bound, ties to the cell first in row
// order; a candidate is a cell not swept from that may still raise the
// largest eccentricity (upper bound above it) or lower the diameter's upper
// bound (lower bound under half of it), and whose eccentricity is not known
// exactly. The ends are those of the first sweep that reached the diameter:
// its start and the last cell it reached. Braided Kruskal mazes from 100 x 100
// to 2000 x 2000 take 7 to 53 sweeps (bench_analysis); the worst case is a
// sweep from every cell of the part, no more than the plain per-cell search.
//
// With a mask (empty, or width x height), only its cells are cells: the
// outside ones are neither parts nor ends, and cost no sweep.
LongestPath FindLongestPath(const core::Maze& grid, int width, int height,
                            const core::Mask& mask = {});

}  // namespace analysis
