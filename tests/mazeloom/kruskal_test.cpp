// Kruskal: the wall list, key order with its rule for equal keys, draw counts,
// and agreement with a union-find build that states the sort order outright.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "KruskalGenerator.h"
#include "KruskalModel.h"
#include "MazeChecks.h"
#include "MazeDrawing.h"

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
    const std::vector<WallEntry> walls = mazeloom::MakeWallList(10, 10);
    ASSERT_EQ(walls.size(), 180u);
    EXPECT_EQ(mazeloom::WallCount(10, 10), 180);
    EXPECT_EQ(mazeloom::WallCount(100, 100), 19800);
    EXPECT_EQ(walls[0], (WallEntry{1, 0, -1, 0}));
    EXPECT_EQ(walls[1], (WallEntry{1, 1, -1, 0}));
    EXPECT_EQ(walls[9], (WallEntry{1, 9, -1, 0}));
    EXPECT_EQ(walls[10], (WallEntry{2, 0, -1, 0}));
    EXPECT_EQ(walls[89], (WallEntry{9, 9, -1, 0}));
    EXPECT_EQ(walls[90], (WallEntry{0, 1, 0, -1}));
    EXPECT_EQ(walls[98], (WallEntry{0, 9, 0, -1}));
    EXPECT_EQ(walls[99], (WallEntry{1, 1, 0, -1}));
    EXPECT_EQ(walls[179], (WallEntry{9, 9, 0, -1}));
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

    std::vector<double> keys(4, 0.25);
    std::vector<WallEntry> walls = mazeloom::MakeWallList(2, 2);
    mazeloom::SortWalls(keys, walls);
    EXPECT_EQ(walls,
              (std::vector<WallEntry>{{1, 1, 0, -1}, {0, 1, 0, -1}, {1, 1, -1, 0}, {1, 0, -1, 0}}));
}

TEST(KruskalGenerator, ExchangeSortPutsEqualKeysLaterIndexFirst) {
    // Few distinct keys, so that nearly every key has equals.
    std::mt19937 engine(11);
    for (std::size_t count : {0u, 1u, 2u, 3u, 17u, 180u, 1000u})
        for (int distinct : {1, 2, 5, 40, 1 << 30}) {
            std::uniform_int_distribution<int> pick(0, distinct - 1);
            std::vector<double> keys(count);
            for (double& key : keys)
                key = pick(engine) / static_cast<double>(distinct);
            std::vector<WallEntry> walls(count);
            for (std::size_t i = 0; i < count; ++i)
                walls[i] = {static_cast<int>(i), 0, -1, 0};
            std::vector<double> refKeys = keys;
            std::vector<WallEntry> refWalls = walls;
            model::OrderWalls(refKeys, refWalls);
            mazeloom::SortWalls(keys, walls);
            EXPECT_EQ(keys, refKeys) << count << " keys, " << distinct << " distinct";
            EXPECT_EQ(walls, refWalls) << count << " keys, " << distinct << " distinct";
        }
}

TEST(KruskalGenerator, AgreesWithAUnionFindBuildDrawForDraw) {
    struct Case {
        int w, h;
        std::uint32_t seed;
        std::uint32_t valueMask;  // a narrow mask makes many keys equal
    };
    for (const Case& c :
         {Case{10, 10, 1, ~0u}, Case{10, 10, 2, ~0u}, Case{23, 17, 3, ~0u}, Case{40, 40, 4, ~0u},
          Case{10, 10, 5, 0x7u << 29}, Case{16, 9, 6, 0x3u << 30}, Case{30, 30, 7, 0xFu << 28}}) {
        std::mt19937 engine(c.seed);
        std::vector<std::uint32_t> values(static_cast<std::size_t>(mazeloom::WallCount(c.w, c.h)));
        for (auto& value : values)
            value = static_cast<std::uint32_t>(engine()) & c.valueMask;
        SequenceSource builtDraws(values), modelDraws(values);

        core::Maze built, modelled;
        std::vector<WallEntry> modelOpened;
        std::vector<int> openedSoFar;
        mazeloom::KruskalGenerateMaze(built, c.w, c.h, builtDraws, [&](const mazeloom::WallEntry&) {
            openedSoFar.push_back(testing_support::OpenInnerWalls(built, c.w, c.h));
            return true;
        });
        model::UnionFindKruskal(modelled, c.w, c.h, modelDraws, &modelOpened);

        EXPECT_EQ(built, modelled) << c.w << " x " << c.h << " seed " << c.seed;
        EXPECT_TRUE(testing_support::IsPerfectMaze(built)) << "seed " << c.seed;
        EXPECT_EQ(builtDraws.Remaining(), 0u);  // all C keys, and nothing else
        EXPECT_EQ(modelOpened.size(), openedSoFar.size());
        ASSERT_FALSE(openedSoFar.empty());
        EXPECT_EQ(openedSoFar.front(), 1);
        EXPECT_EQ(openedSoFar.back(), c.w * c.h - 1);
    }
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

TEST(CellsConnected, AnswersWhatThePathSearchAnswers) {
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+--+--+--+",
    });
    EXPECT_TRUE(mazeloom::CellsConnected(grid, 0, 0, 1, 0));
    EXPECT_TRUE(mazeloom::CellsConnected(grid, 1, 0, 0, 0));
    EXPECT_FALSE(mazeloom::CellsConnected(grid, 1, 0, 2, 0));
    EXPECT_FALSE(mazeloom::CellsConnected(grid, 0, 0, 0, 0));  // a cell and itself
}
