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
        const QRect frameBox = window_->frameGeometry(), clientBox = window_->geometry();
        QMargins frame(clientBox.left() - frameBox.left(), clientBox.top() - frameBox.top(),
                       frameBox.right() - clientBox.right(),
                       frameBox.bottom() - clientBox.bottom());
        if (frame.isNull()) frame = kAssumedFrame;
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

}  // namespace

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
