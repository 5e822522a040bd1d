// A canvas over any QPainter device (the PDF writer of print) with the classic pixel rules.
#pragma once

#include <QPainter>

#include "Canvas.h"

namespace mazekit {

// Every shape covers the same pixel squares as on platform::QtCanvas: a line
// leaves out its end point, boxes end before (right, bottom). Vector outputs
// thus line up with the PNG pixel for pixel.
class PainterCanvas : public canvas::CanvasState {
  public:
    PainterCanvas(QPainter& painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(const canvas::Rect& box) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void CopyRect(const canvas::Rect& to, const canvas::Canvas& source,
                  const canvas::Rect& from) override;

  private:
    void UsePen();
    void UseBrush();

    QPainter& painter_;
    int width_;
    int height_;
};

}  // namespace mazekit
