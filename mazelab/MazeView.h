// The lab's zoomable view of its session: wheel and keys zoom, a drag pans, a click picks a cell.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "LabPicture.h"

namespace platform {
class QtCanvas;
}

namespace mazelab {

class MazeView : public QWidget {
    Q_OBJECT

  public:
    // The sides a cell may have on the screen, in pixels: from a tenth of a pixel, so that the
    // largest maze fits a small screen, up to 64.
    static constexpr double kSmallestScale = 0.1;
    static constexpr int kLargestCell = 64;
    // From this side on the walls are drawn as lines on the canvas; below it the maze is drawn
    // as a raster of device pixels.
    static constexpr int kSmallestLineCell = 3;
    // A press that moves further than this is a drag, not a click.
    static constexpr int kDragDistance = 4;

    explicit MazeView(QWidget* parent = nullptr);
    ~MazeView() override;

    // What to draw; the view keeps the pointers, the window keeps what they show.
    void Show(const LabSession* session, const Overlays* overlays, WorkingState working);
    // Repaints what the session changed: the cells listed, or all.
    void UpdateChanged(const LabSession::Changes& changes);

    // Pixels a cell: a whole number from kSmallestLineCell on, any fraction below it.
    double Scale() const { return scale_; }
    // The side of a cell drawn with lines, for the picture commands.
    int CellSize() const { return std::max(kSmallestLineCell, static_cast<int>(scale_)); }
    void ZoomIn();
    void ZoomOut();
    // Zooms to `scale` pixels a cell (a whole number from kSmallestLineCell on) about the middle.
    void SetScale(double scale) { ZoomTo(scale, rect().center()); }
    // The largest scale at which the whole maze fits the view; kept as the view is resized,
    // until a zoom or a drag moves the maze.
    void Fit();
    // The cell under a point of the view, or (-1, -1).
    core::CellPos CellAt(QPoint point) const;
    // The middle of a cell in the view.
    QPoint CentreOf(core::CellPos cell) const;
    Placement PlacementFor(const QRect& visible) const;
    // Where the maze lies on the view's device pixels, `visible` given in the view's pixels.
    RasterPlacement RasterPlacementFor(const QRect& visible, double ratio) const;

  signals:
    void CellClicked(core::CellPos cell, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Zooms to `scale` keeping the maze point under `anchor` where it is.
    void ZoomTo(double scale, QPointF anchor);
    // The next scale in or out: whole pixels by about a quarter from kSmallestLineCell on, a
    // quarter at a time below it.
    double Nearer(double scale) const;
    double Further(double scale) const;
    void KeepInView();

    const LabSession* session_ = nullptr;
    const Overlays* overlays_ = nullptr;
    WorkingState working_ = WorkingState::Marks;
    double scale_ = 16;
    QPoint origin_{8, 8};  // where cell (0, 0) starts
    bool fitted_ = false;  // the zoom is Fit's, and follows the view's size
    QPoint pressAt_;
    QPoint originAtPress_;
    bool pressed_ = false;
    bool dragging_ = false;
    // What is shown, at the screen's device pixels, so every line lands on whole pixels.
    std::unique_ptr<platform::QtCanvas> canvas_;
    QImage raster_;
};

}  // namespace mazelab
