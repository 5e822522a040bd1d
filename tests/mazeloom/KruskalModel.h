// Kruskal worked out a second way, to check the generator against: the sort
// order stated outright (ascending keys, equal keys with the higher list index
// first) and a union-find of the cells in place of one path search per wall.
#pragma once

#include <vector>

#include "KruskalGenerator.h"

namespace model {

// The order the exchange sort should give, by a comparison sort.
void OrderWalls(std::vector<double>& keys, std::vector<mazeloom::WallEntry>& walls);

// The whole build with OrderWalls and a union-find; the walls it opened, in
// order, go to `opened` when given.
void UnionFindKruskal(core::Maze& grid, int W, int H, core::RandomSource& random,
                      std::vector<mazeloom::WallEntry>* opened = nullptr);

}  // namespace model
