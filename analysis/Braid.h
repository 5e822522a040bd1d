// Braiding: opening extra sides at dead ends, which turns a perfect maze into one with loops.
#pragma once

#include "Mask.h"
#include "Maze.h"
#include "RandomSource.h"

namespace analysis {

// Visits the cells of the width x height area in row order (y outer, x inner).
// For each cell that is a dead end at that moment (one open side), it draws
// Random() once; when the draw is below `p`, the cell gets one more open side,
// picked by one Random(n) among its candidates: the closed sides towards a
// neighbour in the area that is itself a dead end, or, when there is none,
// every closed side towards a neighbour in the area, each list in the order
// east, north, west, south (Random(1) is drawn too). So p = 1 leaves no dead end
// (except in a maze one cell wide, where a dead end may have no closed inner
// side; it stays), and a seed gives one braided maze. p <= 0 draws nothing and
// changes nothing. Outer sides are never opened. On a mask (W x H, or empty for
// none) only sides towards a mask cell are candidates, so no way leads outside it.
void Braid(core::Maze& grid, int width, int height, double p, core::RandomSource& random,
           const core::Mask& mask = {});

}  // namespace analysis
