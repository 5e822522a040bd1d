// Whole builds: perfect mazes over many seeds, and the file text SAVE stores.
#include <gtest/gtest.h>

#include <memory>

#include "DepthFirstBuild.h"
#include "MazeChecks.h"
#include "MazeFile.h"

using delvemaze::DelveState;

TEST(DepthFirstBuild, EvenSizesArePerfectMazesThatSurviveTheFile) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{8, 8}, {10, 8}, {8, 100}, {50, 50}, {64, 36}, {100, 100}};
    // One DelveState is reused across 120 builds, so each even-sized build must come out perfect
    // whatever the last one left behind.
    auto state = std::make_unique<DelveState>();  // one program, many builds
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " seed " << seed);
            core::MersenneSource random(seed);
            delvemaze::BuildMaze(*state, c.width, c.height, random);
            ASSERT_EQ(state->MazeWidth, c.width);
            ASSERT_EQ(state->MazeHeight, c.height);
            ASSERT_TRUE(testing_support::IsPerfectMaze(state->MazeGrid, c.width, c.height));

            // SAVE, LOAD, SAVE: the same bytes, and the loaded maze is the built one.
            const std::string saved = core::FormatMazeText(state->MazeGrid, c.width, c.height);
            const core::ReadResult loaded = core::ParseMazeText(saved);
            ASSERT_TRUE(loaded.Ok());
            ASSERT_TRUE(testing_support::IsPerfectMaze(loaded.maze));  // border cells all 1
            for (int x = 0; x < c.width; ++x)
                for (int y = 0; y < c.height; ++y)
                    ASSERT_EQ(loaded.maze(x, y), state->MazeGrid(x, y)) << x << "," << y;
            ASSERT_EQ(core::FormatMazeText(loaded.maze, c.width, c.height), saved);
        }
}

// The build draws only from the given source. The same seed yields identical MazeGrid and
// CellGrid.
TEST(DepthFirstBuild, TheSameDrawsGiveTheSameMaze) {
    auto a = std::make_unique<DelveState>();
    auto b = std::make_unique<DelveState>();
    core::MersenneSource first(42), second(42);
    delvemaze::BuildMaze(*a, 30, 20, first);
    delvemaze::BuildMaze(*b, 30, 20, second);
    EXPECT_EQ(a->MazeGrid, b->MazeGrid);
    EXPECT_EQ(a->CellGrid, b->CellGrid);
}

TEST(DepthFirstBuild, FreshBuildTextIsWhatSaveStoresAfterOneBuild) {
    // A fresh state built once with seed 9 must format to FreshBuildText's output, odd sizes
    // included. The header line, before the first '\r', holds the requested width and height
    // separated by two spaces.
    for (auto [w, h] : {std::pair{8, 8}, {9, 8}, {33, 47}, {100, 100}}) {
        core::MersenneSource forText(9), forState(9);
        const std::string text = delvemaze::FreshBuildText(w, h, forText);
        auto state = std::make_unique<DelveState>();
        delvemaze::BuildMaze(*state, w, h, forState);
        EXPECT_EQ(text, core::FormatMazeText(state->MazeGrid, w, h)) << w << "x" << h;
        EXPECT_EQ(text.substr(0, text.find('\r')), std::to_string(w) + "  " + std::to_string(h));
    }
}

TEST(DepthFirstBuild, AnOddSizeAfterALargerBuildRepeatsThatBuildsBytes) {
    // The extra column of an odd width is read from just outside the carved
    // part, which still holds what the larger build left there.
    auto state = std::make_unique<DelveState>();
    core::MersenneSource random(4);
    // The 100x100 build fills CellGrid, and the 9x8 build then reuses the same source and state.
    delvemaze::BuildMaze(*state, 100, 100, random);
    delvemaze::BuildMaze(*state, 9, 8, random);
    // Column 8 is the extra column of width 9. Its North flags copy CellGrid column 17, which is 2
    // * 8 + 1, at row 2y, a column the 8x8 carve never touched. The 8x8 carved part is still a
    // perfect maze.
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(state->MazeGrid(8, y).North, state->CellGrid[17][2 * y] != 0 ? 1 : 0) << y;
    EXPECT_TRUE(testing_support::IsPerfectMaze(state->MazeGrid, 8, 8));
}

TEST(DepthFirstBuild, ABuildLargerThanTheWindowsGrowsTheWorkingGridsAndIsPerfect) {
    auto state = std::make_unique<DelveState>();
    core::MersenneSource random(6);
    delvemaze::BuildMaze(*state, 260, 140, random);
    // 260x140 grows CellGrid to 2 * 260 + 2 by 2 * 140 + 2.
    EXPECT_EQ(state->CellGrid.Columns(), 522);
    EXPECT_EQ(state->CellGrid.Rows(), 282);
    EXPECT_TRUE(testing_support::IsPerfectMaze(state->MazeGrid, 260, 140));
    // Odd and smaller sizes still carve one cell less, on the grown grids.
    delvemaze::BuildMaze(*state, 301, 9, random);
    EXPECT_TRUE(testing_support::IsPerfectMaze(state->MazeGrid, 300, 8));
    delvemaze::BuildMaze(*state, 100, 100, random);
    EXPECT_TRUE(testing_support::IsPerfectMaze(state->MazeGrid, 100, 100));
}

TEST(DepthFirstBuild, SizesOutsideTheBuildsRangeAreRefused) {
    auto state = std::make_unique<DelveState>();
    core::MersenneSource random(1);
    // Sides below 8, 2001, zero and negative sizes all throw std::invalid_argument. MazeWidth
    // staying 0 shows a refused build leaves no maze recorded.
    for (auto [w, h] : {std::pair{7, 8}, {8, 2001}, {0, 50}, {-2, 8}})
        EXPECT_THROW(delvemaze::BuildMaze(*state, w, h, random), std::invalid_argument)
            << w << "x" << h;
    EXPECT_EQ(state->MazeWidth, 0);
}
