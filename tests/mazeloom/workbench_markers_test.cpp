// The workbench's path dots: where they sit and in which colours.
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "WorkbenchMarkers.h"

using canvas::Colour;
using canvas::RecordingCanvas;

TEST(WorkbenchMarkers, SolidBlackDotsAroundTheCellCentres) {
    RecordingCanvas canvas;
    canvas.SetBrushColor(Colour::Navy);
    mazeloom::MarkPath(canvas, {{2, 1}, {0, 0}}, 11, 10);
    EXPECT_EQ(canvas.Ellipses(), (std::vector<canvas::Rect>{{34, 23, 40, 29}, {12, 12, 18, 18}}));
    EXPECT_EQ(canvas.Calls().back().pen, Colour::Black);
    EXPECT_EQ(canvas.BrushColor(), Colour::Navy);
}
