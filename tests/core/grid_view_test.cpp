// Drawing the wall grid: cell sizes, exact line coordinates, double buffering.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "GridView.h"
#include "MazeDrawing.h"
#include "RecordingCanvas.h"

using canvas::Colour;
using canvas::RecordingCanvas;
using Op = RecordingCanvas::Op;
using Segment = RecordingCanvas::Segment;

// The cases sit on each size's bounds and show the larger side deciding: 16 while both sides are
// at most 50, 11 once either passes 50 (51 x 10), 8 once either passes 70 (10 x 71, 71 x 70), up
// to 100 x 100.
TEST(GridView, CellSizeForItsBounds) {
    struct Case {
        int w, h, size;
    };
    for (const Case& c : {Case{10, 10, 16}, Case{50, 50, 16}, Case{51, 10, 11}, Case{70, 70, 11},
                          Case{10, 71, 8}, Case{71, 70, 8}, Case{100, 100, 8}})
        EXPECT_EQ(core::CellSizeFor(c.w, c.h), c.size) << c.w << " x " << c.h;
}

TEST(GridView, DrawMazeDrawsEveryWallAndTheProtrudingFrame) {
    // Eleven by eleven cells with every flag 1 is a 10 x 10 maze plus its border row and column,
    // so every inner and outer side is closed.
    core::Maze grid(11, 11, {1, 1});
    RecordingCanvas back, screen;
    core::DrawMaze(back, screen, true, grid, 16, 10);

    const std::vector<Segment>& lines = back.Segments();
    // Each of the 100 cells draws its north and west side, 200 lines, and two frame lines follow.
    // Lines go column by column, so column 1 begins at index 20.
    ASSERT_EQ(lines.size(), 2u * 100 + 2);
    EXPECT_EQ(lines[0], (Segment{10, 10, 26, 10, Colour::Black}));   // north of (0, 0)
    EXPECT_EQ(lines[1], (Segment{10, 10, 10, 26, Colour::Black}));   // west of (0, 0)
    EXPECT_EQ(lines[2], (Segment{10, 26, 26, 26, Colour::Black}));   // north of (0, 1)
    EXPECT_EQ(lines[20], (Segment{26, 10, 42, 10, Colour::Black}));  // column 1 comes next
    // The frame closes the south and east: 170 is 10 + 10 x 16. Each frame line runs on to the
    // canvas edge at 0 rather than stopping at the offset.
    EXPECT_EQ(lines[200], (Segment{0, 170, 170, 170, Colour::Black}));
    EXPECT_EQ(lines[201], (Segment{170, 170, 170, 0, Colour::Black}));

    // The hidden image is cleared first over the whole 817 x 817 canvas. The screen gets exactly
    // one call, a copy of the whole image.
    ASSERT_FALSE(back.Calls().empty());
    EXPECT_EQ(back.Calls().front().op, Op::FillRect);
    EXPECT_EQ(back.Calls().front().box, (canvas::Rect{0, 0, 817, 817}));
    ASSERT_EQ(screen.Calls().size(), 1u);
    EXPECT_EQ(screen.Calls()[0].op, Op::CopyRect);
    EXPECT_EQ(screen.Calls()[0].box, (canvas::Rect{0, 0, 817, 817}));
}

TEST(GridView, OnlyClosedSidesAreDrawnAndAnyNonZeroFlagIsAWall) {
    core::Maze grid = testing_support::ParseDrawing({
        "+--+--+",
        "|     |",
        "+--+--+",
    });
    // Setting 2 here shows that any non-zero flag counts as a wall, not only 1; without this line
    // the west side of (1, 0) would be open and its segment missing.
    grid(1, 0).West = 2;
    RecordingCanvas canvas;
    core::ShowMaze(canvas, grid, 2, 1, 16, 5);
    EXPECT_EQ(canvas.Segments(), (std::vector<Segment>{
                                     {5, 5, 21, 5, Colour::Black},
                                     {5, 5, 5, 21, Colour::Black},
                                     {21, 5, 37, 5, Colour::Black},
                                     {21, 5, 21, 21, Colour::Black},
                                     {0, 21, 37, 21, Colour::Black},
                                     {37, 21, 37, 0, Colour::Black},
                                 }));
    // ShowMaze paints only lines and never clears, unlike DrawMaze.
    EXPECT_TRUE(std::none_of(canvas.Calls().begin(), canvas.Calls().end(),
                             [](const auto& call) { return call.op == Op::FillRect; }));
}

