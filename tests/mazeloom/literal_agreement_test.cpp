// The shipped generators and wave solver against the plain algorithms they
// replace: the same draws must give the same grid, the same hook calls with
// the same walls in the same order, and the same number of draws used.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "KruskalGenerator.h"
#include "LiteralAlgorithms.h"
#include "MazeChecks.h"
#include "PrimGenerator.h"
#include "WallOrder.h"
#include "WaveTracing.h"

using core::SequenceSource;
using mazeloom::WallEntry;

namespace {

using Generator =
    std::function<bool(core::Maze&, int, int, core::RandomSource&, const mazeloom::StepHook&)>;

struct Pair {
    std::string name;
    Generator shipped;
    Generator literal;
    std::size_t (*draws)(int w, int h);
};

std::size_t PrimDraws(int w, int h) {
    return 2 + 2 * static_cast<std::size_t>(w * h - 1);
}
std::size_t KruskalDraws(int w, int h) {
    return static_cast<std::size_t>(mazeloom::WallCount(w, h));
}

const Pair kPairs[] = {
    {"Prim", mazeloom::PrimGenerateMaze, literal::PrimGenerateMaze, PrimDraws},
    {"Kruskal", mazeloom::KruskalGenerateMaze, literal::KruskalGenerateMaze, KruskalDraws},
};

// Draws taken from a pool of `distinct` values (0 = any 32-bit value). Small
// pools make equal keys and extreme picks (first or last frontier cell) common.
std::vector<std::uint32_t> PoolDraws(std::size_t count, int distinct, std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::vector<std::uint32_t> pool;
    for (int i = 0; i < distinct; ++i)
        pool.push_back(static_cast<std::uint32_t>(engine()));
    if (distinct >= 2) {
        pool[0] = 0;            // the lowest key, the first pick
        pool[1] = 0xFFFFFFFFu;  // the highest key, the last pick
    }
    std::vector<std::uint32_t> values(count);
    for (auto& value : values)
        value = distinct == 0 ? static_cast<std::uint32_t>(engine())
                              : pool[engine() % static_cast<std::uint32_t>(distinct)];
    return values;
}

struct Build {
    core::Maze grid;
    std::vector<WallEntry> opened;
    std::size_t drawsUsed = 0;
    bool finished = false;
};

// One build over the given draws, recording the hook calls; the hook stops the
// build after `stopAfter` steps when that is not 0.
Build RunBuild(const Generator& generate, int w, int h, const std::vector<std::uint32_t>& values,
               std::size_t stopAfter = 0) {
    Build build;
    SequenceSource draws(values);
    build.finished = generate(build.grid, w, h, draws, [&](const WallEntry& wall) {
        build.opened.push_back(wall);
        return stopAfter == 0 || build.opened.size() < stopAfter;
    });
    build.drawsUsed = draws.Used();
    return build;
}

void ExpectSameBuild(const Build& shipped, const Build& reference, const std::string& what) {
    EXPECT_EQ(shipped.grid, reference.grid) << what;
    EXPECT_EQ(shipped.opened, reference.opened) << what;
    EXPECT_EQ(shipped.drawsUsed, reference.drawsUsed) << what;
    EXPECT_EQ(shipped.finished, reference.finished) << what;
}

}  // namespace

TEST(LiteralAgreement, GeneratorsGiveTheSameMazeDrawForDraw) {
    struct Case {
        int w, h;
        int distinct;  // 0: any value
        int seeds;
    };
    const Case cases[] = {
        {1, 1, 0, 1},   {1, 2, 0, 3},   {2, 1, 0, 3},   {2, 2, 1, 1},  {2, 2, 2, 8},
        {1, 17, 3, 5},  {17, 1, 3, 5},  {2, 30, 0, 4},  {30, 2, 4, 4}, {3, 3, 2, 20},
        {10, 10, 0, 8}, {10, 10, 2, 8}, {10, 10, 5, 8}, {13, 7, 1, 2}, {23, 17, 0, 4},
        {23, 17, 3, 4}, {40, 40, 0, 2}, {40, 40, 6, 2}, {64, 3, 2, 2}, {5, 70, 0, 2},
    };
    for (const Pair& pair : kPairs)
        for (const Case& c : cases)
            for (int seed = 1; seed <= c.seeds; ++seed) {
                const auto values =
                    PoolDraws(pair.draws(c.w, c.h), c.distinct, static_cast<std::uint32_t>(seed));
                const std::string what =
                    pair.name + " " + std::to_string(c.w) + " x " + std::to_string(c.h) +
                    ", pool " + std::to_string(c.distinct) + ", seed " + std::to_string(seed);
                const Build shipped = RunBuild(pair.shipped, c.w, c.h, values);
                ExpectSameBuild(shipped, RunBuild(pair.literal, c.w, c.h, values), what);
                EXPECT_TRUE(testing_support::IsPerfectMaze(shipped.grid)) << what;
            }
}

