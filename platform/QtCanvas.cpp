/*
 * Paints canvas operations onto a 32-bit RGB QImage sized in device pixels, mapping every logical
 * coordinate through ToDevice so that shapes snap to whole device pixels. Each operation turns its
 * pen or brush colour into an RGB value through ToQColor, paints through FillDevice (directly, via
 * FillBox, or via Plot for slanted lines) or by writing pixels itself, then reports the logical
 * box it touched through Changed, which clips it and calls the change listener. The pen position
 * carried between LineTo calls is the start of the next line.
 */
#include "QtCanvas.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Null when no application exists or the running one is only a QCoreApplication; ToQColor then
// uses fixed colours instead of reading the palette.
const QGuiApplication* GuiApp() {
    return qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace

QColor ToQColor(Colour colour) {
    // Colours made by canvas::Rgb carry their own value and skip the named cases.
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
    // Reached only for a value no case names; it paints black.
    return QColor(0, 0, 0);
}

// The members are declared in this order, so thickness_ and image_ read the corrected ratio; a
// ratio of zero or below becomes 1. Example: ratio 1.5 gives thickness lround(1.5) = 2 and turns a
// 100 x 60 canvas into a 150 x 90 image.
QtCanvas::QtCanvas(int width, int height, double ratio)
    : width_(width),
      height_(height),
      ratio_(ratio > 0 ? ratio : 1.0),
      thickness_(std::max(1, static_cast<int>(std::lround(ratio_)))),
      image_(ToDevice(width), ToDevice(height), QImage::Format_RGB32) {
    image_.setDevicePixelRatio(ratio_);
    // A new canvas starts white.
    image_.fill(ToQColor(Colour::White));
}

// Rounds half up: at ratio 1.5, logical 3 gives floor(4.5 + 0.5) = 5 and logical 1 gives
// floor(2.0) = 2; at ratio 1 the value passes through unchanged, negatives included.
int QtCanvas::ToDevice(int logical) const {
    if (ratio_ == 1.0) return logical;
    return static_cast<int>(std::floor(logical * ratio_ + 0.5));
}

void QtCanvas::Plot(int x, int y, QRgb rgb) {
    const int left = ToDevice(x), top = ToDevice(y);
    FillDevice(left, top, left + thickness_, top + thickness_, rgb);
}

// Clipping lets callers pass boxes partly or wholly off the image; a box that is empty after
// clipping paints nothing, since no rows run when top >= bottom and std::max(left, right) gives an
// empty range when right < left.
void QtCanvas::FillDevice(int left, int top, int right, int bottom, QRgb rgb) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width());
    bottom = std::min(bottom, image_.height());
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + left, line + std::max(left, right), rgb);
    }
}

// Converting each edge on its own keeps adjoining boxes flush: the right edge of one and the left
// edge of the next land on the same device pixel.
void QtCanvas::FillBox(int left, int top, int right, int bottom, QRgb rgb) {
    FillDevice(ToDevice(left), ToDevice(top), ToDevice(right), ToDevice(bottom), rgb);
}

// Works in logical pixels; a box with nothing left after clipping to the canvas is dropped, so the
// listener never receives an empty box.
void QtCanvas::Changed(int left, int top, int right, int bottom) {
    if (!onChange_) return;
    const Rect box{std::max(left, 0), std::max(top, 0), std::min(right, width_),
                   std::min(bottom, height_)};
    if (box.Left < box.Right && box.Top < box.Bottom) onChange_(box);
}

void QtCanvas::FillRect(const Rect& box) {
    FillBox(box.Left, box.Top, box.Right, box.Bottom, ToQColor(brush_).rgb());
    Changed(box.Left, box.Top, box.Right, box.Bottom);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    // An empty or inverted box paints nothing and reports no change.
    if (right <= left || bottom <= top) return;
    const QRgb pen = ToQColor(pen_).rgb();
    FillBox(left, top, right, bottom, ToQColor(brush_).rgb());
    // The outline lies inside the box, a line's thickness wide.
    const int l = ToDevice(left), t = ToDevice(top), r = ToDevice(right), b = ToDevice(bottom);
    // Top, bottom, left and right bands in turn; the min and max keep each band inside the box, so
    // a box under two thicknesses across comes out all pen colour. Example: at thickness 2 a box 3
    // device rows tall gets rows t..t+1 from the top band and t+1..t+2 from the bottom band.
    FillDevice(l, t, r, std::min(t + thickness_, b), pen);
    FillDevice(l, std::max(b - thickness_, t), r, b, pen);
    FillDevice(l, t, std::min(l + thickness_, r), b, pen);
    FillDevice(std::max(r - thickness_, l), t, r, b, pen);
    Changed(left, top, right, bottom);
}

