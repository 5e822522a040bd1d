// The connectivity repair on hand-made rows: the flood's reach and its end, the
// count, the scan starts, the two patterns, break-all mode and the loop's limits.
#include <gtest/gtest.h>

#include "EllerRepair.h"
#include "EllerTestSupport.h"

using eller_test::Below;
using eller_test::kHigh;
using eller_test::kLow;
using eller_test::NotBelow;
using eller_test::Rows;
using eller_test::StateFromRows;
using rowmaze::EllerState;

namespace {

// The rows with every flood mark turned back into a blank.
std::vector<std::string> Unmarked(std::vector<std::string> rows) {
    for (std::string& row : rows)
        for (char& c : row)
            if (c == '*') c = ' ';
    return rows;
}

// 3 x 2, all joined: cell row 1 open from end to end, cells 1 and 3 open downwards.
const std::vector<std::string> kJoined = {
    "----------", "|        |", "|   --   |", "|     |  |", "----------",
};

// 2 x 6: a wall between the two cells of every cell row, and cell 1 marked in
// odd cell rows, cell 2 in even ones.
const std::vector<std::string> kAlternating = {
    "-------", "|* |  |", "|-- --|", "|  |* |", "|-- --|", "|* |  |", "|-- --|",
    "|  |* |", "|-- --|", "|* |  |", "|-- --|", "|  |* |", "-------",
};

}  // namespace

TEST(EllerFloodTest, MarksWhatCellOneReachesAndEndsSixPassesAfterItsLastMark) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<std::string> rows;
        int passes;  // the pass ploh18_ ends in
        int marked;  // cells marked then
    };
    const Case cases[] = {
        // Nothing but the start cell: six idle passes.
        {"one cell", 1, 1, {"----", "|  |", "----"}, 6, 1},
        // Down column 1 and right along the bottom in pass 1; up column 2 one
        // cell a pass, so the last mark comes in pass 3.
        {"up the far column",
         2,
         3,
         {"-------", "|  |  |", "|     |", "|  |  |", "|     |", "|     |", "-------"},
         9,
         6},
        // Cell (2, 2) is walled in.
        {"walled-in cell", 2, 2, {"-------", "|     |", "|   --|", "|  |  |", "-------"}, 7, 3},
        {"all joined", 3, 2, kJoined, 7, 6},
    };
    for (const Case& c : cases) {
        EllerState state = StateFromRows(c.width, c.height, c.rows);
        state.ExitReached = 0;
        EXPECT_EQ(rowmaze::ploh18_(state), c.passes) << c.name;
        rowmaze::ploh33_(state);
        EXPECT_EQ(state.MarkedCells, c.marked) << c.name;
        EXPECT_EQ(state.ExitReached, 0) << c.name;
        EXPECT_EQ(Unmarked(Rows(state.FloodRows, 1, 2 * c.height + 1)), c.rows) << c.name;
    }
}

// 50 x 50: column 1 runs down and the bottom row runs right, so the far corner
// is marked in the first pass; the other rows form one serpentine whose every
// other row fills leftwards, one cell a pass, far beyond 350 passes.
TEST(EllerFloodTest, AFloodStillMarkingAtItsPassLimitWithTheCornerMarkedSetsBreakAll) {
    const int n = 50;
    core::Maze grid(n + 1, n + 1, {1, 1});
    for (int y = 1; y < n; ++y)
        grid(0, y).North = 0;
    for (int x = 1; x < n; ++x)
        grid(x, n - 1).West = 0;
    grid(n - 1, n - 1).North = 0;  // the serpentine hangs on the bottom row at its east end
    for (int y = 0; y < n - 1; ++y) {
        for (int x = 2; x < n; ++x)
            grid(x, y).West = 0;
        if (y > 0) grid((n - 1 - y) % 2 == 1 ? 1 : n - 1, y).North = 0;
    }
    EllerState state = eller_test::StateFromMaze(grid);
    EXPECT_EQ(rowmaze::ploh18_(state), rowmaze::kFloodPasses);
    EXPECT_EQ(state.ExitReached, 1);

    EllerState again = eller_test::StateFromMaze(grid);
    core::MersenneSource random(3);
    rowmaze::RepairConnectivity(again, random);
    EXPECT_EQ(again.BreakAll, 1);
    EXPECT_EQ(again.MarkedCells, n * n);
}

TEST(EllerRepairTest, AFirstFloodThatMarksEverythingOpensNothing) {
    EllerState state = StateFromRows(3, 2, kJoined);
    core::SequenceSource noDraws({});
    rowmaze::RepairConnectivity(state, noDraws);
    EXPECT_EQ(state.RepairIterations, 1);
    EXPECT_EQ(state.MarkedCells, 6);
    EXPECT_EQ(Unmarked(Rows(state.FloodRows, 1, 5)), kJoined);
}

