// Every build is a perfect maze, over many seeds and sizes, for both generators.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KruskalGenerator.h"
#include "MazeChecks.h"
#include "PrimGenerator.h"
#include "WaveTracing.h"

namespace {

using Generator = std::function<bool(core::Maze&, int, int, core::RandomSource&)>;

struct Algorithm {
    std::string name;
    Generator build;
};

// Both generators share one signature here, so each test runs the same checks over this table and
// tags every failure with the algorithm's name.
const Algorithm kAlgorithms[] = {
    {"Prim", [](core::Maze& g, int w, int h,
                core::RandomSource& r) { return mazeloom::PrimGenerateMaze(g, w, h, r); }},
    {"Kruskal", [](core::Maze& g, int w, int h,
                   core::RandomSource& r) { return mazeloom::KruskalGenerateMaze(g, w, h, r); }},
};

}  // namespace

TEST(Generators, EveryBuildIsAPerfectMazeThatSolves) {
    struct Size {
        int w, h, seeds;
    };
    // Sizes include a single column (1 x 12) and unequal sides (37 x 11); the seed count shrinks
    // as the grid grows, down to one 100 x 100 build.
    for (const Algorithm& algorithm : kAlgorithms)
        for (const Size& size : {Size{10, 10, 40}, Size{1, 12, 3}, Size{37, 11, 10},
                                 Size{50, 50, 3}, Size{100, 100, 1}})
            for (int seed = 1; seed <= size.seeds; ++seed) {
                core::MersenneSource source(static_cast<std::uint32_t>(seed));
                core::Maze grid;
                ASSERT_TRUE(algorithm.build(grid, size.w, size.h, source));
                const std::string what = algorithm.name + " " + std::to_string(size.w) + " x " +
                                         std::to_string(size.h) + " seed " + std::to_string(seed);
                EXPECT_TRUE(testing_support::IsPerfectMaze(grid, size.w, size.h)) << what;
                // A 1 x 1 grid is exempt: its start is its goal, and the solver answers that with
                // an empty path, so only grids of more than one cell must give a non-empty path.
                EXPECT_FALSE(
                    mazeloom::WaveTracePath(grid, {0, 0}, {size.w - 1, size.h - 1}).empty() &&
                    size.w * size.h > 1)
                    << what;
            }
}

TEST(Generators, TheSameSeedGivesTheSameMaze) {
    for (const Algorithm& algorithm : kAlgorithms) {
        core::Maze first, second;
        core::MersenneSource a(42u), b(42u);
        // Each build gets its own source, seeded alike, so equal grids show that a build depends
        // on nothing but its draws.
        algorithm.build(first, 30, 20, a);
        algorithm.build(second, 30, 20, b);
        EXPECT_EQ(first, second) << algorithm.name;
    }
}
