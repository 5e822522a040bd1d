// Mazes built from seeds as `mazekit generate --seed` builds them, with their entrance, exit,
// solution and difficulty, and picked by difficulty among consecutive seeds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Difficulty.h"
#include "Generators.h"

namespace mazekit {

// How each maze is built and where it is entered and left.
struct MazeRecipe {
    const registry::Generator* algorithm = nullptr;
    int width = 0;
    int height = 0;
    registry::BuildOptions options;  // the mask among them
    double braid = 0;
    // The ends: the two edge cells farthest apart (analysis::FarthestEdgeEnds), or else the
    // first and the last cell of the maze in row order (the corners without a mask).
    bool farthest = false;
};

struct PickedMaze {
    std::uint32_t seed = 0;
    registry::BuiltMaze built;
    core::CellPos entrance;
    core::CellPos exit;
    // The solution, entrance first: the one way of a perfect maze, the shortest of a braided one.
    std::vector<core::CellPos> path;
    analysis::Difficulty difficulty;
};

// The maze `mazekit generate ALGO W H --seed SEED` (with the recipe's options) builds, measured.
PickedMaze BuildFromSeed(const MazeRecipe& recipe, std::uint32_t seed);

// `count` mazes from seeds firstSeed, firstSeed + 1, ... (wrapping past 4294967295 to 0):
// without a band every one; with a band the first `count` whose figure falls in it among at
// most kMaxCandidates, or the command fails with how many of each band were built.
// `building(built, found)` is told before each build how many were built and found so far.
std::vector<PickedMaze> PickMazes(const MazeRecipe& recipe, std::uint32_t firstSeed, int count,
                                  std::optional<analysis::DifficultyBand> band,
                                  const std::function<void(int built, int found)>& building = {});

}  // namespace mazekit
