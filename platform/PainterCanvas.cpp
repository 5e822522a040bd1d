#include "PainterCanvas.h"

#include <QLineF>
#include <QRectF>
#include <cmath>

#include "QtCanvas.h"

namespace platform {

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, ColourMap colours)
    : painter_(painter), width_(width), height_(height), colours_(colours ? colours : ToQColor) {}

// Pen and brush are handed to the painter only when they change: a vector
// writer may start a new group for every change of state.
void PainterCanvas::UsePen() {
    const QColor colour = colours_(pen_);
    const QPen& current = painter_.pen();
    if (current.style() == Qt::SolidLine && current.color() == colour &&
        current.capStyle() == Qt::FlatCap && current.width() == 1)
        return;
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void PainterCanvas::UseBrush() {
    const QColor colour = colours_(brush_);
    const QBrush& current = painter_.brush();
    if (current.style() == Qt::SolidPattern && current.color() == colour) return;
    painter_.setBrush(colour);
}

void PainterCanvas::FillRect(const canvas::Rect& box) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) return;
    painter_.fillRect(QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top),
                      colours_(brush_));
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    UsePen();
    UseBrush();
    // A 1-pixel pen centred half a pixel inside keeps the outline within the box.
    painter_.drawRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
}

void PainterCanvas::LineTo(int x, int y) {
    const double dx = x - penX_, dy = y - penY_;
    const double length = std::hypot(dx, dy);
    if (length > 0) {
        // The pixel squares from the start up to the end point, end point left
        // out: pixel centres shifted back by half a pixel along the line.
        const double ux = dx / length / 2, uy = dy / length / 2;
        UsePen();
        painter_.drawLine(QLineF(penX_ + 0.5 - ux, penY_ + 0.5 - uy, x + 0.5 - ux, y + 0.5 - uy));
    }
    penX_ = x;
    penY_ = y;
}

void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    UsePen();
    UseBrush();
    painter_.drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
}

void PainterCanvas::CopyRect(const canvas::Rect& to, const canvas::Canvas& source,
                             const canvas::Rect& from) {
    const auto* image = dynamic_cast<const QtCanvas*>(&source);
    if (!image) return;
    // The source's image is in device pixels.
    const int left = image->ToDevice(from.Left), top = image->ToDevice(from.Top);
    painter_.drawImage(
        QRect(to.Left, to.Top, to.Right - to.Left, to.Bottom - to.Top), image->Image(),
        QRect(left, top, image->ToDevice(from.Right) - left, image->ToDevice(from.Bottom) - top));
}

}  // namespace platform
