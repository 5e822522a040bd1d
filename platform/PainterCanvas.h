// A canvas over any QPainter device (a printer, a PDF or SVG writer) with the classic pixel rules.
#pragma once

#include <QColor>
#include <QPainter>

#include "Canvas.h"

namespace platform {

// Every shape covers the same pixel squares as on QtCanvas: a line leaves out
// its end point, boxes end before (right, bottom). Vector outputs thus line up
// with the image pixel for pixel.
class PainterCanvas : public canvas::CanvasState {
  public:
    // How a canvas colour becomes the painter's; ToQColor unless told otherwise.
    using ColourMap = QColor (*)(canvas::Colour);

    PainterCanvas(QPainter& painter, int width, int height, ColourMap colours = nullptr);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(const canvas::Rect& box) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    // Draws the pixels of a QtCanvas (any other source draws nothing).
    void CopyRect(const canvas::Rect& to, const canvas::Canvas& source,
                  const canvas::Rect& from) override;

  private:
    void UsePen();
    void UseBrush();

    QPainter& painter_;
    int width_;
    int height_;
    ColourMap colours_;
};

}  // namespace platform
