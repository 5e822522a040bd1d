// The two cells on a maze's outer edge that lie farthest apart by the maze's ways.
#pragma once

#include "CellPos.h"
#include "Mask.h"
#include "Maze.h"

namespace analysis {

struct EdgeEnds {
    core::CellPos entrance;  // the one first in row order
    core::CellPos exit;
    int length = 0;  // cells on a shortest path between them, both counted
};

// Exact: a breadth-first sweep from every cell of the outer ring (row order),
// keeping the first pair found with the largest distance. Costs (2W + 2H) x W x H
// steps, fine for the sizes a printed page holds. Both ends are (0, 0) with
// length 1 when no two edge cells are joined.
EdgeEnds FarthestEdgeEnds(const core::Maze& grid, int width, int height);

// The same on a maze built on `mask` (W x H; empty: the whole rectangle, as above): the
// sweeps start from the mask's edge cells (core::Mask::OnEdge: a side on the border or on an
// outside cell), in row order. Both ends are the first inside cell, length 1, when no two
// edge cells are joined.
EdgeEnds FarthestEdgeEnds(const core::Maze& grid, int width, int height, const core::Mask& mask);

}  // namespace analysis
