// The row tables: positions that hold no character, set labels, the plain copies.
#include <gtest/gtest.h>

#include "EllerState.h"
#include "EllerTestSupport.h"

using rowmaze::EllerState;
using rowmaze::RowTable;

// Positions are 1-based. Columns 0 and -1, the place past a row's end, unset row 3, row 0 and row
// 103 past kRows all read as kNoCharacter, and Is then matches none of the four drawing
// characters.
TEST(RowTableTest, PositionsOutsideARowHoldNoCharacter) {
    RowTable rows;
    rows.SetRow(2, "|* |");
    EXPECT_EQ(rows.At(2, 1), '|');
    EXPECT_EQ(rows.At(2, 4), '|');
    EXPECT_TRUE(rows.Is(2, 2, '*'));
    struct Case {
        int r, p;
    };
    for (const Case c :
         {Case{2, 0}, Case{2, -1}, Case{2, 5}, Case{3, 1}, Case{0, 1}, Case{103, 1}}) {
        EXPECT_EQ(rows.At(c.r, c.p), RowTable::kNoCharacter) << c.r << "," << c.p;
        for (char tested : {'|', '-', ' ', '*'})
            EXPECT_FALSE(rows.Is(c.r, c.p, tested)) << c.r << "," << c.p << " " << tested;
    }
}

// Both ends of the table store text, row 1 and kRows (102). Row 103 lies outside and reads back as
// an empty string.
TEST(RowTableTest, TheTableHoldsRowsOneTo102) {
    RowTable rows;
    rows.SetRow(1, "first");
    rows.SetRow(RowTable::kRows, "last");
    EXPECT_EQ(rows.Row(1), "first");
    EXPECT_EQ(rows.Row(102), "last");
    EXPECT_EQ(rows.Row(103), "");
    EXPECT_EQ(rows.Length(102), 4);
}

// Values up to 99 are right-aligned in two places, and 100 keeps only its first two digits, giving
// "10".
TEST(SetLabelTest, RightAlignedInTwoCharactersOrTheFirstTwoDigits) {
    struct Case {
        int value;
        const char* label;
    };
    for (const Case c : {Case{1, " 1"}, Case{5, " 5"}, Case{7, " 7"}, Case{42, "42"},
                         Case{99, "99"}, Case{100, "10"}})
        EXPECT_EQ(rowmaze::SetLabel(c.value), c.label) << c.value;
}

// Only rows 1 to 2H+1 (here 1 to 3) are rewritten in both copies. Labels and '*' marks turn into
// blanks while bars and hyphens stay, and row 4 and MazeRows are left as they were.
TEST(Labe01Test, KeepsBarsAndHyphensAndBlanksEverythingElse) {
    // W = 3, H = 1: cells 1 and 2 joined under " 1", cell 3 behind a wall under " 2".
    EllerState state = eller_test::StateFromRows(3, 1, {"----------", "| 1  1| 2|", "-*-*---*--"});
    state.PlainRows.SetRow(4, "older row");
    state.FloodRows.SetRow(4, "older row");
    rowmaze::labe01_(state);
    const std::vector<std::string> plain = {"----------", "|     |  |", "- - --- --"};
    EXPECT_EQ(eller_test::Rows(state.PlainRows, 1, 3), plain);
    EXPECT_EQ(eller_test::Rows(state.FloodRows, 1, 3), plain);
    EXPECT_EQ(state.PlainRows.Row(4), "older row");
    EXPECT_EQ(state.FloodRows.Row(4), "older row");
    EXPECT_EQ(state.MazeRows.Row(2), "| 1  1| 2|");
}
