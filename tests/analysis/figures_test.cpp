// The figures of hand-built mazes whose dead ends, corridors, junctions and longest path are known.
#include <gtest/gtest.h>

#include "Figures.h"
#include "MazeDrawing.h"
#include "MazeShapes.h"

using analysis::Figures;
using analysis::Measure;
using core::CellPos;

namespace {

struct Expected {
    const char* name;
    core::Maze grid;
    int deadEnds, straights, turns, junctions3, junctions4;
    int longest;
    CellPos from, to;
    double branch;
};

// The one way from (0, 0) winds inwards and ends at the centre.
const std::vector<std::string> kSpiral = {
    "+--+--+--+", "|        |", "+--+--+  +", "|     |  |",
    "+  +--+  +", "|        |", "+--+--+--+",
};

// A ring of ten cells with a two-cell branch into the middle ending at (1, 1).
const std::vector<std::string> kOneLoop = {
    "+--+--+--+--+", "|           |", "+  +--+  +  +", "|  |     |  |",
    "+  +--+--+  +", "|           |", "+--+--+--+--+",
};

// Every side inside open: four-way junctions in the middle.
const std::vector<std::string> kOpenField = {
    "+--+--+--+", "|        |", "+  +  +  +", "|        |",
    "+  +  +  +", "|        |", "+--+--+--+",
};

}  // namespace

TEST(AnalysisFigures, HandBuiltShapesGiveTheirKnownFigures) {
    const Expected cases[] = {
        // A corridor: both ends are dead ends, the branch runs to the other end.
        {"corridor 5 x 1", testing_support::Serpentine(5, 1), 2, 3, 0, 0, 0, 5, {0, 0}, {4, 0}, 4},
        // Four columns hanging from the top row: columns 1 and 2 end at a
        // junction 2 steps up, the outer ones 3 steps away round the corner.
        {"comb 4 x 3", testing_support::Comb(4, 3), 4, 4, 2, 2, 0, 8, {0, 2}, {3, 2}, 2.5},
        {"spiral 3 x 3",
         testing_support::ParseDrawing(kSpiral),
         2,
         3,
         4,
         0,
         0,
         9,
         {0, 0},
         {1, 1},
         8},
        // From the branch's end, two steps to the ring and five round it.
        {"one loop 4 x 3",
         testing_support::ParseDrawing(kOneLoop),
         1,
         5,
         5,
         1,
         0,
         8,
         {1, 1},
         {1, 2},
         2},
        {"open field 3 x 3",
         testing_support::ParseDrawing(kOpenField),
         0,
         0,
         4,
         4,
         1,
         5,
         {0, 0},
         {2, 2},
         0},
        {"one closed cell", core::Maze(2, 2), 0, 0, 0, 0, 0, 1, {0, 0}, {0, 0}, 0},
    };
    for (const Expected& c : cases) {
        const Figures f = Measure(c.grid, c.grid.Width(), c.grid.Height());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.cells, c.grid.Width() * c.grid.Height());
        EXPECT_EQ(f.deadEnds, c.deadEnds);
        EXPECT_EQ(f.straights, c.straights);
        EXPECT_EQ(f.turns, c.turns);
        EXPECT_EQ(f.junctions3, c.junctions3);
        EXPECT_EQ(f.junctions4, c.junctions4);
        EXPECT_DOUBLE_EQ(f.deadEndShare, double(c.deadEnds) / f.cells);
        EXPECT_DOUBLE_EQ(f.straightShare, double(c.straights) / f.cells);
        EXPECT_DOUBLE_EQ(f.junctionShare, double(c.junctions3 + c.junctions4) / f.cells);
        EXPECT_EQ(f.longest.length, c.longest);
        EXPECT_EQ(f.longest.from, c.from);
        EXPECT_EQ(f.longest.to, c.to);
        EXPECT_TRUE(f.longest.exact);
        EXPECT_DOUBLE_EQ(f.averageDeadEndBranch, c.branch);
    }
}

TEST(AnalysisFigures, OnlyTheAreaCountsAndPartsAreMeasuredApart) {
    // Two corridors, 3 and 2 cells, side by side; the outer west side is open
    // in the file, which leads nowhere.
    core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+--+--+--+",
        "|        |     |  |",
        "+--+--+--+--+--+--+",
    });
    grid(0, 0).West = 0;
    const Figures f = Measure(grid, 6, 1);
    EXPECT_EQ(f.deadEnds, 4);
    EXPECT_EQ(f.straights, 1);
    EXPECT_EQ(f.longest.length, 3);
    EXPECT_EQ(f.longest.from, (CellPos{0, 0}));
    EXPECT_DOUBLE_EQ(f.averageDeadEndBranch, (2 + 2 + 1 + 1) / 4.0);
}
