// The Eller generator: cell row 1, later rows and their labels, the shape before
// the repair, the column-1 cut, a whole build draw for draw, and the re-seeding.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EllerGenerator.h"
#include "EllerTestSupport.h"
#include "MazeChecks.h"
#include "PathSearch.h"
#include "RowFile.h"

using eller_test::Below;
using eller_test::kHigh;
using eller_test::kLow;
using eller_test::NotBelow;
using eller_test::Rows;
using rowmaze::EllerState;

namespace {

EllerState SizedState(int width, int height) {
    EllerState state;
    state.MazeWidth = width;
    state.MazeHeight = height;
    return state;
}

// Walls before cells 3, 6 and 8: runs 1-2, 3-5, 6-7 and 8. The draw for cell 6
// lies just below 0.55 and the one for cell 7 exactly at it.
std::vector<std::uint32_t> FirstRowDraws() {
    const double t = 0.55;
    return {NotBelow(t), Below(t), kHigh, kHigh, Below(t), NotBelow(t), kLow};
}

}  // namespace

TEST(EllerFirstRowTest, WallsLabelsAndSouthSidesOfCellRowOne) {
    EllerState state = SizedState(8, 8);
    core::SequenceSource draws(FirstRowDraws());
    rowmaze::BuildFirstRow(state, draws);
    EXPECT_EQ(Rows(state.MazeRows, 1, 3), (std::vector<std::string>{
                                              "-------------------------",
                                              "| 1  1| 2  2  2| 3  3| 4|",
                                              "|   --    -- --    --   |",
                                          }));
    EXPECT_EQ(state.SetCounter, 4);
    EXPECT_EQ(state.CurrentRow, 2);
    EXPECT_EQ(draws.Remaining(), 0u);
}

TEST(EllerCellRowTest, LabelsContinueOnEvenCellRowsAndRestartAtTwoOnOddOnes) {
    EllerState state = SizedState(8, 8);
    std::vector<std::uint32_t> draws = FirstRowDraws();
    auto add = [&draws](std::vector<std::uint32_t> more) {
        draws.insert(draws.end(), more.begin(), more.end());
    };
    const std::uint32_t a = NotBelow(0.4), b = NotBelow(0.32);
    // Cell row 2: the first pass walls cell 2, the second cell 5 (cell 6 exactly at 0.32).
    add({Below(0.4), a, a, a, a, a, a});
    add({kHigh, kHigh, kHigh, Below(0.32), b, kHigh, kHigh});
    // Cell row 3: a wall before cell 8 only.
    add({a, a, a, a, a, a, a, b, b, b, b, b, b, kLow});
    // Cell row 4: no inner wall at all.
    eller_test::Repeat(draws, 14, kHigh);
    // Cell row 5: both passes wall cell 3, the second also cell 6.
    add({kHigh, kLow, kHigh, kHigh, kHigh, kHigh, kHigh});
    add({kHigh, kLow, kHigh, kHigh, kLow, kHigh, kHigh});
    core::SequenceSource source(draws);
    rowmaze::BuildFirstRow(state, source);
    for (int i = 2; i <= 5; ++i)
        rowmaze::BuildCellRow(state, source);
    EXPECT_EQ(Rows(state.MazeRows, 4, 11), (std::vector<std::string>{
                                               "| 4| 5  5  5| 6  6  6  6|",
                                               "|      -- --    -- -- --|",
                                               "| 2  2  2  2  2  2  2| 3|",
                                               "|   -- -- -- -- -- --   |",
                                               "| 3  3  3  3  3  3  3  3|",
                                               "|   -- -- -- -- -- -- --|",
                                               "| 2  2| 3  3  3| 4  4  4|",
                                               "|   --    -- --    -- --|",
                                           }));
    EXPECT_EQ(state.CurrentRow, 10);
    EXPECT_EQ(source.Remaining(), 0u);
}

