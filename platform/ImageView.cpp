#include "ImageView.h"

#include <QPaintEvent>
#include <QPainter>

#include "Application.h"

namespace platform {

ImageView::ImageView(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height, DisplayPixelRatio()) {
    resize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the changed box is repainted: a build shown growing changes a few
    // pixels per step.
    canvas_.SetOnChange([this](const Rect& changed) {
        QRect box(changed.Left, changed.Top, changed.Right - changed.Left,
                  changed.Bottom - changed.Top);
        // At a fractional ratio a line's device pixels can reach a pixel
        // beyond its logical box.
        if (canvas_.Ratio() != 1.0) box.adjust(-1, -1, 1, 1);
        update(box);
    });
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_.Ratio() == 1.0) {
        const QRect box = event->rect();
        painter.drawImage(box.topLeft(), canvas_.Image(), box);
    } else {
        // The image carries the ratio: drawn whole at the origin, each of its
        // pixels lands on one device pixel; the paint clip limits the work.
        painter.drawImage(QPoint(0, 0), canvas_.Image());
    }
}

}  // namespace platform
