// The depth-first walk on the byte grid, pinned draw for draw with fixed sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "DepthFirstWalk.h"
#include "MazeFile.h"

using core::SequenceSource;
using delvemaze::DelveState;
using delvemaze::GridPos;

namespace {

// A state sized for W x H cells with CellGrid reset for it.
std::unique_ptr<DelveState> Prepared(int width, int height) {
    // GridExtent turns a cell count into the byte-grid extent, and Initialise reads GridWidth and
    // GridHeight to know how much of CellGrid to rewrite; for 8 cells the extent is 16, so bytes
    // 0..16 on each axis.
    auto state = std::make_unique<DelveState>();
    state->GridWidth = delvemaze::GridExtent(width);
    state->GridHeight = delvemaze::GridExtent(height);
    delvemaze::Initialise(*state);
    return state;
}

// Puts the walk on one position, as if it had just arrived there.
void StandOn(DelveState& state, GridPos pos) {
    // These are the three pieces of state a step of the walk leaves behind: the cell's byte
    // opened, the cell on top of the stack, and CurrentCell equal to that top, which the build
    // test checks after every step.
    state.CellGrid[pos.x][pos.y] = delvemaze::kOpen;
    state.CellStack.push_back(pos);
    state.CurrentCell = pos;
}

// Draws that make each Random(5) + 1 give the weight listed.
std::vector<std::uint32_t> Weights(std::initializer_list<int> weights) {
    std::vector<std::uint32_t> draws;
    // ForInt(w - 1, 5) is the draw for which Random(5) returns w - 1, so weights run from 1 to 5;
    // a weight of 3 becomes the draw for 2.
    for (int w : weights)
        draws.push_back(SequenceSource::ForInt(w - 1, 5));
    return draws;
}

int CountBytes(const DelveState& state, std::uint8_t value) {
    int count = 0;
    // The bounds are inclusive because the border bytes sit at index GridWidth and GridHeight.
    for (int x = 0; x <= state.GridWidth; ++x)
        for (int y = 0; y <= state.GridHeight; ++y)
            count += state.CellGrid[x][y] == value;
    return count;
}

}  // namespace

TEST(DepthFirstWalk, GridExtentIsFourTimesHalfTheSize) {
    // The size is halved with integer division and then multiplied by four: 99 gives 49 and so
    // 196, the same extent as 98, and 9 gives 16, like 8.
    EXPECT_EQ(delvemaze::GridExtent(8), 16);
    EXPECT_EQ(delvemaze::GridExtent(9), 16);
    EXPECT_EQ(delvemaze::GridExtent(99), 196);
    EXPECT_EQ(delvemaze::GridExtent(100), 200);
}

TEST(DepthFirstWalk, InitialiseRewritesOnlyTheUsedPart) {
    auto state = std::make_unique<DelveState>();
    state->CellGrid.Fill(77);
    state->GridWidth = 16;
    state->GridHeight = 20;
    delvemaze::Initialise(*state);
    // Every byte of the full array is checked, so anything past GridWidth or GridHeight must still
    // hold the 77 filled in before.
    for (int x = 0; x < delvemaze::kCellGridSide; ++x)
        for (int y = 0; y < delvemaze::kCellGridSide; ++y) {
            std::uint8_t expected = 77;
            if (x <= 16 && y <= 20) {
                // Inside the used part the border holds 255, positions odd in both coordinates
                // (the cells) hold 1, and the walls and wall corners between them hold 9; for 16 x
                // 20 the border lies on x 0 and 16 and on y 0 and 20.
                if (x == 0 || y == 0 || x == 16 || y == 20)
                    expected = 255;
                else
                    expected = (x % 2 == 1 && y % 2 == 1) ? 1 : 9;
            }
            ASSERT_EQ(state->CellGrid[x][y], expected) << x << "," << y;
        }
}

TEST(DepthFirstWalk, StartRedrawsXUntilOddThenY) {
    auto state = Prepared(8, 8);  // Random(15) + 1 on both sides
    // Each side draws Random(15) + 1 until the result is odd: for x, 1 gives 2 and 3 gives 4, both
    // redrawn, then 4 gives 5; for y, 9 gives 10, redrawn, then 0 gives 1. That is five draws,
    // ending on (5, 1), which is pushed and opened.
    SequenceSource random({SequenceSource::ForInt(1, 15), SequenceSource::ForInt(3, 15),
                           SequenceSource::ForInt(4, 15), SequenceSource::ForInt(9, 15),
                           SequenceSource::ForInt(0, 15)});
    delvemaze::StartBuild(*state, random);
    EXPECT_EQ(random.Used(), 5u);
    EXPECT_EQ(state->CurrentCell, (GridPos{5, 1}));
    ASSERT_EQ(state->StackCount(), 1);
    EXPECT_EQ(state->CellStack[0], (GridPos{5, 1}));
    EXPECT_EQ(state->CellGrid[5][1], 0);
}