// The rows before the repair, over many seeds: borders, the bars of every
// row, labels naming runs, south sides closed exactly where the west side is
// open, and cell 1 open downwards except at the column-1 cut.
TEST(EllerShapeTest, RowsBeforeTheRepair) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{8, 8}, Size{8, 9}, Size{13, 21}, Size{50, 8}, Size{50, 50}})
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            SCOPED_TRACE("size " + std::to_string(size.width) + " x " +
                         std::to_string(size.height) + ", seed " + std::to_string(seed));
            const int w = size.width, h = size.height;
            EllerState state = SizedState(w, h);
            core::MersenneSource random(seed);
            rowmaze::BuildFirstRow(state, random);
            rowmaze::BuildLowerRows(state, random);
            const rowmaze::RowTable& rows = state.MazeRows;
            const std::string border(static_cast<std::size_t>(3 * w + 1), '-');
            ASSERT_EQ(rows.Row(1), border);
            ASSERT_EQ(rows.Row(2 * h + 1), border);
            const int cutRow = h / 2 - 1;
            for (int i = 1; i <= h; ++i) {
                const int r = 2 * i;
                ASSERT_EQ(rows.Length(r), 3 * w + 1);
                ASSERT_TRUE(rows.Is(r, 1, '|') && rows.Is(r, 3 * w + 1, '|'));
                const std::string first = rows.Row(r).substr(1, 2);
                ASSERT_EQ(first, i == 1       ? " 1"
                                 : i % 2 == 1 ? " 2"
                                              : rows.Row(r - 2).substr(3 * w - 2, 2));
                bool innerWall = false;
                for (int c = 2; c <= w; ++c) {
                    const bool wall = rows.Is(r, 3 * c - 2, '|');
                    innerWall = innerWall || wall;
                    const bool sameLabel =
                        rows.Row(r).substr(3 * c - 2, 2) == rows.Row(r).substr(3 * c - 5, 2);
                    ASSERT_EQ(sameLabel, !wall) << "row " << r << " cell " << c;
                    if (i == h) continue;
                    const std::string south = rows.Row(r + 1).substr(3 * c - 3, 3);
                    ASSERT_EQ(south, wall ? "   " : " --") << "row " << r + 1 << " cell " << c;
                }
                if (i == h) continue;
                ASSERT_EQ(rows.Length(r + 1), 3 * w + 1);
                ASSERT_TRUE(rows.Is(r + 1, 1, '|') && rows.Is(r + 1, 3 * w + 1, '|'));
                const bool cut = i == cutRow && innerWall;
                ASSERT_EQ(rows.Row(r + 1).substr(1, 2), cut ? "--" : "  ") << "cell row " << i;
            }
        }
}

// The column-1 cut would take the only way down from a cell row that has no
// inner west wall, and half the maze would stay cut off. Such a row keeps its way.
TEST(EllerColumnOneCutTest, ARowWithoutInnerWallsKeepsItsWayDownAndEveryBuildIsJoined) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{8, 8}, Size{8, 9}, Size{20, 50}, Size{50, 50}})
        for (std::uint32_t seed = 0; seed < (size.height > 9 ? 6u : 60u); ++seed) {
            SCOPED_TRACE("size " + std::to_string(size.width) + " x " +
                         std::to_string(size.height) + ", seed " + std::to_string(seed));
            const int w = size.width, h = size.height;
            // Random row draws, except that cell row (H div 2) - 1 draws no wall.
            std::mt19937 engine(seed);
            std::vector<std::uint32_t> draws;
            for (int i = 1; i <= h; ++i)
                for (int k = 0; k < (i == 1 ? 1 : 2) * (w - 1); ++k)
                    draws.push_back(i == h / 2 - 1 ? kHigh : static_cast<std::uint32_t>(engine()));
            eller_test::PrefixSource random(draws, seed);
            EllerState state;
            rowmaze::BuildEllerMaze(state, w, h, random);
            EXPECT_TRUE(state.MazeRows.Is(2 * (h / 2) - 1, 2, ' '));
            EXPECT_EQ(state.MarkedCells, w * h);
            EXPECT_LT(state.RepairIterations, 264);
            rowmaze::ploh15_(state);
            EXPECT_TRUE(testing_support::IsPerfectMaze(state.MazeGrid, w, h));
            EXPECT_FALSE(core::SearchPath(state.MazeGrid, {0, 0}, {w - 1, h - 1}).empty());
            EXPECT_FALSE(core::SearchPath(state.MazeGrid, {0, h - 1}, {w - 1, 0}).empty());
        }
}

