// What the mazes look like in bulk: Wilson and Aldous-Broder give every spanning tree of a small
// grid equally often (and the test tells a biased generator apart), and each algorithm leaves
// the share of dead ends its kind is known for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "ClassicGenerators.h"
#include "Generators.h"
#include "MazeChecks.h"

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

double DeadEndShare(const registry::BuiltMaze& maze) {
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

// The share of dead ends a generator's mazes are expected to have, and where
// the band comes from: a known value, or an independent measure (the mean and
// standard deviation over seeds 101..120 at the same size, each build measured
// apart from this test), the band at least five standard deviations each way.
struct Band {
    double low, high;
};

constexpr int kSide = 200;
// 8 / pi^2 (1 - 2 / pi): the share of dead ends in a uniform spanning tree of the grid.
constexpr double kUniformDeadEnds = 0.2945;

const std::map<std::string, Band> kDeadEndBands = {
    // Known values: a uniform spanning tree; a coin per cell leaves a quarter of
    // the cells dead ends; a depth-first walk about a tenth; the published
    // tables give sidewinder 27 %, Kruskal 30 % and Prim grown from random
    // frontier cells 36 %.
    {"aldous-broder", {kUniformDeadEnds - 0.01, kUniformDeadEnds + 0.01}},
    {"wilson", {kUniformDeadEnds - 0.01, kUniformDeadEnds + 0.01}},
    {"binary-tree", {0.24, 0.26}},
    {"depth", {0.08, 0.12}},
    {"growing-tree", {0.08, 0.12}},
    {"hunt-and-kill", {0.08, 0.12}},
    {"sidewinder", {0.265, 0.29}},
    {"kruskal", {0.295, 0.315}},
    {"prim", {0.35, 0.37}},
    // Measured: 0.2761 +- 0.0012, 0.1910 +- 0.0031, 0.2694 +- 0.0010, 0.2957 +-
    // 0.0010; rowmaze's Eller at its 50 x 50, 0.2432 +- 0.0056 a build.
    {"growing-tree --pick random", {0.27, 0.285}},
    {"growing-tree --pick mixed:0.5", {0.175, 0.205}},
    {"recursive-division", {0.26, 0.28}},
    {"eller-classic", {0.285, 0.305}},
    {"eller", {0.23, 0.26}},
};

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
    for (const char* name : {"growing-tree", "hunt-and-kill", "binary-tree"}) {
        const double chi = ChiSquare(GeneratorNamed(name).build, 11u);
        std::printf("chi-square %-20s %8.2f (bound %.2f)\n", name, chi, kChiSquareBound);
        EXPECT_GT(chi, kChiSquareBound) << name;
    }
}

TEST(ClassicStatistics, EachAlgorithmLeavesTheShareOfDeadEndsOfItsKind) {
    // Every generator of the registry with each of its sample options has its
    // band: one left out fails here. A generator that builds less than kSide a
    // side is measured over as many builds as make up the same area.
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants()) {
        const auto band = kDeadEndBands.find(variant.label);
        ASSERT_NE(band, kDeadEndBands.end()) << "no band for " << variant.label;
        const int side = std::min(kSide, variant.generator->maxSide);
        const int builds = (kSide / side) * (kSide / side);
        core::MersenneSource source(5u);
        double share = 0;
        for (int i = 0; i < builds; ++i)
            share += DeadEndShare(variant.generator->build(side, side, source, variant.options)) /
                     builds;
        std::printf("dead ends %-30s %.4f\n", variant.label.c_str(), share);
        EXPECT_GE(share, band->second.low) << variant.label;
        EXPECT_LE(share, band->second.high) << variant.label;
    }
}
