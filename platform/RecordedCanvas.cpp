/*
 * Records each QtCanvas drawing call as a DrawnShape, so Replay can issue the same calls on
 * another canvas. Keep is the one path for new shapes: a non-line shape covering the whole canvas
 * clears the list first, and once the list reaches dropHiddenAt_, DropHidden removes shapes that a
 * later one repeats with the same kind and box. CopyRect takes over another recorder's list,
 * widens a trailing Pixels box, or keeps a new Pixels shape. DrawnBounds skips a leading
 * whole-canvas shape and unites the rest.
 */
#include "RecordedCanvas.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

namespace {

bool IsEmpty(const Rect& box) {
    return box.Right <= box.Left || box.Bottom <= box.Top;
}

Rect United(const Rect& a, const Rect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The pixels a shape may paint.
Rect Extent(const DrawnShape& shape) {
    // A line's box holds its end points in either order; it is sorted and one pixel added past the
    // larger coordinate. Example: a line from (5, 2) to (1, 2) gives {1, 2, 6, 3}.
    const Rect& box = shape.box;
    if (shape.kind != DrawnShape::Kind::Line) return box;
    return {std::min(box.Left, box.Right), std::min(box.Top, box.Bottom),
            std::max(box.Left, box.Right) + 1, std::max(box.Top, box.Bottom) + 1};
}

}  // namespace

bool RecordedCanvas::CoversAll(const Rect& box) const {
    return box.Left <= 0 && box.Top <= 0 && box.Right >= Width() && box.Bottom >= Height();
}

void RecordedCanvas::Keep(DrawnShape::Kind kind, const Rect& box) {
    // Lines are left out because their box holds end points, not a painted area; the threshold
    // resets because the list is now empty.
    if (kind != DrawnShape::Kind::Line && CoversAll(box)) {
        shapes_.clear();
        dropHiddenAt_ = kShapesBeforeDropping;
    }
    // The shape takes the pen and brush current at the call.
    shapes_.push_back({kind, box, pen_, brush_});
    if (shapes_.size() >= dropHiddenAt_) DropHidden();
}

void RecordedCanvas::DropHidden() {
    // Shapes of one kind and one box paint the same pixels whatever their
    // colours, so only the last of them shows anywhere.
    struct Hash {
        std::size_t operator()(const DrawnShape& shape) const {
            const Rect& box = shape.box;
            std::size_t hash = static_cast<std::size_t>(shape.kind);
            for (const int value : {box.Left, box.Top, box.Right, box.Bottom})
                hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(value));
            return hash;
        }
    };
    struct SamePixels {
        bool operator()(const DrawnShape& a, const DrawnShape& b) const {
            return a.kind == b.kind && a.box == b.box;
        }
    };
    std::unordered_set<DrawnShape, Hash, SamePixels> later;
    std::vector<DrawnShape> kept;
    // Walking from the newest shape, the first one seen for each kind and box is kept and older
    // repeats are skipped; kept is then reversed back to oldest first.
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape)
        if (later.insert(*shape).second) kept.push_back(*shape);
    shapes_.assign(kept.rbegin(), kept.rend());
    // Example: a list cut to 40000 shapes next triggers at 80000; one cut to 100 triggers again at
    // 65536.
    dropHiddenAt_ = std::max(kShapesBeforeDropping, 2 * shapes_.size());
}

void RecordedCanvas::FillRect(const Rect& box) {
    QtCanvas::FillRect(box);
    if (!IsEmpty(box)) Keep(DrawnShape::Kind::FillRect, box);
}

void RecordedCanvas::Rectangle(int left, int top, int right, int bottom) {
    QtCanvas::Rectangle(left, top, right, bottom);
    if (right > left && bottom > top) Keep(DrawnShape::Kind::Rectangle, {left, top, right, bottom});
}

