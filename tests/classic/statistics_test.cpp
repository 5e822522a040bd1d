// What the mazes look like in bulk: Wilson and Aldous-Broder give every spanning tree of a small
// grid equally often (and the test tells a biased generator apart), and each algorithm leaves
// the share of dead ends its kind is known for.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "ClassicGenerators.h"
#include "DepthFirstBuild.h"
#include "EllerGenerator.h"
#include "KruskalGenerator.h"
#include "MazeChecks.h"
#include "PrimGenerator.h"
#include "RowFile.h"

using classic_test::GeneratorNamed;

namespace {

// ---- uniformity on the 3 x 2 grid ----

constexpr int kTreeWidth = 3, kTreeHeight = 2;
constexpr int kBuildsPerTree = 1000;
// The chi-square bound for 14 degrees of freedom at the 0.1 % level: a
// generator that is uniform stays below it with probability 0.999.
constexpr double kChiSquareBound = 36.12;

// The seven inner walls of a 3 x 2 grid as bits, 1 for open: the west sides of
// columns 1 and 2 in both rows, then the north sides of row 1.
int OpenWalls(const core::Maze& grid) {
    int bits = 0, bit = 0;
    for (int y = 0; y < kTreeHeight; ++y)
        for (int x = 1; x < kTreeWidth; ++x)
            bits |= (grid(x, y).West == 0) << bit++;
    for (int x = 0; x < kTreeWidth; ++x)
        bits |= (grid(x, 1).North == 0) << bit++;
    return bits;
}

// Every spanning tree of the grid, as its open walls.
std::vector<int> SpanningTrees() {
    std::vector<int> trees;
    for (int bits = 0; bits < 128; ++bits) {
        core::Maze grid(kTreeWidth + 1, kTreeHeight + 1);
        int bit = 0;
        for (int y = 0; y < kTreeHeight; ++y)
            for (int x = 1; x < kTreeWidth; ++x)
                grid(x, y).West = (bits >> bit++ & 1) ? 0 : 1;
        for (int x = 0; x < kTreeWidth; ++x)
            grid(x, 1).North = (bits >> bit++ & 1) ? 0 : 1;
        if (testing_support::IsPerfectMaze(grid)) trees.push_back(bits);
    }
    return trees;
}

// Pearson's statistic of how often each spanning tree came out, against
// kBuildsPerTree each; a build that is no spanning tree fails the test.
double ChiSquare(const classic_test::Build& build, std::uint32_t seed) {
    const std::vector<int> trees = SpanningTrees();
    std::map<int, int> seen;
    core::MersenneSource source(seed);
    const int builds = kBuildsPerTree * static_cast<int>(trees.size());
    for (int i = 0; i < builds; ++i) {
        core::Maze grid;
        build(grid, kTreeWidth, kTreeHeight, source);
        ++seen[OpenWalls(grid)];
    }
    double chi = 0;
    for (int tree : trees) {
        const double off = seen[tree] - kBuildsPerTree;
        chi += off * off / kBuildsPerTree;
        seen.erase(tree);
    }
    EXPECT_TRUE(seen.empty()) << "a build that is not a spanning tree";
    return chi;
}

// ---- dead ends ----

struct Built {
    core::Maze grid;
    int width, height;
};

double DeadEndShare(const Built& maze) {
    int deadEnds = 0;
    for (int x = 0; x < maze.width; ++x)
        for (int y = 0; y < maze.height; ++y) {
            int ways = 0;
            for (int d = 0; d < 4; ++d)
                ways += core::CanStep(maze.grid, maze.width, maze.height, x, y, d);
            deadEnds += ways == 1;
        }
    return static_cast<double>(deadEnds) / (maze.width * maze.height);
}

Built Classic(const std::string& name, int side, core::RandomSource& random) {
    Built maze{{}, side, side};
    GeneratorNamed(name).build(maze.grid, side, side, random);
    return maze;
}

struct Texture {
    std::string name;
    double low, high;  // the share of dead ends expected; 0, 1 when only measured
    std::function<Built(int, core::RandomSource&)> build;
};

constexpr int kSide = 200;
// 8 / pi^2 (1 - 2 / pi): the share of dead ends in a uniform spanning tree of the grid.
constexpr double kUniformDeadEnds = 0.2945;

std::vector<Texture> Textures() {
    auto classic = [](const char* name) {
        return [name](int side, core::RandomSource& r) { return Classic(name, side, r); };
    };
    return {
        {"aldous-broder", kUniformDeadEnds - 0.01, kUniformDeadEnds + 0.01,
         classic("aldous-broder")},
        {"wilson", kUniformDeadEnds - 0.01, kUniformDeadEnds + 0.01, classic("wilson")},
        {"binary-tree", 0.24, 0.26, classic("binary-tree")},
        {"growing-tree newest", 0.08, 0.12, classic("growing-tree newest")},
        {"hunt-and-kill", 0.08, 0.12, classic("hunt-and-kill")},
        {"depth", 0.08, 0.12,
         [](int side, core::RandomSource& r) {
             auto state = std::make_unique<delvemaze::DelveState>();
             delvemaze::BuildMaze(*state, side, side, r);
             return Built{std::move(state->MazeGrid), side, side};
         }},
        {"sidewinder", 0, 1, classic("sidewinder")},
        {"growing-tree random", 0, 1, classic("growing-tree random")},
        {"growing-tree mixed:0.5", 0, 1, classic("growing-tree mixed:0.5")},
        {"recursive-division", 0, 1, classic("recursive-division")},
        {"eller-classic", 0, 1, classic("eller-classic")},
        {"prim", 0, 1,
         [](int side, core::RandomSource& r) {
             Built maze{{}, side, side};
             mazeloom::PrimGenerateMaze(maze.grid, side, side, r);
             return maze;
         }},
        {"kruskal", 0, 1,
         [](int side, core::RandomSource& r) {
             Built maze{{}, side, side};
             mazeloom::KruskalGenerateMaze(maze.grid, side, side, r);
             return maze;
         }},
        // The modified Eller of rowmaze builds 50 a side at most.
        {"eller (50 x 50, 16 builds)", 0, 1,
         [](int, core::RandomSource& r) {
             auto state = std::make_unique<rowmaze::EllerState>();
             rowmaze::BuildEllerMaze(*state, 50, 50, r);
             return Built{rowmaze::SaveGrid(*state), 50, 50};
         }},
    };
}

}  // namespace

