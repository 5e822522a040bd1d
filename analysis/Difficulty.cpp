/*
 * Rates a solution against its maze. MeasureDifficulty sets the solution's cell count, the longest
 * shortest path from FindLongestPath and the forks along the solution, then the figure. BandOf
 * maps a figure to a band, and BandName and FindBand turn bands into names and back.
 */
#include "Difficulty.h"

#include "LongestPath.h"
#include "Passages.h"

namespace analysis {

Difficulty MeasureDifficulty(const core::Maze& grid, int width, int height,
                             const std::vector<core::CellPos>& path, const core::Mask& mask) {
    Difficulty difficulty;
    difficulty.pathCells = static_cast<int>(path.size());
    difficulty.longestCells = FindLongestPath(grid, width, height, mask).length;
    // With no path or no longest path, forks and figure stay 0, and the division below never sees
    // a zero.
    if (path.empty() || difficulty.longestCells == 0) return difficulty;
    const Passages passages(grid, width, height);
    for (const core::CellPos cell : path)
        if (passages.Ways(passages.Index(cell)) >= 3) ++difficulty.forks;
    // 100LL keeps the product in 64 bits. For example, 30 solution cells of a 50-cell longest path
    // give 60, which is Medium (55 to 69).
    difficulty.figure = static_cast<int>(100LL * difficulty.pathCells / difficulty.longestCells);
    return difficulty;
}

DifficultyBand BandOf(int figure) {
    if (figure < kMediumFrom) return DifficultyBand::Easy;
    if (figure < kHardFrom) return DifficultyBand::Medium;
    return DifficultyBand::Hard;
}

std::string_view BandName(DifficultyBand band) {
    switch (band) {
        case DifficultyBand::Easy:
            return "easy";
        case DifficultyBand::Medium:
            return "medium";
        case DifficultyBand::Hard:
            return "hard";
    }
    return {};
}

std::optional<DifficultyBand> FindBand(std::string_view name) {
    for (DifficultyBand band : {DifficultyBand::Easy, DifficultyBand::Medium, DifficultyBand::Hard})
        if (BandName(band) == name) return band;
    return std::nullopt;
}

}  // namespace analysis
