// The registry: every generator builds a perfect maze across its sizes, names and aliases are
// found, options read strictly, and the variants cover every sample value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DistanceMap.h"
#include "Generators.h"
#include "GrowingTreePick.h"
#include "MazeChecks.h"
#include "Solvers.h"

namespace {

// Sizes at the ends of a generator's range and between them, small enough to build quickly.
std::vector<std::pair<int, int>> SizesFor(const registry::Generator& generator) {
    // high is the generator's largest side, but never more than 40 above its smallest, so a build
    // stays quick; with minSide 2 and maxSide 1000 the sizes are (2, 2), (2, 42), (42, 2) and (5,
    // 10).
    const int low = generator.minSide, high = std::min(generator.maxSide, low + 40);
    return {{low, low}, {low, high}, {high, low}, {low + 3, low + 8}};
}

}  // namespace

TEST(Registry, EveryVariantBuildsAPerfectMazeOfTheSizeAskedForAndASeedRepeatsIt) {
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants())
        for (auto [w, h] : SizesFor(*variant.generator))
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(variant.label + " " + std::to_string(w) + " x " + std::to_string(h) +
                             " seed " + std::to_string(seed));
                // Two sources on one seed: source feeds the build under test, again feeds the
                // repeat at the end, which must give the same grid.
                core::MersenneSource source(seed), again(seed);
                const registry::BuiltMaze maze =
                    variant.generator->build(w, h, source, variant.options);
                EXPECT_EQ(maze.width, w);
                EXPECT_EQ(maze.height, h);
                // The grid keeps at least one column and one row beyond the maze, so cells at x =
                // w and y = h can carry the east and south border sides.
                EXPECT_GE(maze.grid.Columns(), w + 1);
                EXPECT_GE(maze.grid.Rows(), h + 1);
                // The depth-first window carves one cell less of an odd side, which leaves the
                // far corner apart; the registry says so for exactly those builds.
                const bool apart = registry::LeavesCellsApart(*variant.generator, w, h);
                // A build with a cell cut off cannot pass the perfect-maze check, so only the far
                // corner being unreachable from (0, 0) is checked for it.
                if (apart) {
                    EXPECT_EQ(analysis::DistancesFrom(maze.grid, w, h, {0, 0}).At({w - 1, h - 1}),
                              analysis::kUnreachable);
                } else {
                    EXPECT_TRUE(testing_support::IsPerfectMaze(maze.grid, w, h));
                }
                // The repeat compares whole grids, border cells included, not only the maze's
                // size.
                EXPECT_EQ(variant.generator->build(w, h, again, variant.options).grid, maze.grid);
            }
}

TEST(Registry, NamesAreUniqueAndFoundAndOptionsAreTheirGeneratorsOwn) {
    std::set<std::string> names;
    for (const registry::Generator& generator : registry::Generators()) {
        // insert reports false for a name already in the set, so a duplicate fails here.
        EXPECT_TRUE(names.insert(generator.name).second) << generator.name;
        EXPECT_EQ(registry::FindGenerator(generator.name), &generator);
        EXPECT_LE(generator.minSide, generator.maxSide) << generator.name;
        EXPECT_LE(generator.maxSide, registry::kMaxSide) << generator.name;
        for (const registry::GeneratorOption& option : generator.options) {
            EXPECT_EQ(registry::FindOption(generator, option.name), &option);
            for (const char* sample : option.samples) {
                // A fresh options value for each sample, so no sample passes on what an earlier
                // one set.
                registry::BuildOptions read;
                EXPECT_TRUE(option.read(sample, read)) << generator.name << " " << sample;
            }
            registry::BuildOptions untouched;
            // The empty string is refused by every generator option.
            EXPECT_FALSE(option.read("", untouched)) << generator.name << " " << option.name;
        }
    }
    EXPECT_EQ(registry::FindGenerator("maze"), nullptr);
    // Options belong to their generator: prim has no pick option, although growing-tree does.
    EXPECT_EQ(registry::FindOption(*registry::FindGenerator("prim"), "pick"), nullptr);
}

