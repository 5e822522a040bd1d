// The windows' pictures on a scaled display: drawn at the screen's device
// pixel ratio, every wall the same whole number of device pixels thick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <set>

#include "Depth1.h"
#include "Eller.h"
#include "ImageView.h"
#include "PixelRuns.h"
#include "WindowTest.h"
#include "labir.h"

namespace {

constexpr QRgb kBlack = 0x000000, kBlue = 0x0000FF;

QRgb Face() {
    return platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFFu;
}

double Ratio() {
    return qApp->devicePixelRatio();
}

int Thickness() {
    return std::max(1, static_cast<int>(std::lround(Ratio())));
}

// The shown picture, at device resolution: every pixel black, blue (the frame
// delvemaze clears with) or the face colour, nothing smoothed between them;
// every wall crossed as a run of the same thickness.
void ExpectCrispWalls(const QImage& shown, QSize logical) {
    SCOPED_TRACE(Ratio());
    ASSERT_EQ(shown.devicePixelRatio(), Ratio());
    EXPECT_EQ(shown.size(), QSize(static_cast<int>(std::lround(logical.width() * Ratio())),
                                  static_cast<int>(std::lround(logical.height() * Ratio()))));
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    int off = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
            if (rgb != kBlack && rgb != kBlue && rgb != Face()) ++off;
        }
    EXPECT_EQ(off, 0) << "pixels of none of the picture's colours";
    const std::set<int> expected{Thickness()};
    EXPECT_EQ(testing_support::ShortRuns(image, kBlack, true, 6), expected)
        << "across the vertical walls";
    EXPECT_EQ(testing_support::ShortRuns(image, kBlack, false, 6), expected)
        << "across the horizontal walls";
}

class WorkbenchAtScale : public testing_support::WindowTest<mazeloom::TForm1> {};
class DepthAtScale : public testing_support::WindowTest<delvemaze::TForm1> {};
class EllerAtScale : public testing_support::WindowTest<rowmaze::TForm1> {};

}  // namespace

TEST_F(WorkbenchAtScale, A70By70MazeHasEveryWallEquallyThick) {
    ASSERT_GT(Ratio(), 1.0) << "run with --env=QT_SCALE_FACTOR=...";
    Build(form->Button2, 70, 70);
    ExpectCrispWalls(form->Screen->grab().toImage(), QSize(817, 817));
    EXPECT_EQ(form->Screen->Canvas().Image().devicePixelRatio(), Ratio());
}

TEST_F(DepthAtScale, A70By70MazeHasEveryWallEquallyThick) {
    Build(form->BtGo, 70, 70);
    ExpectCrispWalls(form->Laby->grab().toImage(), QSize(825, 820));
}

TEST_F(EllerAtScale, A50By50MazeHasEveryWallEquallyThick) {
    Build(form->Button1, 50, 50);
    // The drawing area down to the credit lines below the maze.
    const QRect area(0, 0, 770, 720);
    ExpectCrispWalls(form->DrawingArea->grab(area).toImage(), area.size());
}
