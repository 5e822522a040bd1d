// The text rows: how they are written from the byte grid and read into the wall grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DepthFirstBuild.h"
#include "PathSearch.h"
#include "RecordingCanvas.h"
#include "TextRows.h"

using delvemaze::DelveState;

namespace {

std::unique_ptr<DelveState> FreshBuild(int width, int height, std::uint32_t seed) {
    auto state = std::make_unique<DelveState>();
    core::MersenneSource random(seed);
    delvemaze::BuildMaze(*state, width, height, random);
    return state;
}

}  // namespace

TEST(TextRows, EightByEightRowsHaveTheirLengthsAndBorders) {
    auto state = FreshBuild(8, 8, 3);
    const auto& rows = state->TextRows;
    for (int row = 0; row <= 17; ++row)
        EXPECT_EQ(rows[row].size(), row % 2 == 0 ? 19u : 18u) << row;
    for (int row = 18; row < delvemaze::kTextRowCount; ++row)
        EXPECT_TRUE(rows[row].empty()) << row;
    // Positions from 1: hyphens at 3, 5, ..., 17 on the top and bottom lines.
    for (int pos = 3; pos <= 17; pos += 2) {
        EXPECT_EQ(rows[0][pos - 1], '-') << pos;
        EXPECT_EQ(rows[16][pos - 1], '-') << pos;
    }
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(rows[2 * j + 1][1], '|') << j;
        EXPECT_EQ(rows[2 * j + 1][17], '|') << j;
    }
    // The last piece of every horizontal row and the whole last row come from
    // just outside the carved part, which a fresh program holds as zero.
    EXPECT_EQ(rows[0], "  - - - - - - - -  ");
    EXPECT_EQ(rows[17], std::string(18, ' '));
}

TEST(TextRows, PiecesFollowTheBytes) {
    auto state = std::make_unique<DelveState>();
    state->MazeWidth = 8;
    state->MazeHeight = 1;
    // One maze row in which only the wall between cells 3 and 4 stands.
    state->CellGrid[0][1] = 255;
    state->CellGrid[8][1] = 9;
    state->CellGrid[16][1] = 255;
    // Above it, walls over cells 0 and 7 only.
    state->CellGrid[1][0] = 255;
    state->CellGrid[15][0] = 9;
    state->TextRows[5] = "left alone";
    delvemaze::WriteTextRows(*state);
    EXPECT_EQ(state->TextRows[1], " |       |       |");
    EXPECT_EQ(state->TextRows[0], "  -" + std::string(13, ' ') + "-  ");
    EXPECT_EQ(state->TextRows[5], "left alone");
}

TEST(TextRows, ReadingTakesSingleCharactersAndAShortRowAsOpen) {
    auto state = std::make_unique<DelveState>();
    state->MazeWidth = 3;
    state->MazeHeight = 2;
    state->TextRows[0] = "    -";      // piece 1 only: North of (1, 0)
    state->TextRows[1] = " |   |";     // West of (0, 0) and (2, 0)
    state->TextRows[2] = "  - - - -";  // North of (0..3, 1)
    state->TextRows[3] = "";           // nothing
    state->TextRows[4] = "  - - - -";  // the bottom line
    state->TextRows[5] = " |";
    state->TextRows[6] = "  x";  // not a hyphen
    delvemaze::ploh15_(*state);

    const core::Maze& grid = state->MazeGrid;
    ASSERT_EQ(grid.Columns(), 7);
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid(0, 0), (core::MazeCell{1, 0}));
    EXPECT_EQ(grid(1, 0), (core::MazeCell{0, 1}));
    EXPECT_EQ(grid(2, 0), (core::MazeCell{1, 0}));
    EXPECT_EQ(grid(3, 0), (core::MazeCell{0, 0}));  // past the ends of rows 0 and 1
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(grid(x, 1), (core::MazeCell{0, 1})) << x;
    EXPECT_EQ(grid(0, 2), (core::MazeCell{1, 1}));
    EXPECT_EQ(grid(0, 3), (core::MazeCell{0, 0}));
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(grid(x, 4), (core::MazeCell{1, 1})) << x;  // row 2H closed
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(grid(6, y), (core::MazeCell{0, 0})) << y;  // column 2W open
}

TEST(TextRows, EvenSizesGiveExactlyTheCarvedMaze) {
    for (auto [w, h] : {std::pair{8, 8}, {12, 40}, {100, 100}, {100, 8}}) {
        auto state = FreshBuild(w, h, 11);
        const auto& cells = state->CellGrid;
        const core::Maze& grid = state->MazeGrid;
        ASSERT_EQ(grid.Columns(), 2 * w + 1);
        ASSERT_EQ(grid.Rows(), 2 * h + 1);
        for (int x = 0; x <= w; ++x)
            for (int y = 0; y <= h; ++y) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " cell " << x << "," << y);
                const int north = x < w ? (cells[2 * x + 1][2 * y] != 0) : grid(x, y).North;
                const int west = y < h ? (cells[2 * x][2 * y + 1] != 0) : grid(x, y).West;
                ASSERT_EQ(grid(x, y), (core::MazeCell{static_cast<std::uint8_t>(west),
                                                      static_cast<std::uint8_t>(north)}));
            }
    }
}

TEST(TextRows, OddSizesShowAnExtraOpenColumnAndRowThatNoSearchLeaves) {
    auto state = FreshBuild(9, 9, 5);
    const core::Maze& grid = state->MazeGrid;
    // The carved 8 x 8 maze is whole and closed.
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(grid(8, y).West, 1) << y;  // its east side, drawn as the extra column's west
        EXPECT_EQ(grid(0, y).West, 1) << y;
    }
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(grid(x, 8).North, 1) << x;
        EXPECT_EQ(grid(x, 0).North, 1) << x;
    }
    // The extra column and row, read from the zero bytes just outside: no top
    // edge, open to each other, and open on the east and south sides.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(grid(8, i).North, 0) << i;
        EXPECT_EQ(grid(i, 8).West, 0) << i;
        EXPECT_EQ(grid(9, i).West, 0) << i;
        EXPECT_EQ(grid(i, 9).North, 0) << i;
    }
    // The searches stay on the 9 x 9 cells: along the extra column and row,
    // never out through their open sides, and never into the carved maze.
    const auto path = core::SearchPath(grid, 9, 9, {8, 0}, {0, 8});
    ASSERT_EQ(path.size(), 17u);
    for (const core::CellPos& cell : path)
        EXPECT_TRUE(cell.x == 8 || cell.y == 8) << cell.x << "," << cell.y;
    EXPECT_TRUE(core::SearchPath(grid, 9, 9, {0, 0}, {8, 8}).empty());
    EXPECT_EQ(core::SearchPath(grid, 9, 9, {0, 0}, {7, 7}).back(), (core::CellPos{7, 7}));
}

TEST(TextRows, Ploh25ClearsThePictureWithABlueFramedFaceColourRectangle) {
    auto state = std::make_unique<DelveState>();
    state->MazeWidth = state->MazeHeight = 8;
    canvas::RecordingCanvas laby(825, 820);
    delvemaze::ploh25_(*state, laby);
    ASSERT_EQ(laby.Calls().size(), 1u);
    const auto& call = laby.Calls()[0];
    EXPECT_EQ(call.op, canvas::RecordingCanvas::Op::Rectangle);
    EXPECT_EQ(call.box, (canvas::Rect{0, 0, 2000, 2000}));
    EXPECT_EQ(call.pen, canvas::Colour::Blue);
    EXPECT_EQ(call.brush, canvas::Colour::BtnFace);
    EXPECT_EQ(state->TextRows[0].size(), 19u);
}
