// Redrawing one box of the grid view gives, pixel for pixel, what drawing the
// whole grid gives, on the Qt canvas with its classic pixel rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridView.h"
#include "QtCanvas.h"
#include "RandomSource.h"

using canvas::Colour;
using canvas::Rect;
using platform::QtCanvas;

namespace {

constexpr int kSide = 817, kOffset = 10;

// A grid with every flag, border cells included, drawn at random from 0, 1 and
// 2: walls and openings anywhere, on the border too, and flags other than 1.
core::Maze RandomFlags(int width, int height, std::uint32_t seed) {
    core::MersenneSource random(seed);
    core::Maze grid(width + 1, height + 1);
    for (int x = 0; x <= width; ++x)
        for (int y = 0; y <= height; ++y)
            grid(x, y) = {static_cast<std::uint8_t>(random.Random(3)),
                          static_cast<std::uint8_t>(random.Random(3))};
    return grid;
}

// The whole picture, as the window's DrawMaze leaves its hidden image.
QtCanvas FullPicture(const core::Maze& grid, int cellSize) {
    QtCanvas back(kSide, kSide), screen(kSide, kSide);
    back.SetBrushColor(Colour::Teal);
    core::DrawMaze(back, screen, true, grid, cellSize, kOffset);
    return back;
}

// The first pixel of `actual` that is not what `expected` says, or "" when all are.
template <typename Expected>
std::string FirstDifference(const QtCanvas& actual, Expected expected) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (actual.Pixel(x, y) != expected(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

std::string FirstDifference(const QtCanvas& actual, const QtCanvas& expected) {
    if (actual.Image() == expected.Image()) return "";
    return FirstDifference(actual, [&](int x, int y) { return expected.Pixel(x, y); });
}

struct Size {
    int width, height, cellSize;
};
// Cell sizes 16, 11 and 8, each at the largest maze it is used for, whose
// picture comes close to the canvas's right and bottom edges.
constexpr Size kSizes[] = {{50, 50, 16}, {70, 70, 11}, {100, 100, 8}, {13, 7, 16}};

}  // namespace

TEST(GridViewRegion, ABoxRedrawnOverAnythingMatchesTheWholePicture) {
    for (const Size& size : kSizes) {
        const core::Maze grid = RandomFlags(size.width, size.height, 7);
        const QtCanvas whole = FullPicture(grid, size.cellSize);
        const int right = kOffset + size.width * size.cellSize;
        const int bottom = kOffset + size.height * size.cellSize;
        const int cell = size.cellSize;
        const Rect boxes[] = {
            {-5, -5, 30, 30},                 // the top-left corner, off the canvas
            {0, bottom - 3, 20, bottom + 4},  // the bottom frame's stub at the left edge
            {right - 2, -3, right + 3, 12},   // the right frame's stub at the top edge
            {right - cell, bottom - cell, right + 1,
             bottom + 1},                            // the frame's corner, ends included
            {right, bottom, right + 1, bottom + 1},  // the corner pixel alone
            {kOffset, kOffset + cell, kOffset + 1, kOffset + 2 * cell + 1},  // one west wall
            {kOffset + 3 * cell + 1, kOffset + cell + 1, kOffset + 4 * cell, kOffset + 2 * cell},
            {right - 7, 300, kSide + 40, 340},                     // across the canvas's right edge
            {200, kSide - 12, 260, kSide + 9},                     // across its bottom edge
            {kOffset + 5, kOffset + 5, kOffset + 6, kOffset + 6},  // inside a cell
            {0, 0, kSide, kSide},                                  // everything
            {40, 40, 40, 90},                                      // empty
        };
        for (const Rect& box : boxes) {
            // Everything but the box keeps its scribble: nothing is drawn outside it.
            QtCanvas scribbled(kSide, kSide);
            scribbled.SetBrushColor(Colour::Navy);
            scribbled.FillRect({0, 0, kSide, kSide});
            scribbled.SetBrushColor(Colour::Teal);
            core::ShowMazeRegion(scribbled, grid, size.width, size.height, cell, kOffset, box);
            auto expected = [&](int x, int y) {
                const bool inside =
                    x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                return inside ? whole.Pixel(x, y) : QRgb{0x000080};
            };
            EXPECT_EQ(FirstDifference(scribbled, expected), "")
                << size.width << " x " << size.height << " at " << cell << ", box " << box.Left
                << "," << box.Top << "," << box.Right << "," << box.Bottom;
            EXPECT_EQ(scribbled.PenColor(), Colour::Black);
        }
    }
}

TEST(GridViewRegion, RedrawingTheBoxOfEachOpenedWallKeepsThePictureWhole) {
    // The picture brought up to date one opened wall at a time, the way the
    // window shows a build growing: all inner walls in a random order, each
    // named from one of its two cells at random.
    for (const Size& size : kSizes) {
        struct Side {
            int x, y, dx, dy;
        };
        std::vector<Side> sides;
        for (int x = 0; x < size.width; ++x)
            for (int y = 0; y < size.height; ++y) {
                if (x > 0) sides.push_back({x, y, -1, 0});
                if (y > 0) sides.push_back({x, y, 0, -1});
            }
        core::MersenneSource random(11);
        for (std::size_t i = sides.size(); i > 1; --i)
            std::swap(sides[i - 1], sides[static_cast<std::size_t>(random.Random(int(i)))]);

        core::Maze grid(size.width + 1, size.height + 1);
        QtCanvas back = FullPicture(grid, size.cellSize), screen(kSide, kSide);
        screen.CopyRect({0, 0, kSide, kSide}, back, {0, 0, kSide, kSide});
        for (std::size_t i = 0; i < sides.size(); ++i) {
            Side side = sides[i];
            core::RemoveWall(grid, side.x, side.y, side.dx, side.dy);
            if (random.Random(2) == 1)
                side = {side.x + side.dx, side.y + side.dy, -side.dx, -side.dy};
            core::DrawMazeRegion(
                back, screen, true, grid, size.cellSize, kOffset,
                core::SideBox(side.x, side.y, side.dx, side.dy, size.cellSize, kOffset));
            // Checked after every wall in the small maze, now and then in the large ones.
            if (sides.size() > 300 && i % 997 != 0 && i + 1 != sides.size()) continue;
            const QtCanvas whole = FullPicture(grid, size.cellSize);
            ASSERT_EQ(FirstDifference(back, whole), "")
                << size.width << " x " << size.height << " after " << i + 1 << " walls";
            ASSERT_EQ(FirstDifference(screen, whole), "")
                << size.width << " x " << size.height << " after " << i + 1 << " walls";
        }
    }
}

TEST(GridViewRegion, ASideBoxHoldsTheWallWithBothItsEnds) {
    EXPECT_EQ(core::SideBox(2, 1, -1, 0, 16, 10), (Rect{42, 26, 43, 43}));  // west of (2, 1)
    EXPECT_EQ(core::SideBox(1, 1, 1, 0, 16, 10), (Rect{42, 26, 43, 43}));   // the same, from (1, 1)
    EXPECT_EQ(core::SideBox(2, 1, 0, -1, 11, 10), (Rect{32, 21, 44, 22}));  // north of (2, 1)
    EXPECT_EQ(core::SideBox(2, 0, 0, 1, 11, 10), (Rect{32, 21, 44, 22}));
    EXPECT_EQ(core::SideBox(0, 0, 0, 0, 8, 10), (Rect{10, 10, 19, 19}));
}