TEST(EllerRepairTest, TheScanStartComesFromOneOrTwoDraws) {
    struct Case {
        std::vector<std::uint32_t> draws;
        int height;
        int start;
    };
    const std::uint32_t low = Below(0.4), high = NotBelow(0.4);
    const Case cases[] = {
        {{low, kLow}, 8, 4},
        {{low, core::SequenceSource::ForReal(0.25)}, 8, 5},
        {{low, core::SequenceSource::ForReal(0.5)}, 8, 6},
        {{low, kHigh}, 50, 7},
        {{high}, 8, 6},
        {{kHigh}, 25, 24},
        {{high}, 50, 48},
    };
    for (const Case& c : cases) {
        core::SequenceSource source(c.draws);
        EXPECT_EQ(rowmaze::ScanStart(c.height, source), c.start)
            << "height " << c.height << ", start " << c.start;
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

// Which rows one iteration changes, from its scan start, in the usual mode
// (the first match only) and in break-all mode (every match of the scan).
TEST(EllerRepairTest, OpeningFollowsTheScanStartAndTheMode) {
    const std::string opened = "|*  * |";
    struct Case {
        std::vector<std::uint32_t> draws;  // start
        int breakAll;
        std::vector<int> changed;  // rows opened, each to "|*  * |"
    };
    const std::uint32_t low = Below(0.4);
    const Case cases[] = {
        {{low, kLow}, 0, {6}},                                        // 4
        {{low, core::SequenceSource::ForReal(0.25)}, 0, {}},          // 5: odd rows only
        {{low, core::SequenceSource::ForReal(0.5)}, 0, {8}},          // 6
        {{low, kHigh}, 0, {}},                                        // 7
        {{kHigh}, 0, {6}},                                            // 2 * trunc(2.88) = 4
        {{low, kLow}, 1, {6, 8, 10, 12}},                             // 4, every match
        {{low, core::SequenceSource::ForReal(0.25)}, 1, {}},          // 5
        {{low, core::SequenceSource::ForReal(0.5)}, 1, {8, 10, 12}},  // 6
    };
    for (const Case& c : cases) {
        EllerState state = StateFromRows(2, 6, kAlternating);
        state.BreakAll = c.breakAll;
        core::SequenceSource source(c.draws);
        rowmaze::ploh32_(state, source);
        std::vector<std::string> expected = kAlternating;
        for (int r : c.changed)
            expected[static_cast<std::size_t>(r - 1)] = opened;
        EXPECT_EQ(Rows(state.FloodRows, 1, 13), expected)
            << "draws " << c.draws.size() << ", break-all " << c.breakAll;
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

// In break-all mode each match sees the marks the ones before it wrote, so a
// marked cell opens a whole row of walls to its right.
TEST(EllerRepairTest, BreakAllOpensAChainOfWallsInOneRow) {
    const std::vector<std::string> rows = {"-------------", "|  |  |  |  |", "|-- -- -- --|",
                                           "|  |  |  |  |", "|-- -- -- --|", "|* |  |  |  |",
                                           "-------------"};
    for (int breakAll : {0, 1}) {
        EllerState state = StateFromRows(4, 3, rows);
        state.BreakAll = breakAll;
        core::SequenceSource start4({Below(0.4), kLow});
        rowmaze::ploh32_(state, start4);
        EXPECT_EQ(state.FloodRows.Row(6), breakAll ? "|*  *  *  * |" : "|*  * |  |  |");
        EXPECT_EQ(Rows(state.FloodRows, 1, 5), Rows(state.MazeRows, 1, 5));
    }
}

// Cell 2 of cell rows 1 and 2 is cut off, and those rows are never scanned:
// the loop gives up after 264 iterations with the cells unmarked.
TEST(EllerRepairTest, TheLoopStopsAfter264IterationsWhateverIsLeft) {
    std::vector<std::string> rows = {"-------", "|  |  |", "|     |", "|  |  |", "|   --|"};
    for (int i = 3; i <= 8; ++i) {
        rows.push_back("|     |");
        rows.push_back(i < 8 ? "|   --|" : "-------");
    }
    EllerState state = StateFromRows(2, 8, rows);
    core::MersenneSource random(5);
    rowmaze::RepairConnectivity(state, random);
    EXPECT_EQ(state.RepairIterations, rowmaze::kRepairIterations);
    EXPECT_EQ(state.MarkedCells, 14);
    EXPECT_EQ(Unmarked(Rows(state.FloodRows, 1, 17)), rows);
}