TEST(DepthFirstWalk, HighestWeightWinsAndTiesGoToTheEarlierDirection) {
    struct Case {
        std::vector<std::uint32_t> draws;  // one per eligible direction: up, right, down, left
        GridPos to;
    };
    // Neighbours lie two bytes away, so from (7, 7) up is (7, 5) and the wall between them is (7,
    // 6), the midpoint checked below; each of the four eligible directions draws one weight, in
    // the order up, right, down, left.
    const GridPos from{7, 7};
    const Case cases[] = {
        {Weights({5, 5, 5, 5}), {7, 5}},  // up
        {Weights({3, 5, 5, 1}), {9, 7}},  // right
        {Weights({4, 3, 2, 1}), {7, 5}},  // up
        {Weights({1, 2, 3, 4}), {5, 7}},  // left
        {Weights({1, 1, 5, 1}), {7, 9}},  // down
        {Weights({2, 5, 1, 5}), {9, 7}},  // right before left
    };
    for (const Case& c : cases) {
        auto state = Prepared(8, 8);
        StandOn(*state, from);
        SequenceSource random(c.draws);
        delvemaze::CelluleSuite(*state, random);
        EXPECT_EQ(random.Used(), 4u);
        EXPECT_EQ(state->CurrentCell, c.to);
        ASSERT_EQ(state->StackCount(), 2);
        EXPECT_EQ(state->CellStack.back(), c.to);
        EXPECT_EQ(state->CellGrid[c.to.x][c.to.y], 0);
        EXPECT_EQ(state->CellGrid[(from.x + c.to.x) / 2][(from.y + c.to.y) / 2], 0);
        // Only the chosen wall and cell were opened.
        EXPECT_EQ(CountBytes(*state, 0), 3);
    }
}

TEST(DepthFirstWalk, OnlyEligibleDirectionsDraw) {
    struct Case {
        GridPos from;
        std::vector<GridPos> visited;  // cells already open
        std::vector<std::uint32_t> draws;
        GridPos to;
    };
    // From (1, 1) up and left lead off the grid, so only right and down draw: weights 2 and 3 send
    // the walk down to (1, 3), and a 4-4 tie goes right to (3, 1). Setting a neighbour's byte to 0
    // takes it out of the draw, so the draw count must match the directions left.
    const Case cases[] = {
        // Corner cell: only right and down; the draws go to them in that order.
        {{1, 1}, {}, Weights({2, 3}), {1, 3}},
        {{1, 1}, {}, Weights({4, 4}), {3, 1}},
        // Up already visited: right, down, left draw.
        {{7, 7}, {{7, 5}}, Weights({1, 5, 1}), {7, 9}},
        // Bottom-right corner with left visited: only up draws.
        {{15, 15}, {{13, 15}}, Weights({1}), {15, 13}},
    };
    for (const Case& c : cases) {
        auto state = Prepared(8, 8);
        for (GridPos v : c.visited)
            state->CellGrid[v.x][v.y] = 0;
        StandOn(*state, c.from);
        SequenceSource random(c.draws);
        delvemaze::CelluleSuite(*state, random);
        EXPECT_EQ(random.Used(), c.draws.size());
        EXPECT_EQ(state->CurrentCell, c.to);
    }
}

TEST(DepthFirstWalk, ACellWithoutUnvisitedNeighboursBacksUpWithoutDrawing) {
    auto state = Prepared(8, 8);
    StandOn(*state, {7, 5});
    StandOn(*state, {7, 7});
    for (GridPos v : {GridPos{9, 7}, GridPos{7, 9}, GridPos{5, 7}})
        state->CellGrid[v.x][v.y] = 0;
    SequenceSource none({});
    delvemaze::CelluleSuite(*state, none);  // would throw on any draw
    // With no eligible neighbour the step pops (7, 7), and CurrentCell returns to (7, 5), the cell
    // pushed beneath it.
    EXPECT_EQ(state->StackCount(), 1);
    EXPECT_EQ(state->CurrentCell, (GridPos{7, 5}));
    EXPECT_EQ(state->CellGrid[7][6], 9);  // nothing opened

    // A wall already open does not make a visited cell eligible either.
    auto open = Prepared(8, 8);
    StandOn(*open, {1, 1});
    // The neighbours (3, 1) and (1, 3) still hold 1, but with the walls toward them at 0 they draw
    // nothing, and the walk pops its only entry.
    open->CellGrid[2][1] = 0;
    open->CellGrid[1][2] = 0;
    delvemaze::CelluleSuite(*open, none);
    EXPECT_EQ(open->StackCount(), 0);
}