// Every build over many seeds and sizes is one tree.
TEST(EllerBuildTest, EveryBuildIsAPerfectMaze) {
    struct Case {
        int width, height, seeds;
    };
    for (const Case c : {Case{8, 8, 300}, Case{9, 9, 100}, Case{50, 50, 4}, Case{8, 50, 20},
                         Case{50, 8, 20}, Case{17, 23, 20}})
        for (int seed = 0; seed < c.seeds; ++seed) {
            core::MersenneSource random(static_cast<std::uint32_t>(seed));
            EllerState state;
            rowmaze::BuildEllerMaze(state, c.width, c.height, random);
            rowmaze::ploh15_(state);
            ASSERT_TRUE(testing_support::IsPerfectMaze(state.MazeGrid, c.width, c.height))
                << c.width << " x " << c.height << ", seed " << seed;
            ASSERT_EQ(state.MarkedCells, c.width * c.height);
        }
}

// 8 x 8: every cell row a single run except cell row 3, walled before cell 5.
// Cell 1 of that row is cut, so its run 5-8 joins the part below; the repair
// scans from row 8 (nothing), from row 7 (odd rows, nothing), then from row 6,
// where it opens the wall before cell 5.
TEST(EllerBuildTest, AWholeBuildDrawForDraw) {
    std::vector<std::uint32_t> draws;
    eller_test::Repeat(draws, 7, kHigh);   // cell row 1
    eller_test::Repeat(draws, 14, kHigh);  // cell row 2
    draws.insert(draws.end(), {kHigh, kHigh, kHigh, Below(0.4), kHigh, kHigh, kHigh});
    eller_test::Repeat(draws, 7, kHigh);
    eller_test::Repeat(draws, 5 * 14, kHigh);    // cell rows 4 to 8
    draws.insert(draws.end(), {NotBelow(0.4)});  // start 6
    draws.insert(draws.end(), {Below(0.4), core::SequenceSource::ForReal(0.25)});  // start 5
    draws.insert(draws.end(), {Below(0.4), kLow});                                 // start 4
    core::SequenceSource source(draws);
    EllerState state;
    state.SolveStep = 3;
    rowmaze::BuildEllerMaze(state, 8, 8, source);
    const std::string cells = "|*  *  *  *  *  *  *  * |";
    const std::string under = "|   -- -- -- -- -- -- --|";
    const std::string border(25, '-');
    EXPECT_EQ(Rows(state.MazeRows, 1, 17),
              (std::vector<std::string>{border, cells, under, cells, under, cells,
                                        "|-- -- -- --    -- -- --|", cells, under, cells, under,
                                        cells, under, cells, under, cells, border}));
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(state.RepairIterations, 4);
    EXPECT_EQ(state.BreakAll, 0);
    EXPECT_TRUE(state.MazeReady);
    EXPECT_EQ(state.SolveStep, 0);
    EXPECT_EQ(state.MazeWidth, 8);
    EXPECT_EQ(state.MazeHeight, 8);
    // The plain copies are made from the final rows.
    EXPECT_EQ(state.FloodRows.Row(2), "|                       |");
}

namespace {

// Counts draws and notes after how many draws each re-seed came.
class SeedSpy : public core::RandomSource {
  public:
    void Randomize() override { reseeds.push_back(draws); }
    std::uint32_t Next() override {
        ++draws;
        return static_cast<std::uint32_t>(engine());
    }
    std::mt19937 engine{7};
    std::size_t draws = 0;
    std::vector<std::size_t> reseeds;
};

}  // namespace

TEST(EllerBuildTest, EveryOtherBuildReseedsAfterItsFirstCellRow) {
    SeedSpy random;
    EllerState state;
    std::vector<std::size_t> expected;
    for (int build = 1; build <= 3; ++build) {
        const std::size_t before = random.draws;
        if (build != 2) expected.push_back(before + 9);  // cell row 1 of a 10-wide maze
        rowmaze::BuildEllerMaze(state, 10, 8, random);
        EXPECT_EQ(state.ReseedToggle, build != 2) << build;
    }
    EXPECT_EQ(random.reseeds, expected);
}

TEST(EllerBuildTest, RefusesSizesItCannotHold) {
    core::MersenneSource random(1);
    EllerState state;
    for (auto [w, h] :
         {std::pair{0, 8}, std::pair{8, 7}, std::pair{7, 8}, std::pair{51, 8}, std::pair{8, 51}}) {
        EXPECT_THROW(rowmaze::BuildEllerMaze(state, w, h, random), std::invalid_argument);
        EXPECT_FALSE(state.MazeReady);
    }
}
