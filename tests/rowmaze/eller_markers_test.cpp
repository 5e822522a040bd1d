// The Eller program's path dots, placed for its text drawing.
#include <gtest/gtest.h>

#include "EllerMarkers.h"
#include "RecordingCanvas.h"

using canvas::Colour;
using canvas::RecordingCanvas;

// Path order sets the drawing order, and column 1 lands at left 30 against 15 for column 0, at the
// same top of 20. Each dot is a 6 by 6 box.
TEST(EllerMarkers, DotsAreScaledAcrossAndSitLower) {
    RecordingCanvas canvas;
    rowmaze::MarkPath(canvas, {{1, 0}, {0, 0}}, 14, 10);
    EXPECT_EQ(canvas.Ellipses(), (std::vector<canvas::Rect>{{30, 20, 36, 26}, {15, 20, 21, 26}}));
    EXPECT_EQ(canvas.BrushColor(), Colour::BtnFace);
}

// An empty path makes no call at all, not even a brush change.
TEST(EllerMarkers, NoPathDrawsNothingAndKeepsTheBrush) {
    RecordingCanvas canvas;
    canvas.SetBrushColor(Colour::Navy);
    rowmaze::MarkPath(canvas, {}, 14, 10);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.BrushColor(), Colour::Navy);
}
