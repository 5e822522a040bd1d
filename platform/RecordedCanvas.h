// A QtCanvas that also keeps what was drawn on it since it was last painted
// over whole, so the picture it shows can be drawn again on a printer or as SVG.
#pragma once

#include <cstddef>
#include <vector>

#include "QtCanvas.h"

namespace platform {

// One drawing operation as it was done, with the pen and brush it was done in.
struct DrawnShape {
    enum class Kind {
        FillRect,   // box, in the brush
        Rectangle,  // box, outlined with the pen, filled with the brush
        Line,       // from (box.Left, box.Top) to (box.Right, box.Bottom), end point left out
        Ellipse,    // inside box, outlined with the pen, filled with the brush
        Pixels      // box: the pixels the picture holds now (what no shape describes)
    };
    Kind kind;
    Rect box;
    Colour pen;
    Colour brush;
    friend bool operator==(const DrawnShape&, const DrawnShape&) = default;
};

// Each operation paints on the image as QtCanvas does and is kept as a shape.
// An operation that paints every pixel (a fill or a rectangle over the whole
// canvas, a copy of a whole canvas) drops the shapes it covers, so what is
// kept is bounded by what the picture shows. A whole copy from another
// RecordedCanvas of the same size takes over that canvas's shapes; any other
// copy is kept as Pixels, one box for a run of copies. A shape drawn again
// over the same pixels (the same kind, box or end points) hides the earlier
// one, which is dropped now and then, so drawing the same path over and over
// keeps one set of shapes.
class RecordedCanvas : public QtCanvas {
  public:
    using QtCanvas::QtCanvas;

    void FillRect(const Rect& box) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void CopyRect(const Rect& to, const Canvas& source, const Rect& from) override;

    // The shapes since the picture was last painted over whole, oldest first.
    const std::vector<DrawnShape>& Shapes() const { return shapes_; }

    // Draws the picture again on `target`, shape by shape; Pixels are copied
    // from this canvas. On a canvas of this size the result is this picture.
    void Replay(Canvas& target) const;

    // The box that holds every shape drawn after the one that painted the
    // whole picture (its ground), clipped to the canvas; empty when there is
    // none.
    Rect DrawnBounds() const;

  private:
    bool CoversAll(const Rect& box) const;
    void Keep(DrawnShape::Kind kind, const Rect& box);
    // Drops every shape that a later one paints over pixel for pixel.
    void DropHidden();

    std::vector<DrawnShape> shapes_;
    // More shapes than a whole 100 x 100 maze draws: a picture drawn once
    // never pays for looking for hidden ones.
    static constexpr std::size_t kShapesBeforeDropping = std::size_t{1} << 16;
    std::size_t dropHiddenAt_ = kShapesBeforeDropping;
};

}  // namespace platform
