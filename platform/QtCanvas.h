// A canvas over a QImage that paints with the classic pixel rules, no antialiasing.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

#include "Canvas.h"

namespace platform {

// The windows name the drawing types through platform, beside their Qt implementation.
using canvas::Canvas;
using canvas::CanvasState;
using canvas::Colour;
using canvas::Rect;

// The RGB value of a colour, named or made by canvas::Rgb; the face and text colours follow the
// desktop's palette when an application object exists.
QColor ToQColor(Colour colour);

class QtCanvas : public CanvasState {
  public:
    QtCanvas(int width, int height);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }

    void FillRect(const Rect& box) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void CopyRect(const Rect& to, const Canvas& source, const Rect& from) override;

    const QImage& Image() const { return image_; }
    QRgb Pixel(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFFu; }

    // Called after every operation that changed pixels, with a box (clipped to
    // the image) that holds every pixel it changed.
    void SetOnChange(std::function<void(const Rect& changed)> onChange) {
        onChange_ = std::move(onChange);
    }
    // The same, for a listener that has no use for the box.
    void SetOnChange(std::function<void()> onChange) {
        SetOnChange([onChange = std::move(onChange)](const Rect&) {
            if (onChange) onChange();
        });
    }

  private:
    void Plot(int x, int y, QRgb rgb);
    void FillBox(int left, int top, int right, int bottom, QRgb rgb);
    void Changed(int left, int top, int right, int bottom);

    QImage image_;
    std::function<void(const Rect&)> onChange_;
};

}  // namespace platform
