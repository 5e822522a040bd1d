// How hard a maze is to solve between its entrance and its exit, as one figure, and the
// bands print and generate pick mazes by.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "CellPos.h"
#include "Mask.h"
#include "Maze.h"

namespace analysis {

struct Difficulty {
    int pathCells = 0;     // cells on the solution, both ends counted
    int longestCells = 0;  // cells on the maze's longest shortest path (FindLongestPath)
    int forks = 0;         // cells of the solution with three or four open sides
    // floor(100 x pathCells / longestCells): how much of the longest way through the maze
    // the solution takes, 0..100. A solution close to the longest way leads past most of the
    // maze's branches; a short one cuts across. Measured against the maze itself, the figure
    // ranks the mazes of one algorithm and size alike at any size, which is how they are picked.
    int figure = 0;
};

// Measures the solution `path` (entrance first) of the maze in the first width x height cells,
// built on `mask` (empty: the whole rectangle).
Difficulty MeasureDifficulty(const core::Maze& grid, int width, int height,
                             const std::vector<core::CellPos>& path, const core::Mask& mask = {});

// The bands: easy up to kMediumFrom - 1, medium from kMediumFrom up to kHardFrom - 1, hard
// from kHardFrom.
enum class DifficultyBand { Easy, Medium, Hard };
inline constexpr int kMediumFrom = 55;
inline constexpr int kHardFrom = 70;

DifficultyBand BandOf(int figure);
// "easy", "medium", "hard", and back; nothing for another name.
std::string_view BandName(DifficultyBand band);
std::optional<DifficultyBand> FindBand(std::string_view name);

}  // namespace analysis
