// The solvers' tests share: mazes of every generator, as built and braided; running a solver of
// the registry; what any path through a maze must be.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Generators.h"
#include "Solvers.h"

namespace solver_test {

struct MazeCase {
    std::string label;  // "wilson 12 x 9 seed 2 braid 0.5"
    registry::BuiltMaze maze;
};

// Every generator with each choice of its options, at a few sizes and seeds, each braided with
// probability `braid` from the same source (0: perfect mazes).
std::vector<MazeCase> Mazes(double braid);

// From the top-left to the bottom-right cell.
solvers::Task Corners(const registry::BuiltMaze& maze);

// One run of a solver of the registry, its draws (if any) from a source seeded with `seed`.
solvers::Solution Solve(const registry::SolverVariant& variant, const solvers::Task& task,
                        std::uint32_t seed = 1, const core::StepFunction* observer = nullptr);

// A path from the task's start to its goal, each step through an open side, no cell twice.
::testing::AssertionResult IsValidPath(const solvers::Task& task,
                                       const std::vector<core::CellPos>& path);

}  // namespace solver_test
