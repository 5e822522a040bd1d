// The bounded longest-path search against a sweep from every cell, on mazes with loops and in
// parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Braid.h"
#include "DistanceMap.h"
#include "KruskalGenerator.h"
#include "LongestPath.h"
#include "MazeDrawing.h"
#include "MazeShapes.h"
#include "Passages.h"
#include "PrimGenerator.h"

using core::CellPos;

namespace {

// The per-cell sweep the bounded search replaces: the largest distance of
// each part, and the part that wins (the first in row order of its first cell
// among the longest). Parts are named by their first cell.
struct SweptFromEveryCell {
    int steps = -1;
    int winner = -1;
    std::vector<int> partOf;
};

SweptFromEveryCell SweepFromEveryCell(const core::Maze& grid, int width, int height) {
    const analysis::Passages passages(grid, width, height);
    const auto cells = static_cast<std::size_t>(passages.Cells());
    SweptFromEveryCell swept;
    swept.partOf.assign(cells, -1);
    std::vector<int> longest(cells, -1), steps(cells), queue(cells);
    for (int cell = 0; cell < passages.Cells(); ++cell) {
        std::fill(steps.begin(), steps.end(), analysis::kUnreachable);
        const int reached = analysis::Sweep(passages, cell, steps, queue);
        if (swept.partOf[static_cast<std::size_t>(cell)] < 0)
            for (int i = 0; i < reached; ++i)
                swept.partOf[static_cast<std::size_t>(queue[static_cast<std::size_t>(i)])] = cell;
        int& part = longest[static_cast<std::size_t>(swept.partOf[static_cast<std::size_t>(cell)])];
        part = std::max(part, steps[static_cast<std::size_t>(queue[reached - 1])]);
    }
    for (int first = 0; first < passages.Cells(); ++first)
        if (longest[static_cast<std::size_t>(first)] > swept.steps) {
            swept.steps = longest[static_cast<std::size_t>(first)];
            swept.winner = first;
        }
    return swept;
}

core::Maze Braided(bool kruskal, int width, int height, double p, unsigned seed) {
    core::MersenneSource random(seed);
    core::Maze grid;
    if (kruskal)
        mazeloom::KruskalGenerateMaze(grid, width, height, random);
    else
        mazeloom::PrimGenerateMaze(grid, width, height, random);
    analysis::Braid(grid, width, height, p, random);
    return grid;
}

// Closes each open inner side with chance `share`: parts of every size, some
// with loops and some without.
core::Maze CutApart(core::Maze grid, double share, unsigned seed) {
    std::mt19937 random(seed);
    const auto cut = [&] { return random() < share * 4294967296.0; };
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
            if (x > 0 && cut()) grid(x, y).West = 1;
            if (y > 0 && cut()) grid(x, y).North = 1;
        }
    return grid;
}

struct Case {
    std::string name;
    core::Maze grid;
};

std::vector<Case> MazesWithLoops() {
    std::vector<Case> cases;
    const auto add = [&](std::string name, core::Maze grid) {
        cases.push_back({std::move(name), std::move(grid)});
    };
    for (double p : {0.1, 0.5, 1.0}) {
        const std::string braid = " braided " + std::to_string(p);
        // 2750 cells: above the 2500 that a sweep from every cell was once kept to.
        add("kruskal 55 x 50" + braid, Braided(true, 55, 50, p, 1));
        add("prim 30 x 20" + braid, Braided(false, 30, 20, p, 2));
        // Small ones, where many cells tie for the bounds.
        for (unsigned seed = 1; seed <= 30; ++seed)
            for (auto [w, h] : {std::pair{3, 3}, {5, 4}, {9, 7}})
                add("kruskal " + std::to_string(w) + " x " + std::to_string(h) + " seed " +
                        std::to_string(seed) + braid,
                    Braided(true, w, h, p, seed));
        for (double share : {0.2, 0.5})
            for (unsigned seed = 1; seed <= 4; ++seed)
                add("kruskal 40 x 30 seed " + std::to_string(seed) + braid + " cut " +
                        std::to_string(share),
                    CutApart(Braided(true, 40, 30, p, seed), share, seed));
    }
    return cases;
}

CellPos Cell(int index, int width) {
    return {index % width, index / width};
}

}  // namespace

