/*
 * Builds the shared table of test mazes and the helpers that run solvers on them. Mazes goes
 * through every generator variant of the registry at three sizes and three seeds. It braids each
 * maze from the same random source that built it and labels it with size, seed and braid. Corners
 * and Solve turn a maze into a task and run one registry solver on it with a freshly seeded
 * source. IsValidPath checks a returned path on its own terms, whatever solver made it.
 */
#include "SolverCases.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Braid.h"

namespace solver_test {

std::vector<MazeCase> Mazes(double braid) {
    std::vector<MazeCase> cases;
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants()) {
        const registry::Generator& generator = *variant.generator;
        const int low = generator.minSide;
        // The three sizes are the generator's smallest side, one 5 wider and 2 taller, and one at
        // least 20 x 16; with minSide 2 that gives 2 x 2, 7 x 4 and 20 x 16.
        for (auto [w, h] :
             {std::pair{low, low}, {low + 5, low + 2}, {std::max(low, 20), std::max(low, 16)}}) {
            // The depth-first window carves even sizes only.
            if (generator.warnsOnOddSize) {
                // Rounds each side down to even, so 7 x 4 becomes 6 x 4.
                w -= w % 2;
                h -= h % 2;
            }
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                // One source serves both the build and the braid, so the braid's draws follow the
                // build's and each case is fixed by its seed alone.
                core::MersenneSource random(seed);
                registry::BuiltMaze maze = generator.build(w, h, random, variant.options);
                analysis::Braid(maze.grid, maze.width, maze.height, braid, random);
                char size[64];
                // %g prints 0.5 as 0.5 and 1.0 as 1, so a suffix reads like " 6 x 4 seed 2 braid
                // 1".
                std::snprintf(size, sizeof size, " %d x %d seed %u braid %g", w, h, seed, braid);
                cases.push_back({variant.label + size, std::move(maze)});
            }
        }
    }
    return cases;
}

solvers::Task Corners(const registry::BuiltMaze& maze) {
    // In a 1 x 1 maze the start and the goal are the same cell.
    return {maze.grid, maze.width, maze.height, {0, 0}, {maze.width - 1, maze.height - 1}};
}

solvers::Solution Solve(const registry::SolverVariant& variant, const solvers::Task& task,
                        std::uint32_t seed, const core::StepFunction* observer) {
    // A fresh source on each call means two calls with the same seed draw the same numbers, which
    // lets tests compare a run with an observer against one without.
    core::MersenneSource random(seed);
    return variant.solver->solve(task, variant.options, random, observer);
}

::testing::AssertionResult IsValidPath(const solvers::Task& task,
                                       const std::vector<core::CellPos>& path) {
    if (path.empty()) return ::testing::AssertionFailure() << "no path";
    if (path.front() != task.start || path.back() != task.goal)
        return ::testing::AssertionFailure() << "the path does not run from start to goal";
    // Keyed by coordinates, so a cell repeated anywhere in the path fails, not just a cell
    // repeated back to back.
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const core::CellPos cell = path[i];
        if (!seen.insert({cell.x, cell.y}).second)
            return ::testing::AssertionFailure() << "cell " << cell.x << "," << cell.y << " twice";
        if (i == 0) continue;
        const core::CellPos from = path[i - 1];
        // side stays -1 unless cell is one of the four neighbours of from, so a diagonal or longer
        // jump fails before CanStep is asked.
        int side = -1;
        for (int d = 0; d < 4; ++d)
            if (from.x + core::DirX[d] == cell.x && from.y + core::DirY[d] == cell.y) side = d;
        // CanStep is asked about the wall on side side of from, so a step between neighbours still
        // fails when that wall is closed.
        if (side < 0 || !core::CanStep(task.grid, task.width, task.height, from.x, from.y, side))
            return ::testing::AssertionFailure() << "no open side from " << from.x << "," << from.y
                                                 << " to " << cell.x << "," << cell.y;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace solver_test
