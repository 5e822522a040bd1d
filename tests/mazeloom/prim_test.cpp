// Prim: the frontier set, the maze a fixed draw sequence gives, draw counts, stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "MazeChecks.h"
#include "MazeDrawing.h"
#include "PrimGenerator.h"

using core::SequenceSource;
using testing_support::DrawGrid;
using testing_support::ParseDrawing;

namespace {

// Raw draws from a seeded engine, exactly `count` of them.
std::vector<std::uint32_t> Draws(std::size_t count, std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::vector<std::uint32_t> values(count);
    for (auto& value : values)
        value = static_cast<std::uint32_t>(engine());
    return values;
}

std::size_t PrimDraws(int w, int h) {
    return 2 + 2 * static_cast<std::size_t>(w * h - 1);
}

}  // namespace

TEST(PrimGenerator, FixedDrawsGiveThisMaze) {
    // Start (0, 0); the maze runs down column 0, then fills column 1 from (1, 1)
    // down, until the frontier is (0, 5) and (1, 0). The first of those in
    // column order, (0, 5), is drawn with k = 1 and joins east to (1, 5) (east
    // comes before north); (1, 0) comes last and joins south (west is drawn
    // second of its two).
    auto I = SequenceSource::ForInt;
    SequenceSource draws({I(0, 2), I(0, 6),                    // start cell, x first
                          I(0, 2), I(0, 1), I(0, 3), I(0, 1),  // (0, 1), (0, 2)
                          I(0, 4), I(0, 1), I(0, 5), I(0, 1),  // (0, 3), (0, 4)
                          I(2, 6), I(0, 1), I(2, 5), I(0, 2),  // (1, 1) west, (1, 2) north
                          I(2, 4), I(1, 2), I(2, 3), I(0, 2),  // (1, 3) west, (1, 4) north
                          I(2, 3), I(0, 1), I(0, 2), I(0, 2),  // (1, 5) north, (0, 5) east
                          I(0, 1), I(1, 2)});                  // (1, 0) south
    std::vector<core::Maze> steps;
    core::Maze grid;
    EXPECT_TRUE(mazeloom::PrimGenerateMaze(grid, 2, 6, draws, [&](const mazeloom::WallEntry&) {
        steps.push_back(grid);
        return true;
    }));
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(DrawGrid(grid), (std::vector<std::string>{
                                  "+--+--+",
                                  "|  |  |",
                                  "+  +  +",
                                  "|     |",
                                  "+  +  +",
                                  "|  |  |",
                                  "+  +--+",
                                  "|     |",
                                  "+  +  +",
                                  "|  |  |",
                                  "+--+  +",
                                  "|     |",
                                  "+--+--+",
                              }));
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[8](1, 5).West, 1);  // frontier (0, 5) and (1, 0) before step 10
    EXPECT_EQ(steps[9](1, 5).West, 0);  // k = 1 took (0, 5)
    EXPECT_EQ(steps[9](1, 1).North, 1);
}

TEST(PrimGenerator, DrawsTwoForTheStartAndTwoPerStep) {
    for (auto [w, h] : {std::pair{10, 10}, {13, 7}, {1, 1}, {1, 9}}) {
        const std::size_t needed = PrimDraws(w, h);
        core::Maze grid;
        SequenceSource exact(Draws(needed, 7));
        EXPECT_TRUE(mazeloom::PrimGenerateMaze(grid, w, h, exact)) << w << " x " << h;
        EXPECT_EQ(exact.Remaining(), 0u) << w << " x " << h;
        EXPECT_TRUE(testing_support::IsPerfectMaze(grid)) << w << " x " << h;

        SequenceSource tooFew(Draws(needed - 1, 7));
        EXPECT_THROW(mazeloom::PrimGenerateMaze(grid, w, h, tooFew), core::DrawsExhausted);
    }
}

TEST(PrimGenerator, SteppedBuildIsThePlainBuildAndCanBeStopped) {
    core::Maze plain, stepped, stopped;
    SequenceSource a(Draws(PrimDraws(12, 9), 3)), b(Draws(PrimDraws(12, 9), 3)),
        c(Draws(PrimDraws(12, 9), 3));
    mazeloom::PrimGenerateMaze(plain, 12, 9, a);

    int calls = 0;
    mazeloom::PrimGenerateMaze(stepped, 12, 9, b, [&](const mazeloom::WallEntry&) {
        EXPECT_EQ(testing_support::OpenInnerWalls(stepped, 12, 9), ++calls);
        return true;
    });
    EXPECT_EQ(stepped, plain);
    EXPECT_EQ(calls, 12 * 9 - 1);

    calls = 0;
    EXPECT_FALSE(mazeloom::PrimGenerateMaze(
        stopped, 12, 9, c, [&](const mazeloom::WallEntry&) { return ++calls < 40; }));
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(testing_support::OpenInnerWalls(stopped, 12, 9), 40);
    EXPECT_EQ(c.Used(), 2u + 2 * 40);
}

TEST(PrimGenerator, RebuildsFromScratchAndSeedsOncePerBuild) {
    struct CountingSource : core::MersenneSource {
        CountingSource() : core::MersenneSource(5u) {}
        void Randomize() override { ++seeded; }
        int seeded = 0;
    } source;
    core::Maze grid(31, 31, {0, 0});  // an earlier, larger grid with everything open
    mazeloom::PrimGenerateMaze(grid, 10, 10, source);
    EXPECT_EQ(source.seeded, 1);
    EXPECT_EQ(grid.Columns(), 11);
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_TRUE(testing_support::IsPerfectMaze(grid));
}