TEST(DepthFirstWalk, EqualWeightsCarveTheSerpentine) {
    // Every weight 1: the walk always takes the first eligible direction
    // (up, right, down, left), starting from the top-left cell.
    auto state = std::make_unique<DelveState>();
    state->MazeWidth = state->MazeHeight = 8;
    state->GridWidth = state->GridHeight = 16;
    // Two draws of 0 on Random(15) give 1 and 1, already odd, so the walk starts at the top-left
    // cell; every later draw is a weight of 1.
    std::vector<std::uint32_t> draws{SequenceSource::ForInt(0, 15), SequenceSource::ForInt(0, 15)};
    draws.resize(400, SequenceSource::ForInt(0, 5));
    SequenceSource random(draws);
    delvemaze::RunWalk(*state, random);

    const char* expected[] = {
        "+--+--+--+--+--+--+--+--+",  //
        "|                       |",  //
        "+--+--+--+--+--+--+--+  +",  //
        "|  |     |     |     |  |",  //
        "+  +  +  +  +  +  +  +  +",  //
        "|  |  |  |  |  |  |  |  |",  //
        "+  +  +  +  +  +  +  +  +",  //
        "|  |  |  |  |  |  |  |  |",  //
        "+  +  +  +  +  +  +  +  +",  //
        "|  |  |  |  |  |  |  |  |",  //
        "+  +  +  +  +  +  +  +  +",  //
        "|  |  |  |  |  |  |  |  |",  //
        "+  +  +  +  +  +  +  +  +",  //
        "|  |  |  |  |  |  |  |  |",  //
        "+  +  +  +  +  +  +  +  +",  //
        "|     |     |     |     |",  //
        "+--+--+--+--+--+--+--+--+",
    };
    // Picture row 2y holds the north walls of maze row y, with the dash for cell x at column 3x +
    // 1, and row 2y + 1 holds the west walls, with the bar at column 3x; the matching bytes are
    // (2x + 1, 2y) for north and (2x, 2y + 1) for west.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::string& walls = expected[2 * y];
            const std::string& cells = expected[2 * y + 1];
            EXPECT_EQ(state->CellGrid[2 * x + 1][2 * y] != 0, walls[3 * x + 1] == '-')
                << "north of " << x << "," << y;
            EXPECT_EQ(state->CellGrid[2 * x][2 * y + 1] != 0, cells[3 * x] == '|')
                << "west of " << x << "," << y;
        }
}

TEST(DepthFirstWalk, ABuildOpensEveryCellAndOneWallFewerInTwoNMinusOneSteps) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{8, 8}, {9, 9}, {8, 30}, {100, 100}, {99, 12}};
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            auto state = Prepared(c.width, c.height);
            core::MersenneSource random(seed);
            // Cells are counted from the byte grid, so a 9-wide maze has GridWidth 16 and eight
            // cells across.
            const int cellsX = state->GridWidth / 2, cellsY = state->GridHeight / 2;
            const int cells = cellsX * cellsY;
            delvemaze::StartBuild(*state, random);
            int steps = 0, deepest = 0;
            while (state->StackCount() > 0) {
                delvemaze::CelluleSuite(*state, random);
                ++steps;
                deepest = std::max(deepest, state->StackCount());
                if (state->StackCount() > 0) {
                    ASSERT_EQ(state->CurrentCell, state->CellStack.back());
                }
            }
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " seed " << seed);
            // StartBuild pushes the first cell, and each later step either pushes a new cell or
            // pops one, so cells - 1 pushes and cells pops make 2 * cells - 1 steps; for 8 x 8
            // that is 127.
            EXPECT_EQ(steps, 2 * cells - 1);
            EXPECT_LE(deepest, cells);
            int openWalls = 0;
            for (int x = 0; x <= state->GridWidth; ++x)
                for (int y = 0; y <= state->GridHeight; ++y) {
                    const std::uint8_t b = state->CellGrid[x][y];
                    const bool border =
                        x == 0 || y == 0 || x == state->GridWidth || y == state->GridHeight;
                    // Cells, odd in both coordinates, fall through to this default and must all
                    // end at 0.
                    std::uint8_t expected = 0;
                    if (border)
                        expected = 255;
                    else if (x % 2 == 0 && y % 2 == 0)
                        expected = 9;  // a wall corner
                    else if (x % 2 == 0 || y % 2 == 0)
                        expected = b == 0 ? 0 : 9;  // a wall, standing or removed
                    ASSERT_EQ(b, expected) << x << "," << y;
                    // A position with one odd and one even coordinate is a wall between two cells;
                    // exactly cells - 1 of them end open, one for each push.
                    if (!border && (x + y) % 2 == 1 && b == 0) ++openWalls;
                }
            EXPECT_EQ(openWalls, cells - 1);
        }
}

TEST(DepthFirstWalk, ASmallerBuildKeepsTheBytesBeyondItsPart) {
    auto state = std::make_unique<DelveState>();
    core::MersenneSource random(7);
    state->GridWidth = state->GridHeight = 200;
    delvemaze::RunWalk(*state, random);
    const auto first = state->CellGrid;

    // The second build is half the size on each axis, so it rewrites only bytes 0..100 and leaves
    // the rest of the 200 build in place.
    state->GridWidth = state->GridHeight = 100;
    delvemaze::RunWalk(*state, random);
    int changedInside = 0;
    for (int x = 0; x < delvemaze::kCellGridSide; ++x)
        for (int y = 0; y < delvemaze::kCellGridSide; ++y) {
            if (x <= 100 && y <= 100) {
                changedInside += state->CellGrid[x][y] != first[x][y];
                continue;
            }
            ASSERT_EQ(state->CellGrid[x][y], first[x][y]) << x << "," << y;
        }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(state->CellGrid[100][50], 255);  // the new east border
}