// A line to the pen position itself falls to the Bresenham branch, whose loop plots nothing,
// though Changed still reports the one-pixel box at that point.
void QtCanvas::LineTo(int x, int y) {
    const QRgb pen = ToQColor(pen_).rgb();
    // The logical pixels [first, last) a line paints along its axis, its end point left out.
    auto span = [](int from, int to) {
        // Example: from 5 to 2 gives [3, 6), the pixels 5, 4 and 3 a leftward line covers with its
        // end point 2 left out.
        return from <= to ? std::pair{from, to} : std::pair{to + 1, from + 1};
    };
    if (y == penY_ && x != penX_) {
        // Along the axis the line covers its pixels' device boxes; across, its thickness.
        const auto [first, last] = span(penX_, x);
        const int top = ToDevice(y);
        FillDevice(ToDevice(first), top, ToDevice(last), top + thickness_, pen);
    } else if (x == penX_ && y != penY_) {
        const auto [first, last] = span(penY_, y);
        const int left = ToDevice(x);
        FillDevice(left, ToDevice(first), left + thickness_, ToDevice(last), pen);
    } else {
        // Bresenham from the pen position; the end point itself is left out.
        int x0 = penX_, y0 = penY_;
        const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
        const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        // Example: from (0,0) to (2,1), dx 2, dy -1, err 1; after plotting (0,0), e2 = 2 moves
        // both x and y; after plotting (1,1), e2 = 4 moves only x, reaching (2,1), which stays
        // unplotted.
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
    }
    // The box reaches one logical pixel past the larger coordinate on each axis, so it holds the
    // end point even though it is not painted.
    Changed(std::min(penX_, x), std::min(penY_, y), std::max(penX_, x) + 1, std::max(penY_, y) + 1);
    // The next LineTo starts from the end point.
    penX_ = x;
    penY_ = y;
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // The device box has the same size wherever the logical box lies.
    const int l = ToDevice(left), t = ToDevice(top);
    // Example: at ratio 1.5 a box 3 logical pixels wide is lround(4.5) = 5 device pixels wide,
    // while its edges through ToDevice give 5 at left 0 but only 4 at left 1 (2 to 6).
    const int w = std::max(1, static_cast<int>(std::lround((right - left) * ratio_)));
    const int h = std::max(1, static_cast<int>(std::lround((bottom - top) * ratio_)));
    // A pixel belongs to the ellipse when its centre lies inside the ellipse
    // inscribed in the box; those within a line's thickness of a pixel outside
    // form the outline.
    const double cx = l + w / 2.0, cy = t + h / 2.0;
    const double rx = w / 2.0, ry = h / 2.0;
    // The mask is built in full before painting so the outline pass can look at neighbours; at()
    // counts everything outside the box as outside the ellipse.
    std::vector<char> inside(static_cast<size_t>(w) * h);
    auto at = [&](int x, int y) -> bool {
        if (x < l || x >= l + w || y < t || y >= t + h) return false;
        return inside[static_cast<size_t>(y - t) * w + (x - l)];
    };
    for (int y = t; y < t + h; ++y)
        for (int x = l; x < l + w; ++x) {
            // Example: in a 4 x 4 box, the pixel at column 1, row 1 gives nx = ny = -0.25, inside;
            // the corner pixel gives nx = ny = -0.75, sum 1.125, outside.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            inside[static_cast<size_t>(y - t) * w + (x - l)] = nx * nx + ny * ny <= 1.0;
        }
    const QRgb pen = ToQColor(pen_).rgb(), brush = ToQColor(brush_).rgb();
    for (int y = t; y < t + h; ++y)
        for (int x = l; x < l + w; ++x) {
            if (!at(x, y)) continue;
            bool edge = false;
            // Only the pixels straight left, right, above and below, up to thickness_ away, are
            // tested; diagonal neighbours are not.
            for (int k = 1; k <= thickness_ && !edge; ++k)
                edge = !at(x - k, y) || !at(x + k, y) || !at(x, y - k) || !at(x, y + k);
            // Pixels outside the mask keep their colour; the bounds test skips pixels off the
            // image.
            if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
                reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = edge ? pen : brush;
        }
    Changed(left, top, right, bottom);
}

void QtCanvas::CopyRect(const Rect& to, const Canvas& source, const Rect& from) {
    // Any other kind of canvas makes the call return without painting or reporting a change.
    const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
    if (!qtSource) return;
    const QImage& sourceImage = qtSource->image_;
    const int toLeft = ToDevice(to.Left), toTop = ToDevice(to.Top);
    const int toWidth = ToDevice(to.Right) - toLeft, toHeight = ToDevice(to.Bottom) - toTop;
    const int fromLeft = qtSource->ToDevice(from.Left), fromTop = qtSource->ToDevice(from.Top);
    const int fromWidth = qtSource->ToDevice(from.Right) - fromLeft;
    const int fromHeight = qtSource->ToDevice(from.Bottom) - fromTop;
    // An empty source or target box copies nothing, yet the target box still goes to Changed
    // below.
    if (toWidth > 0 && toHeight > 0 && fromWidth > 0 && fromHeight > 0) {
        // Nearest pixel when the sizes differ, a straight copy when they agree.
        const bool sameSize = fromWidth == toWidth && fromHeight == toHeight;
        const int left = std::max(toLeft, 0), right = std::min(toLeft + toWidth, image_.width());
        for (int y = std::max(toTop, 0); y < std::min(toTop + toHeight, image_.height()); ++y) {
            // Integer division maps target rows to source rows; long long keeps the product from
            // overflowing. Example: 4 target rows from 2 source rows read source offsets 0, 0, 1,
            // 1.
            const int sy = sameSize ? fromTop + (y - toTop)
                                    : fromTop + static_cast<int>(static_cast<long long>(y - toTop) *
                                                                 fromHeight / toHeight);
            if (sy < 0 || sy >= sourceImage.height()) continue;
            const QRgb* in = reinterpret_cast<const QRgb*>(sourceImage.constScanLine(sy));
            QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
            if (sameSize) {
                // The part of the row that lies inside both images.
                const int shift = fromLeft - toLeft;
                const int first = std::max(left, -shift);
                const int last = std::min(right, sourceImage.width() - shift);
                if (first < last) std::copy(in + first + shift, in + last + shift, out + first);
                continue;
            }
            for (int x = left; x < right; ++x) {
                const int sx = fromLeft + static_cast<int>(static_cast<long long>(x - toLeft) *
                                                           fromWidth / toWidth);
                // Source columns off the source image leave the target pixel unchanged.
                if (sx >= 0 && sx < sourceImage.width()) out[x] = in[sx];
            }
        }
    }
    Changed(to.Left, to.Top, to.Right, to.Bottom);
}

}  // namespace platform
