// The generators mazekit runs: each one is the build its program's window runs, from that
// program's own logic library.
#pragma once

#include <string_view>
#include <vector>

#include "Maze.h"
#include "RandomSource.h"

namespace mazekit {

// A built maze as the program's SAVE stores it: the file holds the first
// `width` x `height` cells of `grid`.
struct BuiltMaze {
    core::Maze grid;
    int width = 0;
    int height = 0;
};

struct Algorithm {
    const char* name;
    int minSide;  // the sizes mazekit builds: the window's own, larger for prim and kruskal
    int maxSide;
    bool warnsOnOddSize;  // the window warns about an odd size and builds all the same
    // One build in a freshly started program, drawing from `random`.
    BuiltMaze (*build)(int width, int height, core::RandomSource& random);
};

const std::vector<Algorithm>& Algorithms();
// The algorithm of that name, or nullptr.
const Algorithm* FindAlgorithm(std::string_view name);

}  // namespace mazekit
