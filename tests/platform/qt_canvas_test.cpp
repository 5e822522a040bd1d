// The Qt canvas keeps the classic pixel rules.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QRect>
#include <cmath>
#include <functional>
#include <vector>

#include "QtCanvas.h"

using canvas::Colour;
using platform::QtCanvas;

namespace {

// Pixel values are compared as 0xRRGGBB with no alpha; for example, navy is 0x000080.
const QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0x0000FF, kNavy = 0x000080;

// The box of pixels that are not white: {left, top, right, bottom}, right and bottom excluded.
canvas::Rect Painted(const QtCanvas& canvas) {
    // The box starts inside out: left and top at the far edge, right and bottom at zero. On a
    // blank 12 x 12 canvas it stays {12, 12, 0, 0}, so Left >= Right means nothing was painted.
    canvas::Rect box{canvas.Width(), canvas.Height(), 0, 0};
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != kWhite) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

}  // namespace

TEST(QtCanvas, LineToLeavesOutItsEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        canvas::Rect painted;
    };
    // A line paints from its start up to one pixel before its end. Going left from 9 to 2 paints x
    // = 9..3, so the box is {3, 3, 10, 4}. The diagonal from (0, 0) to (5, 5) paints (0, 0)
    // through (4, 4).
    const Case cases[] = {
        {2, 3, 9, 3, {2, 3, 9, 4}},   // to the right
        {9, 3, 2, 3, {3, 3, 10, 4}},  // to the left
        {4, 1, 4, 8, {4, 1, 5, 8}},   // down
        {4, 8, 4, 1, {4, 2, 5, 9}},   // up
        {0, 0, 5, 5, {0, 0, 5, 5}},   // diagonal
    };
    for (const Case& c : cases) {
        QtCanvas canvas(12, 12);
        canvas.MoveTo(c.x1, c.y1);
        canvas.LineTo(c.x2, c.y2);
        EXPECT_EQ(Painted(canvas), c.painted)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(canvas.Pixel(c.x2, c.y2), kWhite);
        EXPECT_EQ(canvas.Pixel(c.x1, c.y1), kBlack);
    }
}

TEST(QtCanvas, LinesContinueFromThePenAndClipAtTheEdges) {
    QtCanvas canvas(10, 10);
    // The line is clipped to x = 0..9 on row 2. The next LineTo starts from the pen at (20, 2),
    // which is off the canvas, so it adds nothing.
    canvas.MoveTo(-5, 2);
    canvas.LineTo(20, 2);
    canvas.LineTo(20, 20);
    EXPECT_EQ(Painted(canvas), (canvas::Rect{0, 2, 10, 3}));
}

TEST(QtCanvas, BoxesExcludeTheirRightAndBottomEdges) {
    QtCanvas canvas(20, 20);
    canvas.SetBrushColor(Colour::Navy);
    // FillRect paints x = 2..6 and y = 3..8, so the box equals the rectangle given.
    canvas.FillRect({2, 3, 7, 9});
    EXPECT_EQ(Painted(canvas), (canvas::Rect{2, 3, 7, 9}));
    EXPECT_EQ(canvas.Pixel(2, 3), kNavy);

    QtCanvas outlined(20, 20);
    outlined.SetPenColor(Colour::Blue);
    outlined.SetBrushColor(Colour::Black);
    // The outline is drawn with the pen, and its last pixel is (5, 4), one in from the given right
    // and bottom; the inside is filled with the brush.
    outlined.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Painted(outlined), (canvas::Rect{1, 1, 6, 5}));
    EXPECT_EQ(outlined.Pixel(1, 1), kBlue);
    EXPECT_EQ(outlined.Pixel(5, 4), kBlue);
    EXPECT_EQ(outlined.Pixel(3, 2), kBlack);  // inside: the brush
}

TEST(QtCanvas, EllipseStaysInsideItsBoxAndFillsWithTheBrush) {
    for (const canvas::Rect box :
         {canvas::Rect{3, 3, 9, 9}, canvas::Rect{12, 12, 17, 17}, canvas::Rect{2, 10, 8, 16}}) {
        QtCanvas canvas(24, 24);
        canvas.SetPenColor(Colour::Blue);
        canvas.SetBrushColor(Colour::Black);
        canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
        EXPECT_EQ(Painted(canvas), box);
        // For {3, 3, 9, 9} the centre is (6, 6), which takes the brush. The leftmost column at
        // that height takes the pen, and the corner of the box stays white.
        const int cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
        EXPECT_EQ(canvas.Pixel(cx, cy), kBlack);
        EXPECT_EQ(canvas.Pixel(box.Left, cy), kBlue);
        EXPECT_EQ(canvas.Pixel(box.Left, box.Top), kWhite);  // corners stay clear
    }
}

