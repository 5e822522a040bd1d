// Randomised Kruskal: walls opened in random key order unless their cells are already joined.
#pragma once

#include <vector>

#include "Maze.h"
#include "RandomSource.h"
#include "StepHook.h"

namespace mazeloom {

// The number of walls between two cells of a W x H maze: (W - 1) H + (H - 1) W.
int WallCount(int W, int H);

// Every wall between two cells: first the West walls, X = 1..W - 1 outer and
// Y = 0..H - 1 inner, then the North walls, X = 0..W - 1 outer, Y = 1..H - 1 inner.
std::vector<WallEntry> MakeWallList(int W, int H);

// The exchange sort of keys and walls (moved together): for i, for j >= i,
// exchange i and j when keys[j] <= keys[i]. Ascending keys; among equal keys
// the wall met last takes the place, so the higher list index comes first.
// C (C + 1) / 2 comparisons.
void SortWalls(std::vector<double>& keys, std::vector<WallEntry>& walls);

// Whether cells (X1, Y1) and (X2, Y2) are joined through open walls of the
// grid, asked of the path search: false for a cell and itself.
bool CellsConnected(const core::Maze& grid, int X1, int Y1, int X2, int Y2);

// Builds a perfect W x H maze in `grid` by randomised Kruskal. Its mazes have
// many short dead ends spread evenly, with no cell the maze grew from.
//
// The grid is resized to W + 1 by H + 1 with every wall closed, the source is
// seeded once (Randomize), C = WallCount(W, H) keys are drawn with Random()
// (key k for list index k), the list is sorted by SortWalls, and walls are
// opened in that order whenever their two cells are not joined yet, until
// W x H - 1 are open. The hook runs after every opened wall; when it answers
// false the build stops there. Returns true when the build ran to its end.
//
// Whether two cells are joined is asked of CellsConnected, one path search
// over the grid per wall examined.
bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook = {});

}  // namespace mazeloom
