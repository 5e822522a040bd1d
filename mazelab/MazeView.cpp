/*
 * Draws the session a window hands it, and turns the wheel, a drag and a click into zoom, pan and
 * a picked cell. Every method shares two values: scale_, the pixels a cell, and origin_, where
 * cell (0, 0) lands. Painting and hit testing read them; each zoom or pan changes them, then calls
 * KeepInView and repaints. From kSmallestLineCell pixels a cell on, paintEvent draws each dirty
 * rectangle on a device-pixel canvas with lines; below it, it fills a raster of device pixels. Fit
 * sets fitted_ so that later resizes fit again, and any zoom or drag clears it.
 */
#include "MazeView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "QtCanvas.h"

namespace mazelab {

namespace {

// The border kept round a maze that fits, and also the most that a panned larger maze may leave
// bare beyond its edge.
constexpr int kMargin = 8;

}  // namespace

MazeView::MazeView(QWidget* parent) : QWidget(parent) {
    setObjectName("MazeView");
    setMinimumSize(200, 200);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MazeView::~MazeView() = default;

// Only the pointers are kept, so what they point to must outlive the view's use of them; a null
// session paints as an empty one.
void MazeView::Show(const LabSession* session, const Overlays* overlays, WorkingState working) {
    session_ = session;
    overlays_ = overlays;
    working_ = working;
    update();
}

// Each changed cell repaints a box one pixel before it and two past its far side, so the walls on
// its edges are redrawn too. At 16 pixels with origin (8, 8), cell (2, 3) repaints 19 × 19 pixels
// at (39, 55).
void MazeView::UpdateChanged(const LabSession::Changes& changes) {
    // Joined sets change colour all over the maze at once; a raster pixel holds many cells.
    if (changes.all || working_ == WorkingState::Sets || scale_ < kSmallestLineCell) {
        update();
        return;
    }
    const int cell = static_cast<int>(scale_);
    for (const core::CellPos changed : changes.cells)
        update(origin_.x() + changed.x * cell - 1, origin_.y() + changed.y * cell - 1, cell + 3,
               cell + 3);
}

// Qt's right and bottom are inclusive, so one is added to give exclusive edges.
Placement MazeView::PlacementFor(const QRect& visible) const {
    return {static_cast<int>(scale_),
            origin_.x(),
            origin_.y(),
            {visible.left(), visible.top(), visible.right() + 1, visible.bottom() + 1}};
}

// Logical pixels are scaled by the ratio and rounded half up: at 1.5, a left of 3 becomes 5.
// Origin and scale stay fractional.
RasterPlacement MazeView::RasterPlacementFor(const QRect& visible, double ratio) const {
    const auto device = [ratio](int logical) {
        return static_cast<int>(std::floor(logical * ratio + 0.5));
    };
    return {origin_.x() * ratio,
            origin_.y() * ratio,
            scale_ * ratio,
            {device(visible.left()), device(visible.top()), device(visible.right() + 1),
             device(visible.bottom() + 1)}};
}

// The static empty session and overlays let the view paint before Show has given it anything.
void MazeView::paintEvent(QPaintEvent* event) {
    static const LabSession empty;
    static const Overlays none;
    const LabSession& session = session_ ? *session_ : empty;
    const Overlays& overlays = overlays_ ? *overlays_ : none;
    const double ratio = devicePixelRatioF();
    QPainter painter(this);
    if (scale_ >= kSmallestLineCell) {
        // The canvas is remade only when the size or the pixel ratio changes, so it keeps what
        // earlier paints drew outside this region.
        if (!canvas_ || canvas_->Width() != width() || canvas_->Height() != height() ||
            canvas_->Ratio() != ratio)
            canvas_ = std::make_unique<platform::QtCanvas>(width(), height(), ratio);
        // A few cells changed draw a few small boxes, not the box around them all.
        for (const QRect& rect : event->region())
            DrawLabPicture(*canvas_, session, PlacementFor(rect), overlays, working_);
        // Only the region's rectangles were redrawn, but the whole image is put on the widget.
        painter.drawImage(QPoint(0, 0), canvas_->Image());
        return;
    }
    const QSize device(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    if (raster_.size() != device || raster_.devicePixelRatio() != ratio) {
        raster_ = QImage(device, QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio);
    }
    // RGB32 has four bytes a pixel, so the stride in pixels is a quarter of bytesPerLine.
    auto* pixels = reinterpret_cast<std::uint32_t*>(raster_.bits());
    const std::ptrdiff_t stride = raster_.bytesPerLine() / 4;
    for (const QRect& rect : event->region()) {
        RasterPlacement placement = RasterPlacementFor(rect, ratio);
        // Rounding the visible edges up can go one pixel past the image, so they are held inside
        // it.
        placement.visible.Right = std::min(placement.visible.Right, device.width());
        placement.visible.Bottom = std::min(placement.visible.Bottom, device.height());
        DrawLabRaster(pixels, stride, session, placement, overlays, working_);
    }
    painter.drawImage(QPoint(0, 0), raster_);
}

// Divides the distance from the origin by the scale. At scale 16 with origin (8, 8), point (45,
// 20) gives cell (2, 0). Negative distances are refused first, because the cast truncates toward
// zero and −5 / 16 would give cell 0.
core::CellPos MazeView::CellAt(QPoint point) const {
    if (!session_ || !session_->HasMaze()) return {-1, -1};
    const double dx = point.x() - origin_.x(), dy = point.y() - origin_.y();
    if (dx < 0 || dy < 0) return {-1, -1};
    const int x = static_cast<int>(dx / scale_), y = static_cast<int>(dy / scale_);
    if (x >= session_->Width() || y >= session_->Height()) return {-1, -1};
    return {x, y};
}

QPoint MazeView::CentreOf(core::CellPos cell) const {
    return origin_ + QPoint(static_cast<int>((cell.x + 0.5) * scale_),
                            static_cast<int>((cell.y + 0.5) * scale_));
}

// At line scales the step is at least one pixel, else the floor of ×1.25: 16 gives 20, and 3 gives
// 4. Below that it is ×1.25, stopping at kSmallestLineCell: 2.8 gives 3.
double MazeView::Nearer(double scale) const {
    if (scale >= kSmallestLineCell) return std::max(scale + 1, std::floor(scale * 5 / 4));
    const double nearer = scale * 5 / 4;
    return nearer >= kSmallestLineCell ? kSmallestLineCell : nearer;
}

// 20 gives min(19, 16) = 16, and 4 gives 3. From 3 down it is fractional: 3 gives 2.4.
double MazeView::Further(double scale) const {
    if (scale > kSmallestLineCell) return std::min(scale - 1, std::floor(scale * 4 / 5));
    return scale * 4 / 5;
}

// The maze point under the anchor is found at the old scale, and the origin is then placed so that
// the same point lands on the anchor at the new one. An unchanged scale returns early, so a fitted
// zoom stays fitted.
void MazeView::ZoomTo(double scale, QPointF anchor) {
    scale = std::clamp(scale, kSmallestScale, static_cast<double>(kLargestCell));
    if (scale == scale_) return;
    fitted_ = false;
    const double mazeX = (anchor.x() - origin_.x()) / scale_;
    const double mazeY = (anchor.y() - origin_.y()) / scale_;
    scale_ = scale;
    origin_ = QPoint(static_cast<int>(std::lround(anchor.x() - mazeX * scale_)),
                     static_cast<int>(std::lround(anchor.y() - mazeY * scale_)));
    KeepInView();
    update();
}

void MazeView::ZoomIn() {
    ZoomTo(Nearer(scale_), rect().center());
}

void MazeView::ZoomOut() {
    ZoomTo(Further(scale_), rect().center());
}

// For a 400 × 300 view and a 20 × 10 maze, across = 384 / 20 = 19.2 and down = 284 / 10 = 28.4.
// This gives scale 19 and origin (10, 55). With no maze nothing changes.
void MazeView::Fit() {
    if (!session_ || !session_->HasMaze()) return;
    fitted_ = true;
    const double across = static_cast<double>(width() - 2 * kMargin) / session_->Width();
    const double down = static_cast<double>(height() - 2 * kMargin) / session_->Height();
    const double fits = std::min(across, down);
    // Whole pixels while the walls are lines; any fraction below.
    scale_ = std::clamp(fits >= kSmallestLineCell ? std::floor(fits) : fits, kSmallestScale,
                        static_cast<double>(kLargestCell));
    origin_ = QPoint(static_cast<int>((width() - scale_ * session_->Width()) / 2),
                     static_cast<int>((height() - scale_ * session_->Height()) / 2));
    KeepInView();
    update();
}

// A maze larger than the view may be panned until its edge meets the view's,
// a smaller one stays whole inside it.
void MazeView::KeepInView() {
    if (!session_ || !session_->HasMaze()) return;
    // When the maze and both margins fit, the origin is held between kMargin and view − extent −
    // kMargin. Otherwise those bounds swap: for view 400 and extent 600 the origin is held in
    // [−208, 8].
    const auto clampAxis = [](int origin, int extent, int view) {
        if (extent + 2 * kMargin <= view)
            return std::clamp(origin, kMargin, view - extent - kMargin);
        return std::clamp(origin, view - extent - kMargin, kMargin);
    };
    // Rounded up, so a fractional scale's last part-pixel counts as maze.
    const auto extent = [this](int cells) { return static_cast<int>(std::ceil(cells * scale_)); };
    origin_ = QPoint(clampAxis(origin_.x(), extent(session_->Width()), width()),
                     clampAxis(origin_.y(), extent(session_->Height()), height()));
}

void MazeView::wheelEvent(QWheelEvent* event) {
    // A notch is 120 units. Smaller deltas divide to zero and are dropped, not added up. Each
    // notch is one zoom step about the pointer.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return;
    double scale = scale_;
    for (int i = 0; i < std::abs(notches); ++i)
        scale = notches > 0 ? Nearer(scale) : Further(scale);
    ZoomTo(scale, event->position());
    event->accept();
}

void MazeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    pressAt_ = event->position().toPoint();
    // The origin at the press is kept, so a drag moves the maze by the whole distance from the
    // press, not from the last move.
    originAtPress_ = origin_;
}

void MazeView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPoint moved = event->position().toPoint() - pressAt_;
    // Nothing pans until the press has moved more than kDragDistance (Manhattan); from then on,
    // every move pans.
    if (!dragging_ && moved.manhattanLength() <= kDragDistance) return;
    dragging_ = true;
    fitted_ = false;
    origin_ = originAtPress_ + moved;
    KeepInView();
    update();
}

void MazeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // A release that ends a drag picks no cell, and a click outside the maze emits nothing.
    if (dragging_) return;
    const core::CellPos cell = CellAt(event->position().toPoint());
    if (cell.x >= 0) emit CellClicked(cell, event->modifiers());
}

void MazeView::resizeEvent(QResizeEvent*) {
    if (fitted_)
        Fit();
    else
        KeepInView();
}

}  // namespace mazelab
