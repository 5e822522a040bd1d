// The classic generators: perfect mazes at every size, seeds and replayed draws, pinned draw
// orders.
#include <gtest/gtest.h>

#include <string>

#include "BinaryTree.h"
#include "ClassicGenerators.h"
#include "EllerClassic.h"
#include "MazeChecks.h"
#include "MazeDrawing.h"
#include "RecursiveDivision.h"
#include "Sidewinder.h"

using classic_test::Generators;
using core::SequenceSource;
using testing_support::DrawGrid;
using testing_support::ParseDrawing;

namespace {

std::string Describe(const std::string& name, int w, int h, std::uint32_t seed) {
    return name + " " + std::to_string(w) + " x " + std::to_string(h) + " seed " +
           std::to_string(seed);
}

// The draws that make Random(n) give each k in turn.
SequenceSource Picks(std::initializer_list<std::pair<int, int>> picks) {
    std::vector<std::uint32_t> values;
    for (auto [k, n] : picks)
        values.push_back(SequenceSource::ForInt(k, n));
    return SequenceSource(values);
}

}  // namespace

TEST(ClassicGenerators, EveryBuildIsAPerfectMaze) {
    struct Case {
        int w, h, seeds;
    };
    const Case cases[] = {{1, 1, 3},  {1, 17, 5},   {23, 1, 5},  {2, 2, 40},  {3, 2, 40},
                          {2, 5, 20}, {10, 10, 20}, {37, 11, 5}, {64, 64, 2}, {150, 7, 1}};
    for (const auto& generator : Generators())
        for (const Case& c : cases)
            for (int seed = 1; seed <= c.seeds; ++seed) {
                core::MersenneSource source(static_cast<std::uint32_t>(seed));
                core::Maze grid;
                generator.build(grid, c.w, c.h, source);
                EXPECT_EQ(grid.Columns(), c.w + 1);
                EXPECT_EQ(grid.Rows(), c.h + 1);
                EXPECT_TRUE(testing_support::IsPerfectMaze(grid, c.w, c.h))
                    << Describe(generator.name, c.w, c.h, static_cast<std::uint32_t>(seed));
            }
}

TEST(ClassicGenerators, SizesBelowOneGiveAClosedGridAndDrawNothing) {
    for (const auto& generator : Generators()) {
        SequenceSource none({});
        core::Maze grid;
        generator.build(grid, 0, 4, none);
        EXPECT_EQ(grid, core::Maze(1, 5)) << generator.name;
        generator.build(grid, 3, -2, none);
        EXPECT_EQ(grid, core::Maze(4, 1)) << generator.name;
    }
}

TEST(ClassicGenerators, ASeedGivesOneMazeAndRecordedDrawsReplayIt) {
    for (const auto& generator : Generators())
        for (auto [w, h] : {std::pair{1, 1}, {1, 9}, {30, 20}}) {
            classic_test::RecordingSource recording(7u);
            core::Maze seeded, again, replayed;
            generator.build(seeded, w, h, recording);
            core::MersenneSource seven(7u);
            generator.build(again, w, h, seven);
            EXPECT_EQ(again, seeded) << generator.name;

            SequenceSource replay(recording.drawn);
            generator.build(replayed, w, h, replay);
            EXPECT_EQ(replayed, seeded) << generator.name;
            EXPECT_EQ(replay.Remaining(), 0u) << generator.name;  // the same draws, no more

            core::MersenneSource eight(8u);
            core::Maze other;
            generator.build(other, w, h, eight);
            if (w > 1 && h > 1) {  // a maze one cell wide or high is one corridor
                EXPECT_NE(other, seeded) << generator.name << " " << w << " x " << h;
            }
        }
}

TEST(ClassicGenerators, BinaryTreeOpensNorthOnZeroAndEastOnOne) {
    // Row 1: (0, 1) north, (1, 1) east; row 2: (0, 2) east, (1, 2) north.
    SequenceSource draws = Picks({{0, 2}, {1, 2}, {1, 2}, {0, 2}});
    core::Maze grid;
    classic::BinaryTree(grid, 3, 3, draws);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(DrawGrid(grid), (std::vector<std::string>{
                                  "+--+--+--+",
                                  "|        |",
                                  "+  +--+  +",
                                  "|  |     |",
                                  "+--+  +  +",
                                  "|     |  |",
                                  "+--+--+--+",
                              }));
}

TEST(ClassicGenerators, SidewinderClosesRunsOnOneAndOpensTheirPickedCell) {
    // Row 1: cell 0 closes its run and opens (0 of 1); cell 1 goes on east; cell 2
    // closes the run 1..2 and opens its second cell; cell 3, the last, closes
    // without a draw and opens (0 of 1). Row 2: one run of four opens at cell 0.
    SequenceSource draws =
        Picks({{1, 2}, {0, 1}, {0, 2}, {1, 2}, {1, 2}, {0, 1}, {0, 2}, {0, 2}, {0, 2}, {0, 4}});
    core::Maze grid;
    classic::Sidewinder(grid, 4, 3, draws);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(DrawGrid(grid), (std::vector<std::string>{
                                  "+--+--+--+--+",
                                  "|           |",
                                  "+  +--+  +  +",
                                  "|  |     |  |",
                                  "+  +--+--+--+",
                                  "|           |",
                                  "+--+--+--+--+",
                              }));
}

TEST(ClassicGenerators, RecursiveDivisionCutsTheUpperAndLeftPartFirst) {
    // 4 x 3, wider than tall: a vertical wall east of column 1 (k = 1 of 3),
    // opening at row 2. The left part, 2 x 3, is taller: a wall below row 0
    // (k = 0 of 2), opening at column 1; its upper part, one row, stays open, its
    // lower part, 2 x 2, is square: 1 (vertical), east of column 0, opening at
    // row 1. The right part: below row 1 (k = 1 of 2), opening at column 2; its
    // upper part, square: 0 (horizontal), below row 0, opening at column 3.
    SequenceSource draws = Picks({{1, 3},
                                  {2, 3},
                                  {0, 2},
                                  {1, 2},
                                  {1, 2},
                                  {0, 1},
                                  {0, 2},
                                  {1, 2},
                                  {0, 2},
                                  {0, 2},
                                  {0, 1},
                                  {1, 2}});
    core::Maze grid;
    classic::RecursiveDivision(grid, 4, 3, draws);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(DrawGrid(grid), (std::vector<std::string>{
                                  "+--+--+--+--+",
                                  "|     |     |",
                                  "+--+  +--+  +",
                                  "|     |     |",
                                  "+  +  +  +--+",
                                  "|  |        |",
                                  "+--+--+--+--+",
                              }));
}

TEST(ClassicGenerators, EllerClassicJoinsOpensDownAndGivesClosedSetsOneOpening) {
    // Row 0 of 4 x 2: joins 0-1 (1), not 1-2 (0), joins 2-3 (1). Down: 0, 0, 0, 1,
    // so the set {2, 3} opened at 3 and the set {0, 1} draws 1 of 2 and opens at 1.
    // The last row draws nothing and opens every wall between different sets.
    SequenceSource draws = Picks({{1, 2}, {0, 2}, {1, 2}, {0, 2}, {0, 2}, {0, 2}, {1, 2}, {1, 2}});
    core::Maze grid;
    classic::EllerClassic(grid, 4, 2, draws);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(DrawGrid(grid), (std::vector<std::string>{
                                  "+--+--+--+--+",
                                  "|     |     |",
                                  "+--+  +--+  +",
                                  "|           |",
                                  "+--+--+--+--+",
                              }));
}
