#include "MazeView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "PainterCanvas.h"

namespace mazelab {

namespace {

constexpr int kMargin = 8;

}  // namespace

MazeView::MazeView(QWidget* parent) : QWidget(parent) {
    setObjectName("MazeView");
    setMinimumSize(200, 200);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MazeView::Show(const LabSession* session, const Overlays* overlays, WorkingState working) {
    session_ = session;
    overlays_ = overlays;
    working_ = working;
    update();
}

void MazeView::SetWorkingState(WorkingState working) {
    working_ = working;
    update();
}

void MazeView::UpdateChanged(const LabSession::Changes& changes) {
    // Joined sets change colour all over the maze at once.
    if (changes.all || working_ == WorkingState::Sets) {
        update();
        return;
    }
    for (const core::CellPos cell : changes.cells)
        update(origin_.x() + cell.x * cell_ - 1, origin_.y() + cell.y * cell_ - 1, cell_ + 3,
               cell_ + 3);
}

Placement MazeView::PlacementFor(const QRect& visible) const {
    return {cell_,
            origin_.x(),
            origin_.y(),
            {visible.left(), visible.top(), visible.right() + 1, visible.bottom() + 1}};
}

void MazeView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    platform::PainterCanvas canvas(painter, width(), height());
    static const LabSession empty;
    static const Overlays none;
    // A few cells changed draw a few small boxes, not the box around them all.
    for (const QRect& rect : event->region())
        DrawLabPicture(canvas, session_ ? *session_ : empty, PlacementFor(rect),
                       overlays_ ? *overlays_ : none, working_);
}

core::CellPos MazeView::CellAt(QPoint point) const {
    if (!session_ || !session_->HasMaze()) return {-1, -1};
    const int dx = point.x() - origin_.x(), dy = point.y() - origin_.y();
    if (dx < 0 || dy < 0) return {-1, -1};
    const int x = dx / cell_, y = dy / cell_;
    if (x >= session_->Width() || y >= session_->Height()) return {-1, -1};
    return {x, y};
}

void MazeView::ZoomTo(int cell, QPointF anchor) {
    cell = std::clamp(cell, kSmallestCell, kLargestCell);
    if (cell == cell_) return;
    const double mazeX = (anchor.x() - origin_.x()) / cell_;
    const double mazeY = (anchor.y() - origin_.y()) / cell_;
    cell_ = cell;
    origin_ = QPoint(static_cast<int>(std::lround(anchor.x() - mazeX * cell_)),
                     static_cast<int>(std::lround(anchor.y() - mazeY * cell_)));
    KeepInView();
    update();
}

void MazeView::ZoomIn() {
    ZoomTo(std::max(cell_ + 1, cell_ * 5 / 4), rect().center());
}

void MazeView::ZoomOut() {
    ZoomTo(std::min(cell_ - 1, cell_ * 4 / 5), rect().center());
}

void MazeView::Fit() {
    if (!session_ || !session_->HasMaze()) return;
    const int across = (width() - 2 * kMargin) / session_->Width();
    const int down = (height() - 2 * kMargin) / session_->Height();
    cell_ = std::clamp(std::min(across, down), kSmallestCell, kLargestCell);
    origin_ = QPoint((width() - cell_ * session_->Width()) / 2,
                     (height() - cell_ * session_->Height()) / 2);
    KeepInView();
    update();
}

// A maze larger than the view may be panned until its edge meets the view's,
// a smaller one stays whole inside it.
void MazeView::KeepInView() {
    if (!session_ || !session_->HasMaze()) return;
    const auto clampAxis = [](int origin, int extent, int view) {
        if (extent + 2 * kMargin <= view)
            return std::clamp(origin, kMargin, view - extent - kMargin);
        return std::clamp(origin, view - extent - kMargin, kMargin);
    };
    origin_ = QPoint(clampAxis(origin_.x(), cell_ * session_->Width(), width()),
                     clampAxis(origin_.y(), cell_ * session_->Height(), height()));
}

void MazeView::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return;
    int cell = cell_;
    for (int i = 0; i < std::abs(notches); ++i)
        cell = notches > 0 ? std::max(cell + 1, cell * 5 / 4) : std::min(cell - 1, cell * 4 / 5);
    ZoomTo(cell, event->position());
    event->accept();
}

void MazeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    pressAt_ = event->position().toPoint();
    originAtPress_ = origin_;
}

void MazeView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPoint moved = event->position().toPoint() - pressAt_;
    if (!dragging_ && moved.manhattanLength() <= kDragDistance) return;
    dragging_ = true;
    origin_ = originAtPress_ + moved;
    KeepInView();
    update();
}

void MazeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (dragging_) return;
    const core::CellPos cell = CellAt(event->position().toPoint());
    if (cell.x >= 0) emit CellClicked(cell, event->modifiers());
}

void MazeView::resizeEvent(QResizeEvent*) {
    KeepInView();
}

}  // namespace mazelab
