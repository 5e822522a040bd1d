// Drawing the wall grid: cell sizes, exact line coordinates, double buffering, path markers.
#include <gtest/gtest.h>

#include "GridView.h"
#include "Markers.h"
#include "MazeDrawing.h"
#include "RecordingCanvas.h"

using platform::Colour;
using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;
using Segment = RecordingCanvas::Segment;

TEST(GridView, CellSizeForItsBounds) {
    struct Case {
        int w, h, size;
    };
    for (const Case& c : {Case{10, 10, 16}, Case{50, 50, 16}, Case{51, 10, 11}, Case{70, 70, 11},
                          Case{10, 71, 8}, Case{71, 70, 8}, Case{100, 100, 8}})
        EXPECT_EQ(core::CellSizeFor(c.w, c.h), c.size) << c.w << " x " << c.h;
}

TEST(GridView, DrawMazeDrawsEveryWallAndTheProtrudingFrame) {
    core::Maze grid(11, 11, {1, 1});
    RecordingCanvas back, screen;
    core::DrawMaze(back, screen, true, grid, 16, 10);

    const std::vector<Segment>& lines = back.Segments();
    ASSERT_EQ(lines.size(), 2u * 100 + 2);
    EXPECT_EQ(lines[0], (Segment{10, 10, 26, 10, Colour::Black}));   // north of (0, 0)
    EXPECT_EQ(lines[1], (Segment{10, 10, 10, 26, Colour::Black}));   // west of (0, 0)
    EXPECT_EQ(lines[2], (Segment{10, 26, 26, 26, Colour::Black}));   // north of (0, 1)
    EXPECT_EQ(lines[20], (Segment{26, 10, 42, 10, Colour::Black}));  // column 1 comes next
    EXPECT_EQ(lines[200], (Segment{0, 170, 170, 170, Colour::Black}));
    EXPECT_EQ(lines[201], (Segment{170, 170, 170, 0, Colour::Black}));

    ASSERT_FALSE(back.Calls().empty());
    EXPECT_EQ(back.Calls().front().op, Op::FillRect);
    EXPECT_EQ(back.Calls().front().box, (platform::Rect{0, 0, 817, 817}));
    ASSERT_EQ(screen.Calls().size(), 1u);
    EXPECT_EQ(screen.Calls()[0].op, Op::CopyRect);
    EXPECT_EQ(screen.Calls()[0].box, (platform::Rect{0, 0, 817, 817}));
}

TEST(GridView, OnlyClosedSidesAreDrawnAndAnyNonZeroFlagIsAWall) {
    core::Maze grid = testing_support::ParseDrawing({
        "+--+--+",
        "|     |",
        "+--+--+",
    });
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
    EXPECT_TRUE(std::none_of(canvas.Calls().begin(), canvas.Calls().end(),
                             [](const auto& call) { return call.op == Op::FillRect; }));
}

TEST(GridView, NothingIsDrawnBeforeAMazeIsReady) {
    RecordingCanvas back, screen;
    core::DrawMaze(back, screen, false, core::Maze(11, 11), 16, 10);
    EXPECT_TRUE(back.Calls().empty());
    EXPECT_TRUE(screen.Calls().empty());
}

TEST(Markers, BoxesOfTheThreePrograms) {
    RecordingCanvas workbench;
    core::MarkPathWorkbench(workbench, {{2, 1}}, 11, 10);
    EXPECT_EQ(workbench.Ellipses(), (std::vector<platform::Rect>{{34, 23, 40, 29}}));
    EXPECT_EQ(workbench.Calls().back().pen, Colour::Black);

    RecordingCanvas depth;
    core::MarkPathDepthFirst(depth, {{0, 0}}, 16, 5, false);
    EXPECT_EQ(depth.Ellipses(), (std::vector<platform::Rect>{{12, 12, 17, 17}}));
    EXPECT_EQ(depth.Calls().back().pen, Colour::Black);
    EXPECT_EQ(depth.Calls().back().brush, Colour::Black);
    EXPECT_EQ(depth.BrushColor(), Colour::BtnFace);

    RecordingCanvas erase;
    core::MarkPathDepthFirst(erase, {{0, 0}}, 16, 5, true);
    EXPECT_EQ(erase.Ellipses(), depth.Ellipses());
    EXPECT_EQ(erase.Calls().back().pen, Colour::BtnFace);
    EXPECT_EQ(erase.Calls().back().brush, Colour::BtnFace);

    RecordingCanvas eller;
    core::MarkPathEller(eller, {{1, 0}, {0, 0}}, 14, 10);
    EXPECT_EQ(eller.Ellipses(), (std::vector<platform::Rect>{{30, 20, 36, 26}, {15, 20, 21, 26}}));
    EXPECT_EQ(eller.BrushColor(), Colour::BtnFace);
}

TEST(Markers, NoPathDrawsNothing) {
    RecordingCanvas canvas;
    canvas.SetBrushColor(Colour::Navy);
    core::MarkPathDepthFirst(canvas, {}, 16, 5, false);
    core::MarkPathEller(canvas, {}, 14, 10);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.BrushColor(), Colour::Navy);
}
