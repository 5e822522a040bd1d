// The row view: labe02_'s lines, the clearing of the drawing area, and the SOLVE
// cycle with its markers.
#include <gtest/gtest.h>

#include <algorithm>

#include "EllerGenerator.h"
#include "EllerSolve.h"
#include "EllerTestSupport.h"
#include "RecordingCanvas.h"
#include "RowView.h"

using canvas::Colour;
using canvas::RecordingCanvas;
using canvas::Rect;
using Segment = canvas::RecordingCanvas::Segment;
using rowmaze::EllerState;

namespace {

// Each call seeds a fresh source from its argument, so a test picks its maze by size and seed.
EllerState Built(int width, int height, std::uint32_t seed) {
    EllerState state;
    core::MersenneSource random(seed);
    rowmaze::BuildEllerMaze(state, width, height, random);
    return state;
}

// Counts the bars and hyphens of rows 1 to 2H+1, which labe02_ is expected to turn into one
// segment each.
int CountWallCharacters(const EllerState& state) {
    int count = 0;
    for (int r = 1; r <= 2 * state.MazeHeight + 1; ++r)
        for (int p = 1; p <= state.MazeRows.Length(r); ++p)
            count += state.MazeRows.Is(r, p, '|') || state.MazeRows.Is(r, p, '-');
    return count;
}

// The 2 x 2 example maze: (0, 0) open east and south, (1, 0) open south.
EllerState TwoByTwo() {
    return eller_test::StateFromMaze(
        core::ParseMazeText("2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n").maze);
}

}  // namespace

TEST(EllerViewTest, Labe02DrawsEveryBarAndHyphenAsItsLine) {
    const EllerState state = Built(8, 8, 11);
    RecordingCanvas canvas(rowmaze::kDrawingWidth, rowmaze::kDrawingHeight);
    rowmaze::labe02_(state, canvas);
    const std::vector<Segment>& lines = canvas.Segments();
    ASSERT_EQ(static_cast<int>(lines.size()), CountWallCharacters(state));
    // The top border starts at x = 6, y = 16; the west side of cell (1, 1)
    // follows the 25 hyphens of row 1.
    EXPECT_EQ(lines[0], (Segment{6, 16, 16, 16, Colour::Black}));
    // Hyphens step 5 pixels from x = 6 and each spans 10, so the 25th hyphen of row 1 starts at 6
    // + 24 × 5 = 126.
    EXPECT_EQ(lines[24], (Segment{126, 16, 136, 16, Colour::Black}));
    EXPECT_EQ(lines[25], (Segment{10, 17, 10, 31, Colour::Black}));
    // The east border of cell row 1 at x = 15W + 10, the bottom border at y = 14H + 16.
    EXPECT_NE(std::find(lines.begin(), lines.end(), Segment{130, 17, 130, 31, Colour::Black}),
              lines.end());
    // The last segment is the final hyphen of row 17, at y = 14 × 8 + 16 = 128.
    EXPECT_EQ(lines.back(), (Segment{126, 128, 136, 128, Colour::Black}));
}

// At 50 x 50 the last hyphen of a row starts at 6 + 150 × 5 = 756 and ends at 766, and the bottom
// border lies at 14 × 50 + 16 = 716. Both stay inside the 770 by 730 area.
TEST(EllerViewTest, TheLargestMazeStaysInsideTheDrawingArea) {
    const EllerState state = Built(50, 50, 2);
    RecordingCanvas canvas(rowmaze::kDrawingWidth, rowmaze::kDrawingHeight);
    rowmaze::labe02_(state, canvas);
    for (const Segment& s : canvas.Segments()) {
        ASSERT_TRUE(std::min(s.x1, s.x2) >= 6 && std::max(s.x1, s.x2) <= 766);
        ASSERT_TRUE(std::min(s.y1, s.y2) >= 10 && std::max(s.y1, s.y2) <= 717);
    }
}