TEST(Registry, VariantsAreEachGeneratorOnceAndEachFurtherSampleOnce) {
    std::vector<std::string> labels;
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants())
        labels.push_back(variant.label);
    const registry::Generator& tree = *registry::FindGenerator("growing-tree");
    // One row per generator, plus one per sample beyond the first of each option; a generator with
    // one option of four samples gives 1 + 3 = 4 rows.
    std::size_t expected = 0;
    for (const registry::Generator& generator : registry::Generators()) {
        ++expected;
        for (const registry::GeneratorOption& option : generator.options)
            expected += option.samples.size() - 1;
    }
    EXPECT_EQ(labels.size(), expected);
    // A further sample's label is the generator's name, the option with two dashes and the sample.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "growing-tree --pick random"), labels.end());
    // The first sample is the default: the plain row builds with it.
    registry::BuildOptions first;
    ASSERT_TRUE(tree.options.front().read(tree.options.front().samples.front(), first));
    EXPECT_EQ(first.pick, registry::BuildOptions{}.pick);
}

TEST(Registry, GrowingTreePicksAreParsedStrictly) {
    using classic::GrowingTreePick;
    using Kind = GrowingTreePick::Kind;
    // Newest carries 1 and Random 0 as their second field; Mixed carries the fraction given, which
    // may start at the point, as ".5" does.
    EXPECT_EQ(registry::ParseGrowingTreePick("newest"), (GrowingTreePick{Kind::Newest, 1}));
    EXPECT_EQ(registry::ParseGrowingTreePick("random"), (GrowingTreePick{Kind::Random, 0}));
    EXPECT_EQ(registry::ParseGrowingTreePick("mixed:0.25"), (GrowingTreePick{Kind::Mixed, 0.25}));
    EXPECT_EQ(registry::ParseGrowingTreePick("mixed:1"), (GrowingTreePick{Kind::Mixed, 1}));
    EXPECT_EQ(registry::ParseGrowingTreePick("mixed:.5"), (GrowingTreePick{Kind::Mixed, 0.5}));
    // Refused: a capital letter, a missing or empty fraction, one outside 0 to 1, trailing
    // characters, an exponent, a lone point, two points and an unknown kind.
    for (const char* bad : {"", "Newest", "mixed", "mixed:", "mixed:1.5", "mixed:-0.1",
                            "mixed:0.5x", "mixed:1e-1", "mixed:.", "mixed:0..1", "oldest"})
        EXPECT_FALSE(registry::ParseGrowingTreePick(bad)) << bad;
}

TEST(Registry, SolverNamesAndAliasesAreUniqueAndFoundAndTheirOptionsReadStrictly) {
    std::set<std::string> names;
    for (const registry::Solver& solver : registry::Solvers()) {
        EXPECT_TRUE(names.insert(solver.name).second) << solver.name;
        EXPECT_EQ(registry::FindSolver(solver.name), &solver);
        // A solver's own name is not one of its aliases.
        EXPECT_EQ(registry::FindSolverAlias(solver.name), nullptr);
        for (const registry::SolverAlias& alias : solver.aliases) {
            // Aliases go into the same set as names, so an alias may clash neither with any
            // solver's name nor with another alias.
            EXPECT_TRUE(names.insert(alias.name).second) << alias.name;
            EXPECT_EQ(registry::FindSolver(alias.name), &solver);
            EXPECT_EQ(registry::FindSolverAlias(alias.name), &alias);
        }
        for (const registry::SolverOption& option : solver.options) {
            EXPECT_EQ(registry::FindOption(solver, option.name), &option);
            for (const char* sample : option.samples) {
                registry::SolveOptions read;
                EXPECT_TRUE(option.read(sample, read)) << solver.name << " " << sample;
            }
            registry::SolveOptions untouched;
            // The capitalized "Left" is refused by every solver option.
            EXPECT_FALSE(option.read("Left", untouched)) << solver.name << " " << option.name;
        }
    }
    // The old names of mazekit solve --method, and the default first.
    EXPECT_EQ(registry::FindSolver("recursive"), registry::FindSolver("depth-first"));
    EXPECT_EQ(registry::FindSolver("wave"), registry::FindSolver("breadth-first"));
    // The wave alias sets goalFirst, the recursive alias does not, though each finds its own
    // solver.
    EXPECT_TRUE(registry::FindSolverAlias("wave")->goalFirst);
    EXPECT_FALSE(registry::FindSolverAlias("recursive")->goalFirst);
    EXPECT_STREQ(registry::Solvers().front().name, "depth-first");
    EXPECT_EQ(registry::FindSolver("maze"), nullptr);

    std::vector<std::string> labels;
    for (const registry::SolverVariant& variant : registry::SolverVariants())
        labels.push_back(variant.label);
    // One row per solver and a single further sample, which the check below finds as the
    // wall-follower's right hand.
    EXPECT_EQ(labels.size(), registry::Solvers().size() + 1);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "wall-follower --hand right"), labels.end());
}
