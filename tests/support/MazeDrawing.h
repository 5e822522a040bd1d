// Small mazes written as pictures in tests, turned into wall grids.
//
//   "+--+--+"      W = (line length - 1) / 3, H = (lines - 1) / 2.
//   "|     |"      "--" under a "+" row is a north wall, "|" a west wall.
//   "+  +--+"      The last column and row give the east and south sides
//   "|     |"      (the West of column W and the North of row H); the other
//   "+--+--+"      flags of the border cells are 1.
#pragma once

#include <string>
#include <vector>

#include "Maze.h"

namespace testing_support {

core::Maze ParseDrawing(const std::vector<std::string>& lines);
std::vector<std::string> DrawGrid(const core::Maze& grid);

}  // namespace testing_support
