// The depth-first program's path dots, drawn and erased.
#include <gtest/gtest.h>

#include "DelveMarkers.h"
#include "RecordingCanvas.h"

using canvas::Colour;
using canvas::RecordingCanvas;

TEST(DelveMarkers, BlackDotsAndTheirErasureCoverTheSameBoxes) {
    RecordingCanvas depth;
    // A one-cell path at (0, 0), with cell size 16 and offset 5, gives one ellipse in the box (12,
    // 12)-(17, 17); passing true as the last argument paints it in the face colour instead of
    // black.
    delvemaze::MarkPath(depth, {{0, 0}}, 16, 5, false);
    EXPECT_EQ(depth.Ellipses(), (std::vector<canvas::Rect>{{12, 12, 17, 17}}));
    EXPECT_EQ(depth.Calls().back().pen, Colour::Black);
    EXPECT_EQ(depth.Calls().back().brush, Colour::Black);
    // After drawing, the canvas brush is left at the face colour rather than at the marker's
    // black.
    EXPECT_EQ(depth.BrushColor(), Colour::BtnFace);

    RecordingCanvas erase;
    delvemaze::MarkPath(erase, {{0, 0}}, 16, 5, true);
    EXPECT_EQ(erase.Ellipses(), depth.Ellipses());
    EXPECT_EQ(erase.Calls().back().pen, Colour::BtnFace);
    EXPECT_EQ(erase.Calls().back().brush, Colour::BtnFace);
}

// An empty path makes no canvas call at all, not even the brush reset seen above.
TEST(DelveMarkers, NoPathDrawsNothingAndKeepsTheBrush) {
    RecordingCanvas canvas;
    canvas.SetBrushColor(Colour::Navy);
    delvemaze::MarkPath(canvas, {}, 16, 5, false);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.BrushColor(), Colour::Navy);
}
