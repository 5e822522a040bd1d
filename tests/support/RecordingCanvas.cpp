/*
 * Records each drawing call with the pen and brush current at the time. LineTo also stores a
 * segment from the pen position before the pen is moved.
 */
#include "RecordingCanvas.h"

namespace canvas {

void RecordingCanvas::MoveTo(int x, int y) {
    CanvasState::MoveTo(x, y);
    Record(Op::MoveTo, {x, y, x, y});
}

void RecordingCanvas::LineTo(int x, int y) {
    segments_.push_back({penX_, penY_, x, y, pen_});
    Record(Op::LineTo, {x, y, x, y});
    // The pen moves only after the segment is stored, so the segment starts where the pen was.
    CanvasState::MoveTo(x, y);
}

std::vector<Rect> RecordingCanvas::Ellipses() const {
    std::vector<Rect> boxes;
    for (const Call& call : calls_)
        if (call.op == Op::Ellipse) boxes.push_back(call.box);
    return boxes;
}

void RecordingCanvas::Clear() {
    // The pen and brush stay as they are.
    calls_.clear();
    segments_.clear();
}

}  // namespace canvas
