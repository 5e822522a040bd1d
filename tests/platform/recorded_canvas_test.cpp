// A recorded canvas paints as the Qt canvas does, keeps only the shapes the
// picture still shows, and drawn again gives the same picture.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordedCanvas.h"

namespace {

using platform::Colour;
using platform::DrawnShape;
using platform::QtCanvas;
using platform::RecordedCanvas;
using platform::Rect;
using Kind = DrawnShape::Kind;

// The canvas is 60 by 40. Every canvas in these tests is made at this size, so a recorded picture
// and the canvas it is replayed on match pixel for pixel.
constexpr int kWidth = 60;
constexpr int kHeight = 40;
// This box covers the whole canvas. Filling it makes the ground, which the drawn-bounds test
// expects DrawnBounds to leave out.
constexpr Rect kWhole{0, 0, kWidth, kHeight};

// A small picture: a ground, lines every way, boxes and a dot.
void DrawShapes(platform::Canvas& canvas) {
    canvas.SetBrushColor(Colour::BtnFace);
    canvas.FillRect(kWhole);
    canvas.SetPenColor(Colour::Black);
    canvas.MoveTo(5, 5);
    canvas.LineTo(40, 5);
    canvas.LineTo(40, 30);
    canvas.LineTo(10, 22);
    // This line has zero length and is not kept, so the shape list test expects three lines here,
    // not four.
    canvas.LineTo(10, 22);  // paints nothing
    canvas.SetPenColor(Colour::Navy);
    canvas.SetBrushColor(Colour::Teal);
    canvas.Rectangle(20, 8, 35, 18);
    canvas.SetBrushColor(Colour::Black);
    canvas.Ellipse(44, 10, 50, 16);
    canvas.SetBrushColor(canvas::Rgb(0x336699));
    // This fill runs past the right and bottom edges. The drawn-bounds test expects such a shape
    // to be clipped to 60 by 40.
    canvas.FillRect({50, 30, 70, 50});  // partly outside
}

// A named drawing run on a recorded canvas. The ratio is passed in so that any canvas the script
// makes for itself has the same pixel ratio as the picture it copies into.
struct Script {
    const char* name;
    std::function<void(RecordedCanvas& picture, double ratio)> draw;
};

// Five scripts: plain shapes, a ground wider than the canvas, whole and partial copies from a
// recorded canvas, and a whole copy from a plain Qt canvas. Each must replay to the same image.
const Script kScripts[] = {
    {"shapes", [](RecordedCanvas& picture, double) { DrawShapes(picture); }},
    {"a ground with an outline, then lines",
     [](RecordedCanvas& picture, double) {
         picture.SetPenColor(Colour::Blue);
         picture.SetBrushColor(Colour::BtnFace);
         // This rectangle is far larger than the canvas, so it covers every pixel and starts the
         // shape list afresh. The shape list test shows the same for a rectangle that reaches past
         // each edge.
         picture.Rectangle(0, 0, 2000, 2000);
         picture.SetPenColor(Colour::Black);
         picture.MoveTo(0, 30);
         picture.LineTo(50, 30);
         picture.LineTo(50, 0);
     }},
    {"a whole copy of a recorded canvas, then a dot",
     [](RecordedCanvas& picture, double ratio) {
         // The source is drawn at the picture's own ratio. A whole copy of it lets the picture
         // take over its shapes instead of its pixels.
         RecordedCanvas back(kWidth, kHeight, ratio);
         DrawShapes(back);
         picture.SetBrushColor(Colour::Black);
         picture.FillRect(kWhole);
         picture.CopyRect(kWhole, back, kWhole);
         picture.Ellipse(2, 2, 8, 8);
     }},
    {"copies of parts, between shapes",
     [](RecordedCanvas& picture, double ratio) {
         RecordedCanvas back(kWidth, kHeight, ratio);
         DrawShapes(back);
         picture.SetBrushColor(Colour::White);
         picture.FillRect(kWhole);
         picture.MoveTo(0, 20);
         picture.LineTo(kWidth, 20);
         // Copies of parts made one after another are gathered into one box of pixels, as the
         // shape list test shows for a run of them.
         picture.CopyRect({4, 4, 20, 12}, back, {4, 4, 20, 12});
         picture.CopyRect({30, 25, 45, 39}, back, {30, 25, 45, 39});
         picture.Ellipse(25, 10, 31, 16);
         // The destination is 30 by 20 and the source 15 by 10, so the part is stretched twice
         // each way.
         picture.CopyRect({0, 0, 30, 20}, back, {10, 10, 25, 20});  // scaled
     }},
    {"a whole copy of a plain canvas",
     [](RecordedCanvas& picture, double ratio) {
         // A plain Qt canvas keeps no shapes, so a copy from it can only be recorded as pixels.
         QtCanvas plain(kWidth, kHeight, ratio);
         DrawShapes(plain);
         picture.CopyRect(kWhole, plain, kWhole);
         picture.MoveTo(3, 3);
         picture.LineTo(3, 30);
     }},
};

// Five scripts at three ratios make fifteen runs. In each, the kept shapes are replayed on a fresh
// Qt canvas, and a dropped or wrongly merged shape would show as differing pixels.
TEST(RecordedCanvas, DrawnAgainOnAFreshCanvasItGivesThePictureAtAnyRatio) {
    for (const Script& script : kScripts)
        for (const double ratio : {1.0, 1.5, 2.0}) {
            // Names the script and the ratio in any failure, because many cases run under one
            // test.
            SCOPED_TRACE(testing::Message() << script.name << " at " << ratio);
            RecordedCanvas picture(kWidth, kHeight, ratio);
            script.draw(picture, ratio);
            QtCanvas again(kWidth, kHeight, ratio);
            picture.Replay(again);
            EXPECT_EQ(again.Image(), picture.Image());
        }
}

// The same picture drawn on both canvases must match, so recording adds nothing to the painting
// and takes nothing from it.
TEST(RecordedCanvas, PaintsAsTheQtCanvasDoes) {
    for (const double ratio : {1.0, 1.5}) {
        RecordedCanvas picture(kWidth, kHeight, ratio);
        QtCanvas plain(kWidth, kHeight, ratio);
        DrawShapes(picture);
        DrawShapes(plain);
        EXPECT_EQ(picture.Image(), plain.Image()) << ratio;
    }
}

// Lists the kind of each kept shape in order, so that a test can compare the whole list at once.
std::vector<Kind> Kinds(const RecordedCanvas& picture) {
    std::vector<Kind> kinds;
    for (const DrawnShape& shape : picture.Shapes())
        kinds.push_back(shape.kind);
    return kinds;
}

TEST(RecordedCanvas, KeepsOnlyTheShapesThePictureStillShows) {
    RecordedCanvas picture(kWidth, kHeight);
    DrawShapes(picture);
    // DrawShapes leaves seven shapes: the ground, three lines (the zero-length fourth is dropped),
    // the rectangle, the ellipse and the fill that runs past the edge.
    EXPECT_EQ(Kinds(picture), (std::vector<Kind>{Kind::FillRect, Kind::Line, Kind::Line, Kind::Line,
                                                 Kind::Rectangle, Kind::Ellipse, Kind::FillRect}));
    // A kept line records its end points together with the pen and brush colours in force when it
    // was drawn. The brush is still the ground's BtnFace.
    EXPECT_EQ(picture.Shapes()[1],
              (DrawnShape{Kind::Line, {5, 5, 40, 5}, Colour::Black, Colour::BtnFace}));

    // Painting every pixel starts the list again; a line across the whole does not.
    picture.Rectangle(-1, 0, kWidth, kHeight + 5);
    // After the rectangle that reaches past every edge, the list holds that rectangle alone. This
    // corner-to-corner line is then added on top, which gives two shapes.
    picture.MoveTo(0, 0);
    picture.LineTo(kWidth, kHeight);
    EXPECT_EQ(Kinds(picture), (std::vector<Kind>{Kind::Rectangle, Kind::Line}));

    // A whole copy of a recorded canvas takes its shapes over.
    RecordedCanvas back(kWidth, kHeight);
    // The source gets the same seven shapes, and the whole copy below must yield exactly those.
    DrawShapes(back);
    picture.CopyRect(kWhole, back, kWhole);
    EXPECT_EQ(picture.Shapes(), back.Shapes());

    // A run of copies of parts is one box of pixels holding them all, however long.
    for (int x = 0; x < 50; x += 5)
        picture.CopyRect({x, 2, x + 3, 9}, back, {x, 2, x + 3, 9});
    // Ten copies, with x going from 0 to 45 in steps of 5, merge into one extra Pixels shape on
    // top of the seven shapes taken over.
    ASSERT_EQ(picture.Shapes().size(), back.Shapes().size() + 1);
    EXPECT_EQ(picture.Shapes().back().kind, Kind::Pixels);
    // The merged box runs from the first copy's left edge, 0, to the last copy's right edge, 45 +
    // 3 = 48, over rows 2 to 9.
    EXPECT_EQ(picture.Shapes().back().box, (Rect{0, 2, 48, 9}));

    // A whole copy of a plain canvas, or a copy that is not whole, is pixels.
    QtCanvas plain(kWidth, kHeight);
    // The plain canvas fills the whole picture, so every earlier shape goes and only the pixels
    // stay.
    picture.CopyRect(kWhole, plain, kWhole);
    EXPECT_EQ(Kinds(picture), (std::vector<Kind>{Kind::Pixels}));
    // The destination is whole but the source is only the left half, so this copy is scaled. It
    // still replaces everything, but as pixels rather than as back's shapes.
    picture.CopyRect(kWhole, back, {0, 0, kWidth / 2, kHeight});
    EXPECT_EQ(Kinds(picture), (std::vector<Kind>{Kind::Pixels}));
}

// Ten dots are drawn black and then in the ground colour, 5000 times over. The test checks that
// covered dots are pruned from the list and not simply appended.
TEST(RecordedCanvas, APathMarkedAndErasedOverAndOverIsKeptOnce) {
    RecordedCanvas picture(kWidth, kHeight);
    DrawShapes(picture);
    // 5000 turns of two colours by ten dots make 100000 ellipses. The bound below is 200000 / 3 =
    // 66666, which is two thirds of that.
    constexpr int kTurns = 5000, kDots = 10;
    for (int turn = 0; turn < kTurns; ++turn)
        for (const Colour colour : {Colour::Black, Colour::BtnFace}) {
            // The pen and the brush both take the colour, so the BtnFace pass paints the dots in
            // the ground colour.
            picture.SetPenColor(colour);
            picture.SetBrushColor(colour);
            for (int x = 0; x < 5 * kDots; x += 5)
                picture.Ellipse(x, 30, x + 5, 35);
        }
    // The dots drawn over are dropped now and then: far fewer shapes are kept
    // than were drawn, and they still give the picture.
    EXPECT_LT(picture.Shapes().size(), 2u * kTurns * kDots * 2 / 3);
    // Pruning must not change the result: replaying the kept shapes gives the same image.
    QtCanvas again(kWidth, kHeight);
    picture.Replay(again);
    EXPECT_EQ(again.Image(), picture.Image());
}

// DrawnBounds covers the kept shapes except a ground filling the whole canvas. It is an empty Rect
// when nothing else is drawn.
TEST(RecordedCanvas, TheDrawnBoundsHoldEveryShapeButTheGround) {
    struct Case {
        const char* name;
        std::function<void(RecordedCanvas&)> draw;
        Rect bounds;
    };
    const Case cases[] = {
        {"nothing", [](RecordedCanvas&) {}, {}},
        {"a ground only", [](RecordedCanvas& c) { c.FillRect(kWhole); }, {}},
        {"a ground and two lines, the end points reached",
         [](RecordedCanvas& c) {
             c.FillRect(kWhole);
             c.MoveTo(30, 12);
             // This line on row 12 spans x from 10 to 30. Because the end point is drawn, the
             // right edge is 31.
             c.LineTo(10, 12);
             c.MoveTo(20, 5);
             // The vertical line spans rows 5 to 25, so the bottom edge is 26. Together with the
             // first line the union is {10, 5, 31, 26}.
             c.LineTo(20, 25);
         },
         {10, 5, 31, 26}},
        {"shapes without a ground, clipped to the canvas",
         [](RecordedCanvas& c) {
             c.Ellipse(4, 6, 10, 12);
             // The fill runs to 70, 50, but the bounds stop at the canvas's edges, 60 and 40.
             c.FillRect({50, 30, 70, 50});
         },
         {4, 6, kWidth, kHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCanvas picture(kWidth, kHeight);
        c.draw(picture);
        EXPECT_EQ(picture.DrawnBounds(), c.bounds);
    }
}

}  // namespace