TEST(QtCanvas, CopyRectCopiesPixelsAndReportsTheChange) {
    QtCanvas source(10, 10), target(10, 10);
    source.SetBrushColor(Colour::Teal);
    source.FillRect({0, 0, 10, 10});
    int changes = 0;
    target.SetOnChange([&] { ++changes; });
    // One CopyRect gives exactly one change report, and the copied teal appears as 0x008080.
    target.CopyRect({0, 0, 10, 10}, source, {0, 0, 10, 10});
    EXPECT_EQ(target.Pixel(9, 9), 0x008080u);
    EXPECT_EQ(changes, 1);
}

TEST(QtCanvas, EachChangeReportsABoxHoldingWhatItPaintedWithinTheImage) {
    using Draw = std::function<void(QtCanvas&)>;
    // Each case pairs a drawing with the single box its change should report. Boxes are cut to the
    // 20 x 20 image, so FillRect {-4, 15, 30, 40} reports {0, 15, 20, 20}, and the line from y =
    // 30 up to 12 reports {7, 12, 8, 20}.
    const std::pair<Draw, canvas::Rect> cases[] = {
        {[](QtCanvas& c) {
             c.FillRect({3, 4, 8, 6});
         },
         {3, 4, 8, 6}},
        {[](QtCanvas& c) {
             c.FillRect({-4, 15, 30, 40});
         },
         {0, 15, 20, 20}},
        {[](QtCanvas& c) { c.Rectangle(1, 2, 5, 9); }, {1, 2, 5, 9}},
        {[](QtCanvas& c) { c.Ellipse(6, 6, 12, 10); }, {6, 6, 12, 10}},
        {[](QtCanvas& c) {
             c.MoveTo(9, 3);
             c.LineTo(2, 3);
         },
         {2, 3, 10, 4}},  // a box around both ends holds the painted (3..9, 3)
        {[](QtCanvas& c) {
             c.MoveTo(7, 30);
             c.LineTo(7, 12);
         },
         {7, 12, 8, 20}},
        {[](QtCanvas& c) {
             QtCanvas source(20, 20);
             // The source is blank white, so this copy leaves the target white: a change is
             // reported, but Painted finds nothing.
             c.CopyRect({5, 5, 9, 7}, source, {0, 0, 4, 2});
         },
         {5, 5, 9, 7}},
    };
    for (const auto& [draw, box] : cases) {
        QtCanvas canvas(20, 20);
        canvas.SetBrushColor(Colour::Navy);
        std::vector<canvas::Rect> reported;
        canvas.SetOnChange([&](const canvas::Rect& changed) { reported.push_back(changed); });
        draw(canvas);
        EXPECT_EQ(reported, std::vector<canvas::Rect>{box});
        const canvas::Rect painted = Painted(canvas);
        // When Painted comes back inside out (nothing drawn), the containment checks are skipped.
        // Otherwise every painted pixel must lie within the reported box.
        if (painted.Left < painted.Right) {
            EXPECT_GE(painted.Left, box.Left);
            EXPECT_GE(painted.Top, box.Top);
            EXPECT_LE(painted.Right, box.Right);
            EXPECT_LE(painted.Bottom, box.Bottom);
        }
    }
}

// The button-face colour is read from the application palette's Button role, not fixed.
TEST(QtCanvas, FaceColourFollowsThePalette) {
    EXPECT_EQ(platform::ToQColor(Colour::BtnFace),
              QGuiApplication::palette().color(QPalette::Button));
}

