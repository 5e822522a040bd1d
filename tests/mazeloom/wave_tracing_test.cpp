// The wave solver: marker order and count, ties, adjacent cells, cut-off goals, open outer sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MazeDrawing.h"
#include "PathSearch.h"
#include "PrimGenerator.h"
#include "RecordingCanvas.h"
#include "WaveTracing.h"

using core::CellPos;
using mazeloom::WaveTracePath;
using testing_support::ParseDrawing;

TEST(WaveTracing, MarksTheOnePathOfAPerfectMazeFromGoalToStart) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        core::MersenneSource source(seed);
        core::Maze grid;
        mazeloom::PrimGenerateMaze(grid, 10, 10, source);
        // A perfect maze has exactly one path between two cells, so the search's start-first path,
        // once reversed into the goal-first order the wave solver returns, must match it cell for
        // cell.
        std::vector<CellPos> expected = core::SearchPath(grid, {0, 0}, {9, 9});
        std::reverse(expected.begin(), expected.end());

        const std::vector<CellPos> path = WaveTracePath(grid, {0, 0}, {9, 9});
        EXPECT_EQ(path, expected) << "seed " << seed;
        // From (0, 0) to (9, 9) takes at least 9 + 9 moves, which is 19 cells.
        ASSERT_GE(path.size(), 19u);  // never shorter than the corner-to-corner distance
        std::set<std::pair<int, int>> distinct;
        for (const CellPos& c : path)
            distinct.insert({c.x, c.y});
        // A set of coordinates as large as the path means no cell appears twice.
        EXPECT_EQ(distinct.size(), path.size());
    }
}

TEST(WaveTracing, TakesAShortestPathAndThePreviousWaveEastFirst) {
    const core::Maze open = ParseDrawing({
        "+--+--+--+",
        "|        |",
        "+  +  +  +",
        "|        |",
        "+  +  +  +",
        "|        |",
        "+--+--+--+",
    });
    // In the open 3 x 3 grid many shortest paths tie; tracing back from (2, 2), the solver steps
    // to (2, 1) rather than (1, 2), so the path climbs the east column before crossing the top
    // row.
    EXPECT_EQ(WaveTracePath(open, {0, 0}, {2, 2}),
              (std::vector<CellPos>{{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));

    // A long way east and a short one south: the wave finds the short one.
    const core::Maze loop = ParseDrawing({
        "+--+--+--+",
        "|        |",
        "+  +--+  +",
        "|  |  |  |",
        "+  +--+  +",
        "|        |",
        "+--+--+--+",
    });
    // Going round by the east takes 6 moves, going straight south takes 2, so the path holds three
    // cells.
    EXPECT_EQ(WaveTracePath(loop, {0, 0}, {0, 2}), (std::vector<CellPos>{{0, 2}, {0, 1}, {0, 0}}));
}

TEST(WaveTracing, AdjacentCellsGiveGoalThenStart) {
    const core::Maze grid = ParseDrawing({
        "+--+--+",
        "|     |",
        "+--+--+",
    });
    EXPECT_EQ(WaveTracePath(grid, {0, 0}, {1, 0}), (std::vector<CellPos>{{1, 0}, {0, 0}}));
}

TEST(WaveTracing, NothingWhenCutOffOrStartIsGoalOrOutside) {
    const core::Maze grid = ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+--+--+--+",
    });
    // The wall between (1, 0) and (2, 0) cuts the goal off; the next checks cover start equal to
    // goal, a goal at x = 3 outside the 3-wide grid, and an empty maze.
    EXPECT_TRUE(WaveTracePath(grid, {0, 0}, {2, 0}).empty());
    EXPECT_TRUE(WaveTracePath(grid, {1, 0}, {1, 0}).empty());
    EXPECT_TRUE(WaveTracePath(grid, {0, 0}, {3, 0}).empty());
    EXPECT_TRUE(WaveTracePath(core::Maze(), {0, 0}, {0, 0}).empty());
}

TEST(WaveTracing, OpenOuterSidesNeverLeadOutOfTheArea) {
    // A loaded grid can have its west and north sides open.
    core::Maze grid = ParseDrawing({
        "+  +  +",
        "      |",
        "+  +--+",
        "   |  |",
        "+--+--+",
    });
    // The open top and west sides are not entered: the path goes from (0, 1) up to (0, 0) and east
    // to (1, 0).
    EXPECT_EQ(WaveTracePath(grid, {0, 1}, {1, 0}), (std::vector<CellPos>{{1, 0}, {0, 0}, {0, 1}}));
    // Cell (1, 1) is walled on its west and north sides, so it cannot be reached.
    EXPECT_TRUE(WaveTracePath(grid, {0, 0}, {1, 1}).empty());
}

TEST(WaveTracing, MarkersSitAroundTheCellCentresWithoutTheOffset) {
    canvas::RecordingCanvas canvas;
    mazeloom::MarkWavePath(canvas, {{2, 1}, {0, 0}}, 16);
    // With 16-pixel cells, each marker is 10 pixels across and centred at 16 x + 8, 16 y + 8; for
    // cell (2, 1) the centre is (40, 24), giving 35..45 by 19..29.
    EXPECT_EQ(canvas.Ellipses(), (std::vector<canvas::Rect>{{35, 19, 45, 29}, {3, 3, 13, 13}}));
}
