// The generators mazekit runs: each window's own build, from that program's logic library, and
// the classic generators of the classic library.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GrowingTree.h"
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

// What a build may be told besides its size; only growing-tree reads it.
struct BuildOptions {
    classic::GrowingTreePick pick;
};

struct Algorithm {
    const char* name;
    const char* character;  // one line on the mazes it makes
    int minSide;  // the sizes mazekit builds: the window's own, larger for prim, kruskal, depth
    int maxSide;
    bool warnsOnOddSize;  // the window warns about an odd size and builds all the same
    bool takesPick;       // --pick chooses how it grows
    // One build (for a window's algorithm: in a freshly started program), drawing from `random`.
    BuiltMaze (*build)(int width, int height, core::RandomSource& random,
                       const BuildOptions& options);
};

const std::vector<Algorithm>& Algorithms();
// The algorithm of that name, or nullptr.
const Algorithm* FindAlgorithm(std::string_view name);

// One line per algorithm, its name and its character, for the help.
std::string AlgorithmList();

// The options of a build from the --pick value given, if any; fails with a
// message for a value that is not a pick, or a pick given to an algorithm
// that does not take one.
BuildOptions ReadBuildOptions(const Algorithm& algorithm, const std::optional<std::string>& pick);

}  // namespace mazekit
