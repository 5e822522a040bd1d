#include "ImageView.h"

#include <QPainter>

namespace platform {

ImageView::ImageView(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height) {
    resize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.SetOnChange([this] { update(); });
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}

}  // namespace platform
