// A canvas over a QImage that paints with the classic pixel rules, no antialiasing,
// at any device pixel ratio.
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

// The canvas is addressed in logical pixels. At a device pixel ratio above 1
// its image has ratio times as many pixels, and every grid point lands on a
// whole device pixel: point v lies at round(v * ratio), a line is a whole
// number of device pixels thick (round(ratio), at least 1), the same for
// every line, and an ellipse's box has the same device size wherever it
// lies, so dots stay round. At ratio 1 these are the classic pixels exactly.
class QtCanvas : public CanvasState {
  public:
    QtCanvas(int width, int height, double ratio = 1.0);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    double Ratio() const { return ratio_; }
    // Device pixels across a line.
    int LineThickness() const { return thickness_; }
    // The device pixel a logical coordinate lands on.
    int ToDevice(int logical) const;

    void FillRect(const Rect& box) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void CopyRect(const Rect& to, const Canvas& source, const Rect& from) override;

    // The device pixels, their device pixel ratio set.
    const QImage& Image() const { return image_; }
    // The colour at a logical pixel: the device pixel its top-left corner lands on.
    QRgb Pixel(int x, int y) const { return image_.pixel(ToDevice(x), ToDevice(y)) & 0xFFFFFFu; }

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
    // A logical pixel of a slanted line, as a square of the line's thickness.
    void Plot(int x, int y, QRgb rgb);
    // Device pixels [left, right) x [top, bottom), clipped to the image.
    void FillDevice(int left, int top, int right, int bottom, QRgb rgb);
    // The logical box [left, right) x [top, bottom) in device pixels.
    void FillBox(int left, int top, int right, int bottom, QRgb rgb);
    void Changed(int left, int top, int right, int bottom);

    int width_;
    int height_;
    double ratio_;
    int thickness_;
    QImage image_;
    std::function<void(const Rect&)> onChange_;
};

}  // namespace platform
