// Kruskal exactly as first written: the quadratic exchange sort and one full
// path search per wall examined. The reference the generator must agree with.
#pragma once

#include <vector>

#include "KruskalGenerator.h"

namespace reference {

// for i = 0..C - 1, for j = i..C - 1: exchange i and j when keys[j] <= keys[i].
void ExchangeSortWalls(std::vector<double>& keys, std::vector<mazeloom::WallEntry>& walls);

// The whole build with ExchangeSortWalls and CellsConnected; the walls it
// opened, in order, go to `opened` when given.
void LiteralKruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                                std::vector<mazeloom::WallEntry>* opened = nullptr);

}  // namespace reference