namespace {

// The device pixels of an image that are not white, as a box.
QRect DevicePainted(const QImage& image) {
    // A default QRect is null, and uniting it with the first one-pixel rect gives that pixel; an
    // all-white image leaves it null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != kWhite) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// On a scaled display every grid point lands on a whole device pixel and every
// line is equally thick wherever it lies, so walls one pixel apart in the
// logical picture never alternate between thin and thick.
TEST(QtCanvas, AtAnyRatioLinesAreEquallyThickAndStartOnRoundedPoints) {
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        // The thickness is the ratio rounded half away from zero, never below 1: 1.25 gives 1, 1.5
        // and 1.75 give 2, and 3.0 gives 3.
        const int thickness = std::max(1, static_cast<int>(std::lround(ratio)));
        for (int at = 0; at < 8; ++at) {
            QtCanvas vertical(20, 20, ratio), horizontal(20, 20, ratio);
            EXPECT_EQ(vertical.Image().devicePixelRatio(), ratio);
            EXPECT_EQ(vertical.LineThickness(), thickness);
            vertical.MoveTo(3 + at, 2);
            vertical.LineTo(3 + at, 11);
            horizontal.MoveTo(11, 3 + at);
            horizontal.LineTo(2, 3 + at);
            const int across = vertical.ToDevice(3 + at);
            // A logical point maps to floor(v * ratio + 0.5). At ratio 1.5, x = 3 gives 5; at
            // 1.25, x = 4 gives 5.
            EXPECT_EQ(across, static_cast<int>(std::floor((3 + at) * ratio + 0.5)));
            // The vertical line stops before y = 11, so its device rows end at ToDevice(11) - 1.
            // The horizontal line, drawn leftward from 11 to 2, leaves out x = 2, so it spans
            // ToDevice(3) to ToDevice(12) - 1.
            EXPECT_EQ(DevicePainted(vertical.Image()),
                      QRect(QPoint(across, vertical.ToDevice(2)),
                            QPoint(across + thickness - 1, vertical.ToDevice(11) - 1)));
            EXPECT_EQ(DevicePainted(horizontal.Image()),
                      QRect(QPoint(horizontal.ToDevice(3), across),
                            QPoint(horizontal.ToDevice(12) - 1, across + thickness - 1)));
        }
    }
}

TEST(QtCanvas, AtAnyRatioAnEllipseIsRoundAndTheSameWhereverItLies) {
    for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage first;
        for (int at = 0; at < 5; ++at) {
            QtCanvas canvas(24, 24, ratio);
            canvas.SetPenColor(Colour::Black);
            canvas.SetBrushColor(Colour::Black);
            // Each ellipse is a 6 x 6 box shifted by (at, 2 * at). Its device dot must be square,
            // start at the rounded corner, and match the first dot pixel for pixel.
            canvas.Ellipse(3 + at, 5 + 2 * at, 9 + at, 11 + 2 * at);
            const QRect box = DevicePainted(canvas.Image());
            EXPECT_EQ(box.width(), box.height());
            EXPECT_EQ(box.topLeft(), QPoint(canvas.ToDevice(3 + at), canvas.ToDevice(5 + 2 * at)));
            const QImage dot = canvas.Image().copy(box);
            if (at == 0) first = dot;
            EXPECT_EQ(dot, first);
        }
    }
}

TEST(QtCanvas, AtAnyRatioCopyRectCopiesTheDevicePixels) {
    QtCanvas source(30, 30, 1.5), target(30, 30, 1.5);
    source.SetPenColor(Colour::Navy);
    source.MoveTo(5, 5);
    source.LineTo(25, 5);
    source.Rectangle(7, 9, 20, 27);
    // At ratio 1.5, copying the whole canvas carries the device pixels, so the two images come out
    // identical, not resampled.
    target.CopyRect({0, 0, 30, 30}, source, {0, 0, 30, 30});
    EXPECT_EQ(target.Image(), source.Image());
    EXPECT_EQ(target.Pixel(7, 9), kNavy);
}

TEST(QtCanvas, RgbColoursPaintTheirOwnValueAndKeepTheNamedOnesApart) {
    // Rgb builds a colour that holds its own value. IsRgb tells it apart from named colours such
    // as BtnFace, and RgbValue gives the value back.
    constexpr Colour violet = canvas::Rgb(0x440154);
    static_assert(canvas::IsRgb(violet) && !canvas::IsRgb(Colour::BtnFace));
    static_assert(canvas::RgbValue(violet) == 0x440154);
    // Black made by Rgb is still a colour of its own, not the name.
    EXPECT_NE(canvas::Rgb(0), Colour::Black);
    QtCanvas canvas(4, 4);
    canvas.SetBrushColor(violet);
    EXPECT_EQ(canvas.BrushColor(), violet);
    canvas.FillRect({1, 1, 3, 3});
    EXPECT_EQ(canvas.Pixel(1, 1), 0x440154u);
    EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
    EXPECT_EQ(platform::ToQColor(canvas::Rgb(0x0000FF)).rgb() & 0xFFFFFFu, kBlue);
}
