// A canvas that writes an SVG document with the classic pixel rules.
#pragma once

#include <string>

#include "Canvas.h"

namespace platform {

// The text with &, < and > written as XML entities, for SVG text and titles.
std::string XmlEscaped(const std::string& text);

// Every shape covers the same pixel squares as on platform::QtCanvas: a line
// leaves out its end point, boxes end before (right, bottom); one user unit is
// one pixel. Lines drawn one after another in one pen colour become one path
// element, each line a move and one short segment, so a picture of many walls
// stays small. Copying from another canvas is not supported and draws nothing.
// With JoinLines, a line drawn on from where the last one ended continues its
// stroke through the pixel centres, joined (a mitre, SVG's default), so that
// a path of many turns shows no seams where its lines meet.
class SvgCanvas : public canvas::CanvasState {
  public:
    SvgCanvas(int width, int height, const std::string& title, const std::string& description);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(const canvas::Rect& box) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void CopyRect(const canvas::Rect&, const canvas::Canvas&, const canvas::Rect&) override {}

    // The finished document; nothing may be drawn after it.
    const std::string& Finish();

    // Whether lines drawn on one after another are joined into one stroke; off, each line
    // stands alone.
    void JoinLines(bool join) { joinLines_ = join; }

  private:
    // A filled box, outside any path or group.
    void Box(int left, int top, int right, int bottom, canvas::Colour colour);
    // Consecutive lines share a path, consecutive ellipses a group.
    enum class Batch { None, Lines, Ellipses };
    void Begin(Batch batch);
    void End();
    void Number(double value);
    void LineBy(double dx, double dy);
    // Writes the stroke on from the last point written to (x, y).
    void StrokeTo(double x, double y);
    // Ends a joined stroke where its last line ends.
    void EndStroke();

    int width_;
    int height_;
    std::string text_;
    Batch batch_ = Batch::None;
    canvas::Colour batchPen_ = canvas::Colour::Black;
    canvas::Colour batchBrush_ = canvas::Colour::Black;
    double endX_ = 0;  // where the last line of the open path ended
    double endY_ = 0;
    bool joinLines_ = false;
    // While a joined stroke is open: where its last line ends, written once the stroke ends
    // or goes on through that line's end point.
    bool stroking_ = false;
    double strokeEndX_ = 0;
    double strokeEndY_ = 0;
};

}  // namespace platform
