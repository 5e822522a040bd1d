// The passage table read band by band: every side as core::CanStep sees it, on grids of any flags.
#include <gtest/gtest.h>

#include <random>

#include "Passages.h"

TEST(Passages, EverySideIsOpenExactlyWhenCanStepTakesIt) {
    struct Case {
        int columns, rows;  // the grid's
        int width, height;  // the area's, no larger
    };
    const Case cases[] = {{2, 2, 1, 1},   {5, 2, 4, 1},   {2, 9, 1, 8},     {34, 4, 33, 3},
                          {71, 6, 70, 5}, {71, 6, 40, 2}, {40, 41, 39, 40}, {100, 3, 64, 2}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        core::Maze grid(c.columns, c.rows);
        for (int x = 0; x < c.columns; ++x)
            for (int y = 0; y < c.rows; ++y)  // any flag but 1 counts as open
                grid(x, y) = {static_cast<std::uint8_t>(random() % 3),
                              static_cast<std::uint8_t>(random() % 3)};
        const analysis::Passages passages(grid, c.width, c.height);
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < c.height; ++y)
                for (int d = 0; d < 4; ++d)
                    ASSERT_EQ((passages.Open(passages.Index({x, y})) >> d) & 1,
                              core::CanStep(grid, c.width, c.height, x, y, d) ? 1 : 0)
                        << c.width << " x " << c.height << " at " << x << "," << y << " side " << d;
    }
}