void RecordedCanvas::LineTo(int x, int y) {
    // A line to the pen position itself paints nothing.
    if (x != penX_ || y != penY_) Keep(DrawnShape::Kind::Line, {penX_, penY_, x, y});
    // The shape is kept before this call because the call moves the pen to (x, y), and the shape
    // needs the old pen position as its start.
    QtCanvas::LineTo(x, y);
}

void RecordedCanvas::Ellipse(int left, int top, int right, int bottom) {
    QtCanvas::Ellipse(left, top, right, bottom);
    if (right > left && bottom > top) Keep(DrawnShape::Kind::Ellipse, {left, top, right, bottom});
}

void RecordedCanvas::CopyRect(const Rect& to, const Canvas& source, const Rect& from) {
    QtCanvas::CopyRect(to, source, from);
    // QtCanvas copies only from its own kind.
    if (!dynamic_cast<const QtCanvas*>(&source)) return;
    const Rect whole{0, 0, Width(), Height()};
    const Rect clipped{std::max(to.Left, 0), std::max(to.Top, 0), std::min(to.Right, Width()),
                       std::min(to.Bottom, Height())};
    if (IsEmpty(clipped)) return;
    const auto* recorded = dynamic_cast<const RecordedCanvas*>(&source);
    // A whole-canvas copy from a recorder of the same size and ratio takes its list instead of
    // keeping Pixels; a copy of this canvas onto itself keeps the list as it is.
    if (recorded && to == whole && from == whole && recorded->Width() == Width() &&
        recorded->Height() == Height() && recorded->Ratio() == Ratio()) {
        if (recorded != this) shapes_ = recorded->shapes_;
        return;
    }
    // A copy covering the whole canvas always starts a new Pixels shape, and Keep then clears
    // every older shape.
    if (!CoversAll(clipped) && !shapes_.empty() &&
        shapes_.back().kind == DrawnShape::Kind::Pixels) {
        // The pixels are read when the picture is drawn again, so one box
        // holding every copied box stands for the whole run of copies.
        shapes_.back().box = United(shapes_.back().box, clipped);
        return;
    }
    Keep(DrawnShape::Kind::Pixels, clipped);
}

void RecordedCanvas::Replay(Canvas& target) const {
    for (const DrawnShape& shape : shapes_) {
        // Each shape sets the pen and brush it was drawn in before its own call.
        target.SetPenColor(shape.pen);
        target.SetBrushColor(shape.brush);
        const Rect& box = shape.box;
        switch (shape.kind) {
            case DrawnShape::Kind::FillRect:
                target.FillRect(box);
                break;
            case DrawnShape::Kind::Rectangle:
                target.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
                break;
            case DrawnShape::Kind::Line:
                target.MoveTo(box.Left, box.Top);
                target.LineTo(box.Right, box.Bottom);
                break;
            case DrawnShape::Kind::Ellipse:
                target.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
                break;
            case DrawnShape::Kind::Pixels:
                // Reads this canvas's pixels as they are now, not as they were when the copy was
                // made.
                target.CopyRect(box, *this, box);
                break;
        }
    }
}

// Example: on a 100 x 80 canvas, a whole-canvas fill followed by a line from (10, 5) to (30, 5)
// gives {10, 5, 31, 6}.
Rect RecordedCanvas::DrawnBounds() const {
    auto shape = shapes_.begin();
    if (shape != shapes_.end() && shape->kind != DrawnShape::Kind::Line && CoversAll(shape->box))
        ++shape;  // the ground
    if (shape == shapes_.end()) return {};
    Rect bounds = Extent(*shape);
    for (++shape; shape != shapes_.end(); ++shape)
        bounds = United(bounds, Extent(*shape));
    bounds = {std::max(bounds.Left, 0), std::max(bounds.Top, 0), std::min(bounds.Right, Width()),
              std::min(bounds.Bottom, Height())};
    return IsEmpty(bounds) ? Rect{} : bounds;
}

}  // namespace platform
