#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr const char* kScrollAreaName = "screenFitScrollArea";

// The frame around a window's client area: the platform's once it knows it, else the assumed one.
QMargins FrameOf(const QWidget* window) {
    const QRect frameBox = window->frameGeometry(), clientBox = window->geometry();
    const QMargins frame(clientBox.left() - frameBox.left(), clientBox.top() - frameBox.top(),
                         frameBox.right() - clientBox.right(),
                         frameBox.bottom() - clientBox.bottom());
    return frame.isNull() ? kAssumedFrame : frame;
}

// Watches a window: fits it when it is first shown and when it moves to
// another screen; keeps the scroll area over the whole window.
class ScreenFitter : public QObject {
  public:
    explicit ScreenFitter(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            layout_ = window_->size();
            Fit();
            if (QWindow* handle = window_->windowHandle())
                connect(handle, &QWindow::screenChanged, this, [this] { Fit(); });
        } else if (event->type() == QEvent::Resize) {
            if (QScrollArea* area = FittingScrollArea(window_)) area->setGeometry(window_->rect());
        }
        return false;
    }

  private:
    void Fit() {
        const QScreen* screen = window_->screen();
        if (!screen) return;
        const QRect clientBox = window_->geometry();
        const QMargins frame = FrameOf(window_);
        const QRect fitted =
            FitClientArea(layout_, frame, screen->availableGeometry(),
                          clientBox.topLeft() - QPoint(frame.left(), frame.top()), ScrollBarRoom());
        if (fitted.size() != layout_) Scroll();
        const bool fixed = window_->minimumSize() == window_->maximumSize();
        if (fixed)
            window_->setFixedSize(fitted.size());
        else
            window_->resize(fitted.size());
        if (fitted.topLeft() != clientBox.topLeft())
            window_->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
    }

    // What a scroll bar takes from the scroll area's view, as the area lays it
    // out: nothing where the style lays scroll bars over the content.
    int ScrollBarRoom() const {
        const QStyle* style = window_->style();
        if (style->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, window_)) return 0;
        int room = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
        if (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, window_))
            room += style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, window_);
        return room;
    }

    // Moves every control onto a page of the layout's size inside a scroll area.
    void Scroll() {
        if (FittingScrollArea(window_)) return;
        // The controls in their tab order, each moved on its own, keep that order.
        std::vector<QWidget*> controls;
        for (QWidget* next = window_->nextInFocusChain(); next && next != window_;
             next = next->nextInFocusChain())
            if (next->parentWidget() == window_) controls.push_back(next);
        const QPointer<QWidget> focused = window_->focusWidget();
        auto* area = new QScrollArea(window_);
        area->setObjectName(kScrollAreaName);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        auto* page = new QWidget;
        page->setFixedSize(layout_);
        for (QWidget* control : controls) {
            const bool hidden = control->isHidden();
            control->setParent(page);
            control->setVisible(!hidden);
        }
        area->setWidget(page);
        area->setGeometry(window_->rect());
        area->lower();
        area->show();
        if (focused) focused->setFocus();
    }

    QWidget* window_;
    QSize layout_;
    bool shown_ = false;
};

// Watches a resizable window: places it when it is first shown, when it moves to another
// screen, and once more when the window system gives it a frame larger than was assumed.
class ScreenPlacer : public QObject {
  public:
    explicit ScreenPlacer(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            size_ = window_->size();
            Place();
            if (QWindow* handle = window_->windowHandle())
                connect(handle, &QWindow::screenChanged, this, [this] { Place(); });
        } else if (shown_ && !framed_ &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   window_->frameGeometry() != window_->geometry()) {
            // The real frame is known from here on.
            framed_ = true;
            const QScreen* screen = window_->screen();
            if (screen && !screen->availableGeometry().contains(window_->frameGeometry()))
                QMetaObject::invokeMethod(
                    this, [this] { Place(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Place() {
        const QScreen* screen = window_->screen();
        if (!screen) return;
        const QMargins frame = FrameOf(window_);
        const QRect placed =
            CentreClientArea(size_, window_->minimumSizeHint().expandedTo(window_->minimumSize()),
                             frame, screen->availableGeometry());
        window_->resize(placed.size());
        window_->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
    }

    QWidget* window_;
    QSize size_;
    bool shown_ = false;
    bool framed_ = false;
};

}  // namespace

QRect CentreClientArea(QSize size, QSize minimum, QMargins frame, const QRect& available) {
    const QSize client = size.boundedTo(available.size().shrunkBy(frame)).expandedTo(minimum);
    const QSize outer = client.grownBy(frame);
    const int x = available.left() + std::max(0, (available.width() - outer.width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - outer.height()) / 2);
    return QRect(QPoint(x + frame.left(), y + frame.top()), client);
}

void PlaceOnScreen(QWidget* window) {
    new ScreenPlacer(window);
}

QRect FitClientArea(QSize layout, QMargins frame, const QRect& available, QPoint wantedTopLeft,
                    int scrollBar) {
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    // A side scrolls when the layout does not fit it, or does not fit it beside
    // the scroll bar of the other side.
    bool down = layout.height() > room.height();
    const bool across = layout.width() + (down ? scrollBar : 0) > room.width();
    down = down || (across && layout.height() + scrollBar > room.height());
    const QSize client =
        QSize(layout.width() + (down ? scrollBar : 0), layout.height() + (across ? scrollBar : 0))
            .boundedTo(room);
    const QSize outer = client.grownBy(frame);
    // The frame's top left, moved into the free area as far as needed.
    const int x = std::clamp(wantedTopLeft.x(), available.left(),
                             std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(wantedTopLeft.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - outer.height()));
    return QRect(QPoint(x + frame.left(), y + frame.top()), client);
}

void KeepOnScreen(QWidget* window) {
    new ScreenFitter(window);
}

QScrollArea* FittingScrollArea(const QWidget* window) {
    return window->findChild<QScrollArea*>(kScrollAreaName, Qt::FindDirectChildrenOnly);
}

}  // namespace platform