TEST(ClassicStatistics, WilsonAndAldousBroderGiveEverySpanningTreeEquallyOften) {
    ASSERT_EQ(SpanningTrees().size(), 15u);
    for (const char* name : {"wilson", "aldous-broder"}) {
        const double chi = ChiSquare(GeneratorNamed(name).build, 11u);
        std::printf("chi-square %-20s %8.2f (bound %.2f)\n", name, chi, kChiSquareBound);
        EXPECT_LT(chi, kChiSquareBound) << name;
    }
}

TEST(ClassicStatistics, TheUniformityTestRejectsBiasedGenerators) {
    // A depth-first walk and the binary tree each favour some trees.
    for (const char* name : {"growing-tree newest", "hunt-and-kill", "binary-tree"}) {
        const double chi = ChiSquare(GeneratorNamed(name).build, 11u);
        std::printf("chi-square %-20s %8.2f (bound %.2f)\n", name, chi, kChiSquareBound);
        EXPECT_GT(chi, kChiSquareBound) << name;
    }
}

TEST(ClassicStatistics, EachAlgorithmLeavesTheShareOfDeadEndsOfItsKind) {
    for (const Texture& texture : Textures()) {
        core::MersenneSource source(5u);
        const bool small = texture.name.starts_with("eller (");
        double share = 0;
        const int builds = small ? 16 : 1;
        for (int i = 0; i < builds; ++i)
            share += DeadEndShare(texture.build(kSide, source)) / builds;
        std::printf("dead ends %-26s %.4f\n", texture.name.c_str(), share);
        EXPECT_GE(share, texture.low) << texture.name;
        EXPECT_LE(share, texture.high) << texture.name;
    }
}
