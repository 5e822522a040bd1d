#include "ImageView.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

ImageView::ImageView(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height) {
    resize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the changed box is repainted: a build shown growing changes a few
    // pixels per step.
    canvas_.SetOnChange([this](const Rect& changed) {
        update(changed.Left, changed.Top, changed.Right - changed.Left,
               changed.Bottom - changed.Top);
    });
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect box = event->rect();
    painter.drawImage(box.topLeft(), canvas_.Image(), box);
}

}  // namespace platform
