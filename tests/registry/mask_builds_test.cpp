// Builds on masks: every generator that takes a mask makes a perfect maze on the mask's cells
// and nothing outside them, a seed repeats it, a watched build is the same maze, a mask with every
// cell inside gives the rectangle's maze; the others refuse a mask; Wilson and Aldous-Broder
// give every spanning tree of a masked shape equally often.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generators.h"
#include "Mask.h"
#include "MaskedMazes.h"

namespace {

using testing_support::NamedMask;
using testing_support::ParseMask;

// At least 10 a side, the smallest the workbench builds; odd sides too.
const std::vector<NamedMask>& Masks() {
    static const std::vector<NamedMask> masks = {
        {"ring", ParseMask({"XXX......XXX", "X..........X", "...XXXXXX...", "..XXXXXXXX..",
                            "..XXXXXXXX..", "..XXXXXXXX..", "...XXXXXX...", "X..........X",
                            "XXX......XXX", "XXXXXXXXXXXX"})},
        {"L", ParseMask({"...XXXXXXX", "...XXXXXXX", "...XXXXXXX", "...XXXXXXX", "...XXXXXXX",
                         "...XXXXXXX", "...XXXXXXX", "..........", "..........", ".........."})},
        {"letter A", ParseMask({"XXXX...XXXX", "XXX.....XXX", "XXX..X..XXX", "XX...X...XX",
                                "XX..XXX..XX", "X.........X", "X.........X", "X..XXXXX..X",
                                "...XXXXX...", "..XXXXXXX..", "..XXXXXXX..", "XXXXXXXXXXX"})},
        {"holes",
         ParseMask({"..........", ".X...X..X.", "...X......", ".X....XX..", "....X.XX..",
                    "..X.......", "......X.X.", ".XX.X.....", ".XX...X.X.", ".........."})},
        {"one cell",
         ParseMask({"XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                    "XXXXXXXXXX", "XXXX.XXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"})},
        {"snake", ParseMask({".............", "XXXXXXXXXXXX.", ".............", ".XXXXXXXXXXXX",
                             ".............", "XXXXXXXXXXXX.", ".............", ".XXXXXXXXXXXX",
                             ".............", "XXXXXXXXXXXX.", "XXXXXXXXXXXX."})},
    };
    return masks;
}

// A perfect maze on the mask: every wall that touches an outside cell or the
// border closed (so an outside cell keeps both flags 1), inside cells - 1
// walls open between inside cells, and every inside cell reached from the first.
::testing::AssertionResult IsPerfectOnMask(const core::Maze& grid, const core::Mask& mask) {
    const int w = mask.Width(), h = mask.Height();
    if (grid.Width() < w || grid.Height() < h)
        return ::testing::AssertionFailure() << "grid smaller than the mask";
    long long open = 0;
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y) {
            const bool westJoins = y < h && mask.Contains(x - 1, y) && mask.Contains(x, y);
            const bool northJoins = x < w && mask.Contains(x, y - 1) && mask.Contains(x, y);
            if ((y < h && !westJoins && grid(x, y).West != 1) ||
                (x < w && !northJoins && grid(x, y).North != 1))
                return ::testing::AssertionFailure()
                       << "a wall of (" << x << ", " << y << ") that leaves the mask is open";
            open += (westJoins && grid(x, y).West != 1) + (northJoins && grid(x, y).North != 1);
        }
    if (open != mask.InsideCount() - 1)
        return ::testing::AssertionFailure()
               << open << " walls open, expected " << mask.InsideCount() - 1;
    std::vector<core::CellPos> todo{*mask.FirstInside()};
    core::Mask reached(w, h, false);
    reached.Set(todo.back().x, todo.back().y, true);
    long long count = 0;
    while (!todo.empty()) {
        const core::CellPos cell = todo.back();
        todo.pop_back();
        ++count;
        for (int d = 0; d < 4; ++d) {
            const int nx = cell.x + core::DirX[d], ny = cell.y + core::DirY[d];
            if (!core::CanStep(grid, w, h, cell.x, cell.y, d) || reached.Inside(nx, ny)) continue;
            reached.Set(nx, ny, true);
            todo.push_back({nx, ny});
        }
    }
    if (count != mask.InsideCount())
        return ::testing::AssertionFailure()
               << "only " << count << " of " << mask.InsideCount() << " cells joined";
    return ::testing::AssertionSuccess();
}

std::vector<registry::GeneratorVariant> VariantsTakingMask() {
    std::vector<registry::GeneratorVariant> variants = registry::GeneratorVariants();
    std::erase_if(variants, [](const auto& variant) { return !variant.generator->takesMask; });
    return variants;
}

// The wall flags of the maze's cells: what a maze file holds of it.
std::string Walls(const registry::BuiltMaze& maze) {
    std::string walls;
    for (int x = 0; x <= maze.width; ++x)
        for (int y = 0; y <= maze.height; ++y)
            walls += {static_cast<char>('0' + maze.grid(x, y).West),
                      static_cast<char>('0' + maze.grid(x, y).North)};
    return walls;
}

}  // namespace

TEST(MaskBuilds, EveryGeneratorThatTakesAMaskBuildsAPerfectMazeOnItAndASeedRepeatsIt) {
    const core::StepFunction watch = [](const core::Step&) { return true; };
    for (const registry::GeneratorVariant& variant : VariantsTakingMask())
        for (const NamedMask& shape : Masks())
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(variant.label + " on " + shape.name + ", seed " +
                             std::to_string(seed));
                registry::BuildOptions options = variant.options;
                options.mask = &shape.mask;
                core::MersenneSource source(seed), again(seed), watched(seed);
                // Asked for another size, the build is the mask's.
                const registry::BuiltMaze maze = variant.generator->build(30, 20, source, options);
                EXPECT_EQ(maze.width, shape.mask.Width());
                EXPECT_EQ(maze.height, shape.mask.Height());
                EXPECT_TRUE(IsPerfectOnMask(maze.grid, shape.mask));
                const std::string walls = Walls(maze);
                EXPECT_EQ(Walls(variant.generator->build(30, 20, again, options)), walls);
                EXPECT_EQ(Walls(variant.generator->buildWatched(30, 20, watched, options, watch)),
                          walls);
                EXPECT_EQ(watched.Next(), source.Next()) << "the watched build drew otherwise";
            }
}

TEST(MaskBuilds, AMaskWithEveryCellInsideGivesTheRectanglesMaze) {
    // Even sides: the depth-first build carves one cell less of an odd side without a mask.
    const core::Mask whole(12, 10);
    for (const registry::GeneratorVariant& variant : VariantsTakingMask())
        for (std::uint32_t seed : {4u, 5u}) {
            SCOPED_TRACE(variant.label + ", seed " + std::to_string(seed));
            registry::BuildOptions options = variant.options;
            options.mask = &whole;
            core::MersenneSource plain(seed), masked(seed);
            EXPECT_EQ(Walls(variant.generator->build(12, 10, masked, options)),
                      Walls(variant.generator->build(12, 10, plain, variant.options)));
            EXPECT_EQ(masked.Next(), plain.Next());
        }
}

TEST(MaskBuilds, OnlyTheGeneratorsThatNeedTheWholeRectangleRefuseAMask) {
    const std::vector<std::string> refusing = {"eller", "binary-tree", "sidewinder",
                                               "recursive-division", "eller-classic"};
    std::vector<std::string> taking;
    for (const registry::Generator* generator : registry::GeneratorsTakingMask())
        taking.push_back(generator->name);
    EXPECT_EQ(taking, (std::vector<std::string>{"prim", "kruskal", "depth", "aldous-broder",
                                                "wilson", "hunt-and-kill", "growing-tree"}));
    registry::BuildOptions masked;
    masked.mask = &Masks().front().mask;
    for (const registry::Generator& generator : registry::Generators()) {
        SCOPED_TRACE(generator.name);
        const bool refuses =
            std::find(refusing.begin(), refusing.end(), generator.name) != refusing.end();
        EXPECT_NE(generator.takesMask, refuses);
        if (!refuses) continue;
        // None builds the rectangle as if it had not been given the mask.
        core::MersenneSource source(1);
        const core::StepFunction watch = [](const core::Step&) { return true; };
        EXPECT_THROW(generator.build(12, 10, source, masked), std::invalid_argument);
        if (generator.buildWatched) {
            EXPECT_THROW(generator.buildWatched(12, 10, source, masked, watch),
                         std::invalid_argument);
        }
    }
}

TEST(MaskBuilds, AMaskInTwoPiecesOrNoneIsRefused) {
    const core::Mask apart =
        ParseMask({"...XXXXXXX", "...XXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                   "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXX...", "XXXXXXX...", "XXXXXXX..."});
    const core::Mask none(10, 10, false);
    for (const registry::Generator* generator : registry::GeneratorsTakingMask())
        for (const core::Mask* mask : {&apart, &none}) {
            registry::BuildOptions options;
            options.mask = mask;
            core::MersenneSource source(1);
            EXPECT_THROW(generator->build(10, 10, source, options), std::invalid_argument)
                << generator->name;
        }
}

namespace {

// ---- uniformity on a masked shape ----

// 13 cells around a hole, two corners cut: every spanning tree of its cells is a maze on it.
const std::vector<std::string> kTreeShape = {"....", ".X..", "...X", "X..."};
constexpr int kBuildsPerTree = 200;

// Kirchhoff's theorem: the number of spanning trees is the determinant of the
// Laplacian of the cells' adjacency with one row and column struck out.
// Bareiss's elimination keeps every step exact in integers.
long long SpanningTreeCount(const core::Mask& mask) {
    std::vector<core::CellPos> cells;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.Inside(x, y)) cells.push_back({x, y});
    const std::size_t n = cells.size() - 1;  // the first cell's row and column struck out
    std::vector<std::vector<long long>> m(n, std::vector<long long>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= n; ++j) {
            const core::CellPos a = cells[i + 1], b = cells[j];
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1) continue;
            ++m[i][i];
            if (j > 0) m[i][j - 1] = -1;
        }
    long long previous = 1, sign = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (m[k][k] == 0) {
            std::size_t pivot = k + 1;
            while (pivot < n && m[pivot][k] == 0)
                ++pivot;
            if (pivot == n) return 0;
            std::swap(m[k], m[pivot]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i)
            for (std::size_t j = k + 1; j < n; ++j)
                m[i][j] = (m[i][j] * m[k][k] - m[i][k] * m[k][j]) / previous;
        previous = m[k][k];
    }
    return n == 0 ? 1 : sign * m[n - 1][n - 1];
}

// The chi-square bound for 119 degrees of freedom (the shape's 120 trees) at
// the 0.1 % level: a uniform generator stays below it with probability 0.999.
constexpr double kChiSquareBound = 172.42;

// Pearson's statistic of how often each tree came out of kBuildsPerTree x trees
// builds on the shape; a build that is no spanning tree of it fails the test.
double ChiSquare(const char* name, const core::Mask& shape, long long trees) {
    const registry::Generator& generator = *registry::FindGenerator(name);
    registry::BuildOptions options;
    options.mask = &shape;
    core::MersenneSource source(29u);
    std::map<std::string, int> seen;
    for (long long i = 0; i < kBuildsPerTree * trees; ++i) {
        const registry::BuiltMaze maze = generator.build(4, 4, source, options);
        EXPECT_TRUE(IsPerfectOnMask(maze.grid, shape)) << name << " build " << i;
        ++seen[Walls(maze)];
    }
    EXPECT_LE(static_cast<long long>(seen.size()), trees) << name;
    double chi = 0;
    for (const auto& [walls, count] : seen)
        chi += (count - kBuildsPerTree) * (count - kBuildsPerTree) /
               static_cast<double>(kBuildsPerTree);
    // Trees that never came out count in full.
    chi += static_cast<double>(trees - static_cast<long long>(seen.size())) * kBuildsPerTree;
    std::printf("chi-square %-14s %8.2f over %lld trees, %lld builds (bound %.2f, %lld df)\n", name,
                chi, trees, kBuildsPerTree * trees, kChiSquareBound, trees - 1);
    return chi;
}

}  // namespace

TEST(MaskBuilds, WilsonAndAldousBroderGiveEverySpanningTreeOfAMaskedShapeEquallyOften) {
    const core::Mask shape = ParseMask(kTreeShape);
    const long long trees = SpanningTreeCount(shape);
    // The 2 x 2 square's four trees and a 3 x 3 grid's 192 check the count itself.
    ASSERT_EQ(SpanningTreeCount(ParseMask({"..", ".."})), 4);
    ASSERT_EQ(SpanningTreeCount(ParseMask({"...", "...", "..."})), 192);
    ASSERT_EQ(trees, 120);
    for (const char* name : {"wilson", "aldous-broder"})
        EXPECT_LT(ChiSquare(name, shape, trees), kChiSquareBound) << name;
    // The same count tells a biased walk apart on this shape.
    EXPECT_GT(ChiSquare("hunt-and-kill", shape, trees), kChiSquareBound);
}
