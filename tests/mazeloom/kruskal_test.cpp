// Kruskal: the wall list, key order with its rule for equal keys, stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "KruskalGenerator.h"
#include "MazeChecks.h"
#include "MazeDrawing.h"
#include "WallOrder.h"

using core::SequenceSource;
using mazeloom::WallEntry;
using testing_support::DrawGrid;

namespace {

// Draws that give Random() = k / count for k = 0..count - 1, in the order given.
SequenceSource Reals(const std::vector<int>& numerators, int count) {
    std::vector<std::uint32_t> values;
    for (int k : numerators)
        values.push_back(SequenceSource::ForReal(static_cast<double>(k) / count));
    return SequenceSource(values);
}

std::vector<int> Ascending(int count) {
    std::vector<int> ks(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        ks[static_cast<std::size_t>(k)] = k;
    return ks;
}

}  // namespace

TEST(KruskalWalls, ListHoldsWestWallsThenNorthWallsColumnByColumn) {
    EXPECT_EQ(mazeloom::WallCount(10, 10), 180);
    EXPECT_EQ(mazeloom::WallCount(100, 100), 19800);
    const std::pair<std::uint32_t, WallEntry> expected[] = {
        {0, {1, 0, -1, 0}},  {1, {1, 1, -1, 0}},  {9, {1, 9, -1, 0}},
        {10, {2, 0, -1, 0}}, {89, {9, 9, -1, 0}}, {90, {0, 1, 0, -1}},
        {98, {0, 9, 0, -1}}, {99, {1, 1, 0, -1}}, {179, {9, 9, 0, -1}}};
    for (const auto& [index, wall] : expected)
        EXPECT_EQ(mazeloom::WallAt(10, 10, index), wall) << "index " << index;
}

TEST(KruskalGenerator, WallsAreOpenedInKeyOrderUnlessAlreadyJoined) {
    // Rising keys keep the list order: every row becomes a corridor, and the
    // North walls of column 0 join them. Falling keys take the list backwards:
    // every column becomes a corridor, joined along the bottom row only.
    SequenceSource rising = Reals(Ascending(12), 12);
    std::vector<int> down = Ascending(12);
    std::reverse(down.begin(), down.end());
    SequenceSource falling = Reals(down, 12);
    core::Maze rows, columns;
    mazeloom::KruskalGenerateMaze(rows, 3, 3, rising);
    mazeloom::KruskalGenerateMaze(columns, 3, 3, falling);
    EXPECT_EQ(DrawGrid(rows), (std::vector<std::string>{
                                  "+--+--+--+",
                                  "|        |",
                                  "+  +--+--+",
                                  "|        |",
                                  "+  +--+--+",
                                  "|        |",
                                  "+--+--+--+",
                              }));
    EXPECT_EQ(DrawGrid(columns), (std::vector<std::string>{
                                     "+--+--+--+",
                                     "|  |  |  |",
                                     "+  +  +  +",
                                     "|  |  |  |",
                                     "+  +  +  +",
                                     "|        |",
                                     "+--+--+--+",
                                 }));
}

TEST(KruskalGenerator, OnEqualKeysTheWallMetLastTakesThePlace) {
    // 2 x 2, all four keys equal. List: W(1,0), W(1,1), N(0,1), N(1,1). The
    // exchange sort turns it into N(1,1), N(0,1), W(1,1), W(1,0): the West
    // wall of (1, 0) is the one left closed (a stable sort would open it first).
    SequenceSource equal({7, 7, 7, 7});
    core::Maze grid;
    mazeloom::KruskalGenerateMaze(grid, 2, 2, equal);
    EXPECT_EQ(DrawGrid(grid), (std::vector<std::string>{
                                  "+--+--+",
                                  "|  |  |",
                                  "+  +  +",
                                  "|     |",
                                  "+--+--+",
                              }));

    EXPECT_EQ(mazeloom::SortedWallOrder({7, 7, 7, 7}), (std::vector<std::uint32_t>{3, 2, 1, 0}));
}

TEST(KruskalGenerator, StopsWhenTheHookSaysSo) {
    core::MersenneSource source(9u);
    core::Maze grid;
    int calls = 0;
    EXPECT_FALSE(mazeloom::KruskalGenerateMaze(
        grid, 10, 10, source, [&](const mazeloom::WallEntry&) { return ++calls < 5; }));
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(testing_support::OpenInnerWalls(grid, 10, 10), 5);
}
