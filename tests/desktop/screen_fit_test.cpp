// The windows on screens of every size: where a window's layout does not fit
// the free area of the screen, the window fits it and its content scrolls;
// where it fits, nothing changes. Run once per screen (--env=MAZE_TEST_SCREEN,
// --env=QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Depth1.h"
#include "Eller.h"
#include "ImageView.h"
#include "ScreenFit.h"
#include "WindowTest.h"
#include "labir.h"

using platform::FitClientArea;

TEST(FitClientArea, KeepsWhatFitsAndCutsAndMovesWhatDoesNot) {
    const QMargins frame = platform::kAssumedFrame;  // 8 at the sides, 31 above
    constexpr int kBar = 14;                         // a scroll bar's width
    struct Case {
        QSize layout;
        QRect available;
        QPoint wanted;  // the frame's top left
        QRect client;
    };
    const Case cases[] = {
        // Fits where it is: unchanged.
        {{944, 846}, {0, 0, 1920, 1160}, {158, 25}, {166, 56, 944, 846}},
        // Too high for 1366 x 768: as high as the area allows, moved up to its
        // top, and wider by the scroll bar.
        {{944, 846}, {0, 0, 1366, 768}, {158, 25}, {166, 31, 944 + kBar, 729}},
        // rowmaze on 1366 x 768 in a full frame: the same.
        {{901, 754}, {0, 0, 1366, 768}, {198, 100}, {206, 31, 901 + kBar, 729}},
        // 1920 x 1080 at 150 %, a panel at the top: moved into the area.
        {{953, 850}, {0, 27, 1280, 693}, {400, 300}, {305, 58, 953 + kBar, 654}},
        // A second screen to the right: kept on it.
        {{901, 754}, {1920, 0, 1024, 600}, {2500, 10}, {2021, 31, 901 + kBar, 561}},
        // Too wide only: higher by the scroll bar.
        {{901, 754}, {0, 0, 900, 1200}, {0, 0}, {8, 31, 884, 754 + kBar}},
        // Wide enough, but not beside the scroll bar; high enough, but not
        // above it: both sides scroll, as large as the area allows.
        {{944, 846}, {0, 0, 966, 800}, {0, 0}, {8, 31, 950, 761}},
        {{901, 754}, {0, 0, 900, 800}, {0, 0}, {8, 31, 884, 761}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitClientArea(c.layout, frame, c.available, c.wanted, kBar), c.client)
            << c.available.width() << " x " << c.available.height();
}

TEST(CentreClientArea, CutsToTheFreeAreaWithTheFrameAndCentres) {
    const QMargins frame = platform::kAssumedFrame;  // 8 at the sides, 31 above
    struct Case {
        QSize size;
        QSize minimum;
        QRect available;
        QRect client;
    };
    const Case cases[] = {
        // Fits: as it is, centred.
        {{1200, 720}, {600, 400}, {0, 0, 1920, 1200}, {360, 251, 1200, 720}},
        // 1920 x 1080 at 150 %, a panel at the top: as high as the area leaves inside the
        // frame, its top at the area's.
        {{1200, 720}, {600, 400}, {0, 27, 1280, 693}, {40, 58, 1200, 654}},
        // The same without a panel.
        {{1200, 720}, {600, 400}, {0, 0, 1280, 720}, {40, 31, 1200, 681}},
        // A second screen to the right: centred on it.
        {{1200, 720}, {600, 400}, {1920, 0, 1366, 768}, {2003, 35, 1200, 720}},
        // Smaller than the window can be: its least size, from the area's top left.
        {{1200, 720}, {700, 500}, {0, 0, 640, 480}, {8, 31, 700, 500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::CentreClientArea(c.size, c.minimum, frame, c.available), c.client)
            << c.available.width() << " x " << c.available.height();
}

namespace {

// Whether the window's layout fits the free area of its screen.
bool LayoutFits(const QWidget& window, QSize layout) {
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry(), client = window.geometry();
    const QSize margins = frame.size() - client.size();
    const QSize assumed(platform::kAssumedFrame.left() + platform::kAssumedFrame.right(),
                        platform::kAssumedFrame.top() + platform::kAssumedFrame.bottom());
    const QSize outer = layout + (margins.isNull() ? assumed : margins);
    return outer.width() <= available.width() && outer.height() <= available.height();
}

// The window lies inside the free area of its screen; when its layout does
// not fit, its controls stand where they did on a page of the layout's size
// that scrolls down only, and scrolling brings the last of them into view.
template <class Form>
void ExpectOnScreen(Form& form, QSize layout, QWidget* lastControl) {
    const QRect available = form.screen()->availableGeometry();
    // Every window fits 1920 x 1200; the two higher ones fit neither 1366 x 768
    // nor 1280 x 720 (rowmaze may fit the first, with a thin frame).
    if (available.height() >= 1000 || layout.height() > 800) {
        EXPECT_EQ(LayoutFits(form, layout), available.height() >= 1000);
    }
    EXPECT_TRUE(available.contains(form.frameGeometry()))
        << "available " << available.width() << " x " << available.height();
    QScrollArea* area = platform::FittingScrollArea(&form);
    if (LayoutFits(form, layout)) {
        EXPECT_EQ(area, nullptr);
        EXPECT_EQ(form.size(), layout);
        EXPECT_EQ(lastControl->parentWidget(), &form);
        return;
    }
    ASSERT_NE(area, nullptr);
    EXPECT_LT(form.width() * form.height(), layout.width() * layout.height());
    EXPECT_EQ(area->geometry(), form.rect());
    ASSERT_NE(area->widget(), nullptr);
    EXPECT_EQ(area->widget()->size(), layout);
    EXPECT_EQ(lastControl->parentWidget(), area->widget());
    // Across, the whole page is in view: no horizontal scroll bar, and at
    // horizontal scroll 0 every control stands wholly inside the view.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    for (const QWidget* control :
         area->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        const QRect box = control->geometry();
        EXPECT_TRUE(box.left() >= 0 && box.right() < area->viewport()->width())
            << control->metaObject()->className() << " at " << box.left() << ".." << box.right()
            << ", view " << area->viewport()->width() << " wide";
    }
    area->ensureWidgetVisible(lastControl, 0, 0);
    QApplication::processEvents();
    const QRect shown(-area->widget()->pos(), area->viewport()->size());
    EXPECT_TRUE(shown.contains(lastControl->geometry()));
}

class WorkbenchFit : public testing_support::WindowTest<mazeloom::TForm1> {};
class DepthFit : public testing_support::WindowTest<delvemaze::TForm1> {};
class EllerFit : public testing_support::WindowTest<rowmaze::TForm1> {};

}  // namespace

TEST_F(WorkbenchFit, StaysOnScreenAndStillBuildsAndSolves) {
    ExpectOnScreen(*form, QSize(944, 846), form->Button6);
    Build(form->Button1, 20, 20);
    Click(form->Button3);
    EXPECT_TRUE(form->MazeReady);
    EXPECT_EQ(form->Screen->Canvas().Pixel(2, 10 + 20 * 16), 0x000000u);
    testing_support::ExpectTabOrder({form->Button1, form->Button2, form->Button3, form->Button7,
                                     form->Button8, form->Button4, form->Button5, form->Button6,
                                     form->SpinEdit1, form->SpinEdit2});
}

TEST_F(DepthFit, StaysOnScreenAndStillBuilds) {
    ExpectOnScreen(*form, QSize(953, 850), form->Label4);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    Build(form->BtGo, 20, 20);
    EXPECT_TRUE(form->MazeReady);
    testing_support::ExpectTabOrder({form->BtGo, form->BtChemin, form->SpinEdit1, form->SpinEdit2,
                                     form->Button4, form->Button5, form->Button6});
}

TEST_F(EllerFit, StaysOnScreenAndKeepsTheFocusOnItsBuildButton) {
    ExpectOnScreen(*form, QSize(901, 754), form->Label8);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    Build(form->Button1, 12, 12);
    EXPECT_TRUE(form->State().MazeReady);
}
