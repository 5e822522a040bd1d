// A canvas that lists the calls made on it, for tests that check coordinates.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace canvas {

class RecordingCanvas : public CanvasState {
  public:
    enum class Op { FillRect, Rectangle, MoveTo, LineTo, Ellipse, CopyRect };

    struct Call {
        Op op;
        Rect box;  // the box, or for MoveTo/LineTo the point in Left/Top
        Colour pen;
        Colour brush;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // A drawn line from one point to another, with the pen it was drawn in.
    struct Segment {
        int x1, y1, x2, y2;
        Colour pen;
        friend bool operator==(const Segment&, const Segment&) = default;
    };

    RecordingCanvas(int width = 817, int height = 817) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(const Rect& box) override { Record(Op::FillRect, box); }
    void Rectangle(int l, int t, int r, int b) override { Record(Op::Rectangle, {l, t, r, b}); }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int l, int t, int r, int b) override { Record(Op::Ellipse, {l, t, r, b}); }
    void CopyRect(const Rect& to, const Canvas&, const Rect&) override { Record(Op::CopyRect, to); }

    const std::vector<Call>& Calls() const { return calls_; }
    // The lines drawn, in order, each from the pen position before its LineTo.
    const std::vector<Segment>& Segments() const { return segments_; }
    // The boxes of all Ellipse calls, in order.
    std::vector<Rect> Ellipses() const;
    void Clear();

  private:
    void Record(Op op, const Rect& box) { calls_.push_back({op, box, pen_, brush_}); }

    int width_;
    int height_;
    std::vector<Call> calls_;
    std::vector<Segment> segments_;
};

}  // namespace canvas
