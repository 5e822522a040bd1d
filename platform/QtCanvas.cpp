#include "QtCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

const QGuiApplication* GuiApp() {
    return qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace

QColor ToQColor(Colour colour) {
    if (canvas::IsRgb(colour)) return QColor::fromRgb(canvas::RgbValue(colour));
    switch (colour) {
        case Colour::Black:
            return QColor(0, 0, 0);
        case Colour::White:
            return QColor(255, 255, 255);
        case Colour::Navy:
            return QColor(0, 0, 128);
        case Colour::Teal:
            return QColor(0, 128, 128);
        case Colour::Blue:
            return QColor(0, 0, 255);
        case Colour::WindowText:
            return GuiApp() ? QGuiApplication::palette().color(QPalette::WindowText)
                            : QColor(0, 0, 0);
        case Colour::BtnFace:
            return GuiApp() ? QGuiApplication::palette().color(QPalette::Button)
                            : QColor(240, 240, 240);
    }
    return QColor(0, 0, 0);
}

QtCanvas::QtCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(ToQColor(Colour::White));
}

void QtCanvas::Plot(int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void QtCanvas::FillBox(int left, int top, int right, int bottom, QRgb rgb) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width());
    bottom = std::min(bottom, image_.height());
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + left, line + std::max(left, right), rgb);
    }
}

void QtCanvas::Changed(int left, int top, int right, int bottom) {
    if (!onChange_) return;
    const Rect box{std::max(left, 0), std::max(top, 0), std::min(right, image_.width()),
                   std::min(bottom, image_.height())};
    if (box.Left < box.Right && box.Top < box.Bottom) onChange_(box);
}

void QtCanvas::FillRect(const Rect& box) {
    FillBox(box.Left, box.Top, box.Right, box.Bottom, ToQColor(brush_).rgb());
    Changed(box.Left, box.Top, box.Right, box.Bottom);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    const QRgb pen = ToQColor(pen_).rgb();
    FillBox(left, top, right, bottom, ToQColor(brush_).rgb());
    FillBox(left, top, right, top + 1, pen);
    FillBox(left, bottom - 1, right, bottom, pen);
    FillBox(left, top, left + 1, bottom, pen);
    FillBox(right - 1, top, right, bottom, pen);
    Changed(left, top, right, bottom);
}

void QtCanvas::LineTo(int x, int y) {
    // Bresenham from the pen position; the end point itself is left out.
    const QRgb pen = ToQColor(pen_).rgb();
    int x0 = penX_, y0 = penY_;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        Plot(x0, y0, pen);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    Changed(std::min(penX_, x), std::min(penY_, y), std::max(penX_, x) + 1, std::max(penY_, y) + 1);
    penX_ = x;
    penY_ = y;
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse
    // inscribed in the box; those with a neighbour outside form the outline.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    const int w = right - left, h = bottom - top;
    std::vector<char> inside(static_cast<size_t>(w) * h);
    auto at = [&](int x, int y) -> bool {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        return inside[static_cast<size_t>(y - top) * w + (x - left)];
    };
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            inside[static_cast<size_t>(y - top) * w + (x - left)] = nx * nx + ny * ny <= 1.0;
        }
    const QRgb pen = ToQColor(pen_).rgb(), brush = ToQColor(brush_).rgb();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (!at(x, y)) continue;
            const bool edge = !at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1);
            Plot(x, y, edge ? pen : brush);
        }
    Changed(left, top, right, bottom);
}

void QtCanvas::CopyRect(const Rect& to, const Canvas& source, const Rect& from) {
    const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
    if (!qtSource) return;
    QPainter painter(&image_);
    painter.drawImage(QRect(to.Left, to.Top, to.Right - to.Left, to.Bottom - to.Top),
                      qtSource->image_,
                      QRect(from.Left, from.Top, from.Right - from.Left, from.Bottom - from.Top));
    painter.end();
    Changed(to.Left, to.Top, to.Right, to.Bottom);
}

}  // namespace platform
