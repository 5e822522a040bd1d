// The difficulty figure and its bands on mazes of known shape, and the farthest edge ends of a
// masked maze against brute force.
#include <gtest/gtest.h>

#include <algorithm>

#include "Difficulty.h"
#include "DistanceMap.h"
#include "EdgeEnds.h"
#include "Mask.h"
#include "MazeShapes.h"
#include "PathSearch.h"

using core::CellPos;

TEST(AnalysisDifficulty, TheFigureIsTheSolutionsShareOfTheLongestPath) {
    // A serpentine's corner-to-corner way is the whole maze and its longest path.
    const core::Maze snake = testing_support::Serpentine(4, 3);
    const analysis::Difficulty whole =
        analysis::MeasureDifficulty(snake, 4, 3, core::SearchPath(snake, 4, 3, {0, 0}, {3, 2}));
    EXPECT_EQ(whole.pathCells, 12);
    EXPECT_EQ(whole.longestCells, 12);
    EXPECT_EQ(whole.forks, 0);
    EXPECT_EQ(whole.figure, 100);
    // A comb 5 x 4: along the top row and down the last column, 8 cells; the longest path
    // comes up the first column too, 11; three forks on the top row. floor(800 / 11) = 72.
    const core::Maze comb = testing_support::Comb(5, 4);
    const analysis::Difficulty combed =
        analysis::MeasureDifficulty(comb, 5, 4, core::SearchPath(comb, 5, 4, {0, 0}, {4, 3}));
    EXPECT_EQ(combed.pathCells, 8);
    EXPECT_EQ(combed.longestCells, 11);
    EXPECT_EQ(combed.forks, 3);
    EXPECT_EQ(combed.figure, 72);
}

TEST(AnalysisDifficulty, BandsSplitAtTheStatedFigures) {
    using analysis::DifficultyBand;
    const std::pair<int, DifficultyBand> cases[] = {
        {0, DifficultyBand::Easy},    {54, DifficultyBand::Easy}, {55, DifficultyBand::Medium},
        {69, DifficultyBand::Medium}, {70, DifficultyBand::Hard}, {100, DifficultyBand::Hard}};
    for (const auto& [figure, band] : cases)
        EXPECT_EQ(analysis::BandOf(figure), band) << figure;
    for (DifficultyBand band : {DifficultyBand::Easy, DifficultyBand::Medium, DifficultyBand::Hard})
        EXPECT_EQ(analysis::FindBand(analysis::BandName(band)), band);
    EXPECT_FALSE(analysis::FindBand("Hard"));
}

TEST(AnalysisEdgeEnds, OnAMaskTheEndsAreTheMasksEdgeCellsFarthestApart) {
    // A 9 x 9 mask with a 3 x 5 notch from the top and a hole in the lower middle: its edge
    // cells include those beside the notch and around the hole.
    core::Mask mask(9, 9);
    for (int y = 0; y < 5; ++y)
        for (int x = 3; x < 6; ++x)
            mask.Set(x, y, false);
    mask.Set(4, 7, false);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        core::Maze maze = testing_support::BinaryTree(9, 9, seed);
        const analysis::EdgeEnds whole = analysis::FarthestEdgeEnds(maze, 9, 9),
                                 unmasked = analysis::FarthestEdgeEnds(maze, 9, 9, core::Mask());
        EXPECT_EQ(unmasked.entrance, whole.entrance) << seed;
        EXPECT_EQ(unmasked.exit, whole.exit) << seed;
        EXPECT_EQ(unmasked.length, whole.length) << seed;
        core::CloseOutside(maze, mask);
        int best = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                if (!mask.OnEdge(x, y)) continue;
                const analysis::DistanceMap map = analysis::DistancesFrom(maze, 9, 9, {x, y});
                for (int v = 0; v < 9; ++v)
                    for (int u = 0; u < 9; ++u)
                        if (mask.OnEdge(u, v)) best = std::max(best, map.At({u, v}));
            }
        const analysis::EdgeEnds ends = analysis::FarthestEdgeEnds(maze, 9, 9, mask);
        EXPECT_TRUE(mask.OnEdge(ends.entrance.x, ends.entrance.y)) << seed;
        EXPECT_TRUE(mask.OnEdge(ends.exit.x, ends.exit.y)) << seed;
        EXPECT_EQ(ends.length, best + 1) << seed;
        EXPECT_EQ(core::SearchPath(maze, 9, 9, ends.entrance, ends.exit).size(),
                  static_cast<std::size_t>(best + 1))
            << seed;
    }
}
