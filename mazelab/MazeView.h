// The lab's zoomable view of its session: wheel and keys zoom, a drag pans, a click picks a cell.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

#include "LabPicture.h"

namespace mazelab {

class MazeView : public QWidget {
    Q_OBJECT

  public:
    // The sides a cell may have on the screen, in pixels.
    static constexpr int kSmallestCell = 2;
    static constexpr int kLargestCell = 64;
    // A press that moves further than this is a drag, not a click.
    static constexpr int kDragDistance = 4;

    explicit MazeView(QWidget* parent = nullptr);

    // What to draw; the view keeps the pointers, the window keeps what they show.
    void Show(const LabSession* session, const Overlays* overlays, WorkingState working);
    void SetWorkingState(WorkingState working);
    // Repaints what the session changed: the cells listed, or all.
    void UpdateChanged(const LabSession::Changes& changes);

    int CellSize() const { return cell_; }
    void ZoomIn();
    void ZoomOut();
    // The largest cell size at which the whole maze fits the view.
    void Fit();
    // The cell under a point of the view, or (-1, -1).
    core::CellPos CellAt(QPoint point) const;
    // The middle of a cell in the view.
    QPoint CentreOf(core::CellPos cell) const {
        return origin_ + QPoint(cell.x * cell_ + cell_ / 2, cell.y * cell_ + cell_ / 2);
    }
    Placement PlacementFor(const QRect& visible) const;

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
    // Zooms to `cell` keeping the maze point under `anchor` where it is.
    void ZoomTo(int cell, QPointF anchor);
    void KeepInView();

    const LabSession* session_ = nullptr;
    const Overlays* overlays_ = nullptr;
    WorkingState working_ = WorkingState::Marks;
    int cell_ = 16;
    QPoint origin_{8, 8};  // where cell (0, 0) starts
    QPoint pressAt_;
    QPoint originAtPress_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace mazelab