// The rectangle's pen matches the face colour, so no outline shows. The pen goes back to black,
// the colour every maze line is drawn in.
TEST(EllerViewTest, ClearingPaintsTheAreaInTheFaceColourAndLeavesThePenBlack) {
    RecordingCanvas canvas;
    canvas.SetBrushColor(Colour::BtnFace);
    rowmaze::ClearDrawingArea(canvas);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    const RecordingCanvas::Call& call = canvas.Calls()[0];
    EXPECT_EQ(call.op, RecordingCanvas::Op::Rectangle);
    EXPECT_EQ(call.box, (Rect{0, 0, 770, 730}));
    EXPECT_EQ(call.pen, Colour::BtnFace);
    EXPECT_EQ(canvas.PenColor(), Colour::Black);
}

// Press after press on the 2 x 2 maze: the first path runs (0, 0), (1, 0),
// (1, 1); the second (0, 1), (0, 0), (1, 0).
TEST(EllerSolveTest, TheCycleOfFourPresses) {
    // Dot boxes step 15 pixels per column and 14 per row, so (1, 1) starts at 30, 34.
    const Rect c00{15, 20, 21, 26}, c10{30, 20, 36, 26}, c11{30, 34, 36, 40}, c01{15, 34, 21, 40};
    const std::vector<Rect> first = {c00, c10, c11}, second = {c01, c00, c10};
    std::vector<Rect> both = first;
    both.insert(both.end(), second.begin(), second.end());
    struct Press {
        const char* caption;
        std::vector<Rect> markers;
    };
    // The cycle has four presses: the first path, both paths, the second path alone, then none,
    // after which the first path comes back.
    const Press presses[] = {{"SOLVE+", first}, {"SOLVE2", both},  {"SHOW", second},
                             {"SOLVE", {}},     {"SOLVE+", first}, {"SOLVE2", both}};
    EllerState state = TwoByTwo();
    for (const Press& press : presses) {
        RecordingCanvas canvas;
        EXPECT_EQ(rowmaze::SolvePress(state, canvas), press.caption);
        EXPECT_EQ(canvas.Ellipses(), press.markers) << press.caption;
        ASSERT_FALSE(canvas.Calls().empty());
        EXPECT_EQ(canvas.Calls()[0].box, (Rect{0, 0, 770, 730}));  // cleared first
        EXPECT_EQ(static_cast<int>(canvas.Segments().size()), CountWallCharacters(state))
            << "the maze is drawn again";
        // The brush ends in the face colour after a press that drew dots and white after one that
        // drew none.
        EXPECT_EQ(canvas.BrushColor(), press.markers.empty() ? Colour::White : Colour::BtnFace);
    }
}

// Dots are filled, with pen and brush both black for each ellipse.
TEST(EllerSolveTest, MarkersAreBlackDotsOnABlackBrush) {
    EllerState state = TwoByTwo();
    RecordingCanvas canvas;
    rowmaze::SolvePress(state, canvas);
    for (const RecordingCanvas::Call& call : canvas.Calls())
        if (call.op == RecordingCanvas::Op::Ellipse) {
            EXPECT_EQ(call.pen, Colour::Black);
            EXPECT_EQ(call.brush, Colour::Black);
        }
}

// Without a built maze a press returns an empty caption, draws nothing and leaves SolveStep at 0.
TEST(EllerSolveTest, NothingHappensWithoutAMaze) {
    EllerState state;
    RecordingCanvas canvas;
    EXPECT_EQ(rowmaze::SolvePress(state, canvas), "");
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(state.SolveStep, 0);
}

// A path search towards a cut-off corner marks nothing, and the cycle goes on.
TEST(EllerSolveTest, NoPathDrawsNoMarkers) {
    core::Maze grid = core::ParseMazeText("2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n").maze;
    // With (1, 1) walled in the search finds no path, yet the press still advances the caption to
    // SOLVE+.
    grid(1, 1).North = 1;  // (1, 1) is walled in
    EllerState state = eller_test::StateFromMaze(grid);
    RecordingCanvas canvas;
    EXPECT_EQ(rowmaze::SolvePress(state, canvas), "SOLVE+");
    EXPECT_TRUE(canvas.Ellipses().empty());
}