TEST(LiteralAgreement, FullSizeBuildsAgree) {
    // One build at the window's largest size for each generator, and one with
    // many equal keys: a draw pool of 50 values for about 20 000 walls.
    for (const Pair& pair : kPairs)
        for (int distinct : {0, 50}) {
            const auto values = PoolDraws(pair.draws(100, 100), distinct, 77);
            ExpectSameBuild(RunBuild(pair.shipped, 100, 100, values),
                            RunBuild(pair.literal, 100, 100, values),
                            pair.name + " 100 x 100, pool " + std::to_string(distinct));
        }
}

TEST(LiteralAgreement, AStoppedBuildStopsAtTheSameStep) {
    for (const Pair& pair : kPairs)
        for (std::size_t stop : {1u, 2u, 57u, 98u}) {
            const auto values = PoolDraws(pair.draws(10, 10), 3, 5);
            const Build shipped = RunBuild(pair.shipped, 10, 10, values, stop);
            ExpectSameBuild(shipped, RunBuild(pair.literal, 10, 10, values, stop),
                            pair.name + " stopped after " + std::to_string(stop));
            EXPECT_EQ(shipped.opened.size(), stop);
            EXPECT_EQ(shipped.finished, stop == 99u);
        }
}

TEST(LiteralAgreement, ExchangeSortOrderEqualsTheRadixOrder) {
    const auto exchangeOrder = [](const std::vector<std::uint32_t>& keys) {
        std::vector<double> reals;
        std::vector<WallEntry> tags;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            reals.push_back(keys[i] / 4294967296.0);
            tags.push_back({static_cast<int>(i), 0, 0, 0});
        }
        literal::SortWalls(reals, tags);
        std::vector<std::uint32_t> order;
        for (const WallEntry& tag : tags)
            order.push_back(static_cast<std::uint32_t>(tag.X));
        return order;
    };
    std::mt19937 engine(11);
    for (std::size_t count : {0u, 1u, 2u, 3u, 17u, 180u, 2049u})
        for (int distinct : {1, 2, 5, 40, 0}) {
            const std::vector<std::uint32_t> keys =
                PoolDraws(count, distinct, static_cast<std::uint32_t>(engine()));
            EXPECT_EQ(mazeloom::SortedWallOrder(keys), exchangeOrder(keys))
                << count << " keys, pool " << distinct;
        }
    // Keys alike but in the bits one pass of the radix sort reads (0-10, 11-21
    // or 22-31), and keys at those digits' edges, all with many ties.
    for (int shift : {0, 11, 22}) {
        std::vector<std::uint32_t> keys;
        for (int i = 0; i < 700; ++i)
            keys.push_back(0x5A5A5A5Au ^ (static_cast<std::uint32_t>(engine() % 6) << shift));
        EXPECT_EQ(mazeloom::SortedWallOrder(keys), exchangeOrder(keys)) << "bits from " << shift;
    }
    const std::uint32_t edges[] = {0, 0x7FF, 0x800, 0x3FFFFF, 0x400000, 0xFFBFFFFF, 0xFFFFFFFF};
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < 700; ++i)
        keys.push_back(edges[engine() % std::size(edges)]);
    EXPECT_EQ(mazeloom::SortedWallOrder(keys), exchangeOrder(keys)) << "digit edges";
}

TEST(LiteralAgreement, WallAtFollowsTheListOrder) {
    for (auto [w, h] : {std::pair{1, 1}, {1, 5}, {5, 1}, {2, 2}, {10, 10}, {7, 3}}) {
        const std::vector<WallEntry> list = literal::MakeWallList(w, h);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(mazeloom::WallCount(w, h)));
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(mazeloom::WallAt(w, h, static_cast<std::uint32_t>(i)), list[i])
                << w << " x " << h << " index " << i;
    }
}

TEST(LiteralAgreement, WaveTracingMarksTheSameCells) {
    // Grids with loops, where several shortest paths tie, and with some outer
    // sides open: a perfect maze with extra walls opened at random.
    std::mt19937 engine(21);
    for (auto [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {10, 10}, {17, 6}, {30, 30}})
        for (int round = 0; round < 12; ++round) {
            core::MersenneSource source(static_cast<std::uint32_t>(engine()));
            core::Maze grid;
            mazeloom::KruskalGenerateMaze(grid, w, h, source);
            const int extra = static_cast<int>(engine() % static_cast<unsigned>(w * h + 1));
            for (int i = 0; i < extra; ++i) {
                const int x = static_cast<int>(engine() % static_cast<unsigned>(w + 1));
                const int y = static_cast<int>(engine() % static_cast<unsigned>(h + 1));
                (engine() % 2 ? grid(x, y).West : grid(x, y).North) = 0;
            }
            for (int pick = 0; pick < 6; ++pick) {
                const core::CellPos start{static_cast<int>(engine() % static_cast<unsigned>(w)),
                                          static_cast<int>(engine() % static_cast<unsigned>(h))};
                const core::CellPos goal =
                    pick == 0
                        ? start
                        : core::CellPos{static_cast<int>(engine() % static_cast<unsigned>(w)),
                                        static_cast<int>(engine() % static_cast<unsigned>(h))};
                EXPECT_EQ(mazeloom::WaveTracePath(grid, start, goal),
                          literal::WaveTracePath(grid, start, goal))
                    << w << " x " << h << " round " << round << " from (" << start.x << ", "
                    << start.y << ") to (" << goal.x << ", " << goal.y << ")";
            }
        }
}
