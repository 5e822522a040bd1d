// The heat map's palette and levels: near to far, one level per step at most.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DistanceMap.h"
#include "HeatPalette.h"
#include "MazeShapes.h"

using namespace analysis;

namespace {

// Weighs the red, green and blue bytes of a packed 0xRRGGBB value by the Rec. 709 luma factors,
// which is enough to order palette entries from dark to light.
double Luminance(std::uint32_t rgb) {
    return 0.2126 * (rgb >> 16 & 0xff) + 0.7152 * (rgb >> 8 & 0xff) + 0.0722 * (rgb & 0xff);
}

}  // namespace

// Each palette step must be strictly brighter than the one before it, and no step may equal the
// unreachable grey. A distance of kUnreachable maps to that grey whatever the farthest distance
// is.
TEST(AnalysisHeatPalette, RunsFromDarkToLightAndGreyIsNotInIt) {
    for (int step = 1; step < kHeatSteps; ++step) {
        EXPECT_GT(Luminance(HeatPaletteRgb(step)), Luminance(HeatPaletteRgb(step - 1))) << step;
        EXPECT_NE(HeatPaletteRgb(step), kUnreachableRgb);
    }
    EXPECT_EQ(HeatRgb(kUnreachable, 10), kUnreachableRgb);
}

TEST(AnalysisHeatPalette, StartIsNearFarthestIsFarNeighboursOneLevelApart) {
    // Distances up to 3, 63 and far beyond the palette's 64 steps.
    const core::Maze mazes[] = {
        testing_support::Serpentine(4, 1), testing_support::Serpentine(8, 8),
        testing_support::BinaryTree(30, 20, 3), testing_support::Serpentine(40, 30)};
    for (const core::Maze& grid : mazes) {
        const int w = grid.Width(), h = grid.Height();
        const DistanceMap map = DistancesFrom(grid, w, h, {0, 0});
        const int far = map.Farthest();
        EXPECT_EQ(HeatRgb(0, far), HeatPaletteRgb(0));
        EXPECT_EQ(HeatRgb(far, far), HeatPaletteRgb(kHeatSteps - 1));
        // The number of levels is capped by the palette: Serpentine(4, 1) has farthest 3 and so 4
        // levels, while the larger mazes use all kHeatSteps.
        EXPECT_EQ(HeatLevels(far), std::min(kHeatSteps, far + 1));
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int d : {0, 3})  // east and south cover every open side once
                    if (core::CanStep(grid, w, h, x, y, d)) {
                        // Cells joined by an open side lie one step apart from the start, so their
                        // heat levels may differ by at most one. Otherwise the map would skip a
                        // level between neighbours.
                        const int a = HeatLevel(map.At({x, y}), far);
                        const int b =
                            HeatLevel(map.At({x + core::DirX[d], y + core::DirY[d]}), far);
                        EXPECT_LE(std::abs(a - b), 1) << x << "," << y;
                    }
    }
}