TEST(GridView, ShowMazeRunsDrawsEachStraightRunOfWallsAsOneLine) {
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+  +--+--+",
        "|        |",
        "+--+--+--+",
    });
    RecordingCanvas canvas;
    // The pen is set to navy beforehand, yet every run comes out black, so ShowMazeRuns sets its
    // own pen.
    canvas.SetPenColor(Colour::Navy);
    core::ShowMazeRuns(canvas, grid, 3, 2, 16, 5);
    // Horizontal runs come row by row, then vertical runs column by column, then the frame. Row
    // 1's run starts at x = 21 because the north side of (0, 1) is open, and column 1 draws
    // nothing because both its west sides are open.
    EXPECT_EQ(canvas.Segments(), (std::vector<Segment>{
                                     {5, 5, 53, 5, Colour::Black},     // row 0, whole
                                     {21, 21, 53, 21, Colour::Black},  // row 1 from x = 1
                                     {5, 5, 5, 37, Colour::Black},     // column 0, whole
                                     {37, 5, 37, 21, Colour::Black},   // column 2, row 0 only
                                     {0, 37, 53, 37, Colour::Black},   // the frame
                                     {53, 37, 53, 0, Colour::Black},
                                 }));
}

namespace {

// The pixels an axis-parallel line covers: from its start up to its end point, left out.
std::vector<std::pair<int, int>> LinePixels(const Segment& line) {
    std::vector<std::pair<int, int>> pixels;
    // dx and dy are each -1, 0 or 1, the sign of the step. For {37, 21, 37, 0} the pixels run from
    // (37, 21) up to (37, 1). A line whose ends are equal gives no pixels.
    const int dx = (line.x2 > line.x1) - (line.x2 < line.x1);
    const int dy = (line.y2 > line.y1) - (line.y2 < line.y1);
    for (int x = line.x1, y = line.y1; x != line.x2 || y != line.y2; x += dx, y += dy)
        pixels.emplace_back(x, y);
    return pixels;
}

}  // namespace

TEST(GridView, ShowMazeRunsCoversTheSamePixelsAsShowMazeWithMaximalRuns) {
    struct Case {
        int w, h, cell, offset;
        unsigned seed;
    };
    for (const Case& c : {Case{1, 1, 16, 10, 1}, Case{1, 7, 8, 5, 2}, Case{13, 5, 11, 10, 3},
                          Case{20, 20, 8, 10, 4}, Case{30, 9, 16, 0, 5}}) {
        // Flags 0, 1 or 2 at random, the border cells too: loops, open sides, odd values.
        std::mt19937 random(c.seed);
        // The border cells get random flags too, so open frame sides and stray walls there are
        // covered.
        core::Maze grid(c.w + 1, c.h + 1);
        for (int x = 0; x <= c.w; ++x)
            for (int y = 0; y <= c.h; ++y)
                grid(x, y) = {static_cast<std::uint8_t>(random() % 3),
                              static_cast<std::uint8_t>(random() % 3)};
        RecordingCanvas plain, runs;
        core::ShowMaze(plain, grid, c.w, c.h, c.cell, c.offset);
        core::ShowMazeRuns(runs, grid, c.w, c.h, c.cell, c.offset);

        std::set<std::pair<int, int>> expected, drawn;
        for (const Segment& line : plain.Segments())
            for (const auto& pixel : LinePixels(line))
                expected.insert(pixel);
        // Lines along one axis never paint a pixel twice.
        std::set<std::pair<int, int>> along[2];
        // Counts per axis match the set sizes only when no two runs along one axis overlap.
        // Crossings of horizontal and vertical lines are allowed, hence the split by axis.
        std::size_t painted[2] = {0, 0};
        for (const Segment& line : runs.Segments()) {
            EXPECT_EQ(line.pen, Colour::Black);
            const int axis = line.y1 == line.y2 ? 0 : 1;
            for (const auto& pixel : LinePixels(line)) {
                drawn.insert(pixel);
                along[axis].insert(pixel);
                ++painted[axis];
            }
        }
        const std::string what = std::to_string(c.w) + " x " + std::to_string(c.h);
        EXPECT_EQ(drawn, expected) << what;
        EXPECT_EQ(painted[0], along[0].size()) << what;
        EXPECT_EQ(painted[1], along[1].size()) << what;
        // No run could be longer: none ends where another on its grid line begins.
        auto horizontal = [](const Segment& s) { return s.y1 == s.y2; };
        // Because an end pixel is left out, a run ending where another of the same direction
        // starts means the two touch and should have been one. Comparing a run with itself also
        // rules out zero-length runs.
        for (const Segment& a : runs.Segments())
            for (const Segment& b : runs.Segments())
                EXPECT_FALSE(a.x2 == b.x1 && a.y2 == b.y1 && horizontal(a) == horizontal(b))
                    << what << ": " << a.x1 << "," << a.y1 << " and " << b.x1 << "," << b.y1;
    }
}

TEST(GridView, NothingIsDrawnBeforeAMazeIsReady) {
    RecordingCanvas back, screen;
    // With the ready flag false, neither canvas gets any call, not even the clear or the copy.
    core::DrawMaze(back, screen, false, core::Maze(11, 11), 16, 10);
    EXPECT_TRUE(back.Calls().empty());
    EXPECT_TRUE(screen.Calls().empty());
}
