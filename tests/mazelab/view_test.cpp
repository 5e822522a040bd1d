// The lab's view played step by step: it repaints only the cells a step changed, nothing when no
// step came, and what it builds up on the screen that way is what a full redraw shows.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "LabPicture.h"
#include "LabSession.h"
#include "MazeView.h"
#include "WindowHarness.h"

namespace {

// Sums the area the view is asked to paint.
class PaintedArea : public QObject {
  public:
    explicit PaintedArea(QWidget* view) { view->installEventFilter(this); }
    long long area = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                area += static_cast<long long>(rect.width()) * rect.height();
        return false;
    }
};

// Lets the view paint what it was asked to, onto the window's backing store.
void PaintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// What the screen shows of the view: the backing store, as the partial repaints left it.
QImage OnScreen(QWidget& view) {
    return view.screen()
        ->grabWindow(view.winId(), 0, 0, view.width(), view.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels two pictures of one size differ in.
int DifferingPixels(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    return differ;
}

struct PlayedCase {
    const char* generator;
    double scale;  // pixels a cell: lines from 3 on, the raster below
    mazelab::WorkingState working;
    bool solve;  // plays a depth-first solver's run over the finished maze instead
};

}  // namespace

// Played forward in uneven strides and back again, the view repaints the boxes of the cells each
// step changed (the whole view only where sets change colour all over), nothing when no step
// came, and the screen then holds pixel for pixel what a full redraw of the position gives.
TEST(LabView, StepsRepaintTheirCellsAloneAndAddUpToAFullRedraw) {
    testing_support::WindowHarness harness;
    ASSERT_TRUE(harness.Ready());
    using mazelab::WorkingState;
    for (const auto& [generator, scale, working, solve] :
         {PlayedCase{"wilson", 12, WorkingState::Marks, false},
          {"prim", 5, WorkingState::Marks, false},
          {"recursive-division", 7, WorkingState::Marks, false},
          {"hunt-and-kill", 2.5, WorkingState::Marks, false},
          {"growing-tree", 1.25, WorkingState::Marks, false},
          {"wilson", 0.5, WorkingState::Marks, false},
          {"kruskal", 4, WorkingState::Sets, false},
          {"kruskal", 0.8, WorkingState::Sets, false},
          {"depth", 9, WorkingState::Marks, true},
          {"depth", 1.5, WorkingState::Marks, true}}) {
        SCOPED_TRACE(std::string(generator) + " at " + std::to_string(scale) +
                     (solve ? ", solved" : ""));
        mazelab::LabSession build;
        build.Build({registry::FindGenerator(generator), {}, 44, 31, 6});
        mazelab::LabSession solved;
        if (solve)
            solved.Solve(build.Finished(), build.Width(), build.Height(),
                         {registry::FindSolver("depth-first"), {}, {0, 0}, {43, 30}, 1});
        mazelab::LabSession& played = solve ? solved : build;
        played.ToStart();
        const mazelab::Overlays overlays;
        mazelab::MazeView view;
        view.resize(620, 450);
        view.Show(&played, &overlays, working);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.SetScale(scale);
        played.TakeChanges();
        view.repaint();
        PaintPending();
        PaintedArea painted(&view);

        view.UpdateChanged(played.TakeChanges());
        PaintPending();
        EXPECT_EQ(painted.area, 0) << "a repaint with no step";

        // A cell's box: its inside and walls, a pixel around them.
        const int box = static_cast<int>(std::ceil(scale)) + 6;
        int strideAt = 0;
        while (!played.AtEnd()) {
            const std::size_t stride = std::size_t{1} << (strideAt++ % 7);
            played.Seek(std::min(played.Position() + stride, played.StepCount() - 1));
            const mazelab::LabSession::Changes changes = played.TakeChanges();
            painted.area = 0;
            view.UpdateChanged(changes);
            PaintPending();
            if (working == WorkingState::Marks && !changes.all) {
                EXPECT_LE(painted.area, static_cast<long long>(changes.cells.size()) * box * box)
                    << "at step " << played.Position();
            }
            if (played.Position() + 1 == played.StepCount()) break;
        }
        for (int back = 0; back < 40 && played.Back(); ++back) {
            view.UpdateChanged(played.TakeChanges());
            PaintPending();
        }
        const QImage full = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = OnScreen(view);
        ASSERT_EQ(shown.size(), full.size());
        EXPECT_EQ(DifferingPixels(shown, full), 0) << "at step " << played.Position();
    }
}
