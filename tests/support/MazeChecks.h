// Invariants of a finished maze, for property tests over many seeds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Maze.h"

namespace testing_support {

// Open sides between two cells of the W x H area.
int OpenInnerWalls(const core::Maze& grid, int width, int height);
// Cells reachable from (0, 0) through open sides, never leaving the area.
int ReachableCells(const core::Maze& grid, int width, int height);
// A perfect maze: W x H - 1 inner walls open, every cell joined, all four outer
// sides closed and both flags of every border cell 1.
::testing::AssertionResult IsPerfectMaze(const core::Maze& grid, int width, int height);
inline ::testing::AssertionResult IsPerfectMaze(const core::Maze& grid) {
    return IsPerfectMaze(grid, grid.Width(), grid.Height());
}

// North and West of every cell of the W x H area, row by row, as "n/w ", to compare flags
// as read.
std::string Flags(const core::Maze& grid);

}  // namespace testing_support