TEST(AnalysisLongestPath, EqualsASweepFromEveryCellWithEndsThatFarApartInTheWinningPart) {
    for (const Case& c : MazesWithLoops()) {
        SCOPED_TRACE(c.name);
        const int w = c.grid.Width(), h = c.grid.Height();
        const SweptFromEveryCell swept = SweepFromEveryCell(c.grid, w, h);
        const analysis::LongestPath longest = analysis::FindLongestPath(c.grid, w, h);
        EXPECT_TRUE(longest.exact);
        ASSERT_EQ(longest.length, swept.steps + 1);
        EXPECT_EQ(analysis::DistancesFrom(c.grid, w, h, longest.from).At(longest.to), swept.steps);
        const int from = longest.from.y * w + longest.from.x;
        EXPECT_LE(from, longest.to.y * w + longest.to.x);
        EXPECT_EQ(swept.partOf[static_cast<std::size_t>(from)], swept.winner)
            << "ends in the part first at " << testing::PrintToString(Cell(swept.winner, w));
    }
}

TEST(AnalysisLongestPath, PerfectMazesKeepTheirTwoSweepsAndTheirEnds) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const core::Maze grid = Braided(seed != 2, 40, 30, 0, seed);
        const analysis::Passages passages(grid, 40, 30);
        std::vector<int> steps(1200, analysis::kUnreachable), queue(1200);
        const auto lastReached = [&](int start) {
            std::fill(steps.begin(), steps.end(), analysis::kUnreachable);
            return queue[static_cast<std::size_t>(analysis::Sweep(passages, start, steps, queue) -
                                                  1)];
        };
        const int end = lastReached(0), other = lastReached(end);
        const analysis::LongestPath longest = analysis::FindLongestPath(grid, 40, 30);
        EXPECT_EQ(longest.sweeps, 2);
        EXPECT_EQ(longest.length, SweepFromEveryCell(grid, 40, 30).steps + 1);
        EXPECT_EQ(longest.from, passages.Cell(std::min(end, other)));
        EXPECT_EQ(longest.to, passages.Cell(std::max(end, other)));
    }
}

TEST(AnalysisLongestPath, HandBuiltShapesGiveTheirFarthestPair) {
    struct Shape {
        const char* name;
        core::Maze grid;
        int length;
        CellPos from, to;
    };
    const Shape shapes[] = {
        // Every side open: the first sweep, from the top-left corner, ends in
        // the opposite one.
        {"open field 5 x 4",
         testing_support::ParseDrawing({
             "+--+--+--+--+--+",
             "|              |",
             "+  +  +  +  +  +",
             "|              |",
             "+  +  +  +  +  +",
             "|              |",
             "+  +  +  +  +  +",
             "|              |",
             "+--+--+--+--+--+",
         }),
         8,
         {0, 0},
         {4, 3}},
        // A ring of eight with a spur into the middle: the one farthest pair is
        // the spur's end and the ring's far side. Two sweeps from the corner
        // find only 4 steps.
        {"ring with a spur",
         testing_support::ParseDrawing({
             "+--+--+--+",
             "|        |",
             "+  +--+  +",
             "|     |  |",
             "+  +--+  +",
             "|        |",
             "+--+--+--+",
         }),
         6,
         {1, 1},
         {2, 1}},
        // A ring of eight and, later in row order, a corridor as long as the
        // ring is across: the ring keeps it, with the first sweep's ends.
        {"a later part as long",
         testing_support::ParseDrawing({
             "+--+--+--+--+--+--+--+--+--+",
             "|           |              |",
             "+  +--+--+  +--+--+--+--+--+",
             "|           |     |        |",
             "+--+--+--+--+--+--+--+--+--+",
         }),
         5,
         {0, 0},
         {3, 1}},
        // The same with the corridor one cell longer: now it wins.
        {"a later part longer",
         testing_support::ParseDrawing({
             "+--+--+--+--+--+--+--+--+--+--+",
             "|           |                 |",
             "+  +--+--+  +--+--+--+--+--+--+",
             "|           |     |           |",
             "+--+--+--+--+--+--+--+--+--+--+",
         }),
         6,
         {4, 0},
         {9, 0}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const analysis::LongestPath longest =
            analysis::FindLongestPath(shape.grid, shape.grid.Width(), shape.grid.Height());
        EXPECT_EQ(longest.length, shape.length);
        EXPECT_EQ(longest.from, shape.from);
        EXPECT_EQ(longest.to, shape.to);
    }
}
