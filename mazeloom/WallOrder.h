// Kruskal's wall list: how many walls, which wall an index names, and the order of their keys.
#pragma once

#include <cstdint>
#include <vector>

#include "StepHook.h"

namespace mazeloom {

// The number of walls between two cells of a W x H maze: (W - 1) H + (H - 1) W.
int WallCount(int W, int H);

// The wall at `index` of the wall list: first the West walls, X = 1..W - 1
// outer and Y = 0..H - 1 inner, then the North walls, X = 0..W - 1 outer,
// Y = 1..H - 1 inner. Index in 0..WallCount(W, H) - 1.
WallEntry WallAt(int W, int H, std::uint32_t index);

// The list indices in the order an exchange sort of the keys leaves them (for
// i, for j >= i, exchange when keys[j] <= keys[i]): ascending keys, and among
// equal keys the higher index first. A radix sort: O(C) whatever the keys.
std::vector<std::uint32_t> SortedWallOrder(const std::vector<std::uint32_t>& keys);

}  // namespace mazeloom
