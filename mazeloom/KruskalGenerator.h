// Randomised Kruskal: walls opened in random key order unless their cells are already joined.
#pragma once

#include <cstdint>
#include <vector>

#include "Maze.h"
#include "RandomSource.h"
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
// equal keys the higher index first. One bucket pass on the keys' top bits and
// a sort of each small bucket: about O(C) for keys drawn at random.
std::vector<std::uint32_t> SortedWallOrder(const std::vector<std::uint32_t>& keys);

// Which cells are joined so far: a union-find over cell numbers with union by
// size and path halving.
class CellSets {
  public:
    explicit CellSets(std::size_t cells) : links_(cells, -1) {}
    // Joins the sets of a and b; false when they were one set already.
    bool Join(std::int32_t a, std::int32_t b);
    std::int32_t Find(std::int32_t cell);

  private:
    // A cell's parent, or minus the size of the set for the set's root: one
    // array, so that a look-up touches one place in memory.
    std::vector<std::int32_t> links_;
};

// Builds a perfect W x H maze in `grid` by randomised Kruskal. Its mazes have
// many short dead ends spread evenly, with no cell the maze grew from.
//
// The grid is resized to W + 1 by H + 1 with every wall closed, the source is
// seeded once (Randomize), C = WallCount(W, H) keys are drawn with Random()
// (key k for list index k), and walls are taken in SortedWallOrder and opened
// whenever their two cells are not joined yet, until W x H - 1 are open. The
// hook runs after every opened wall; when it answers false the build stops
// there. Returns true when the build ran to its end.
bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook = {});

}  // namespace mazeloom
