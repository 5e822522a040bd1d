// The drawing operations the mazes are drawn with, free of any toolkit.
#pragma once

#include <cstdint>

namespace canvas {

// The named colours the windows use; the toolkit canvas turns them into pixels.
// Any other colour is made by Rgb and holds its red, green and blue values
// above the names, so it compares, copies and records like a named one.
enum class Colour : std::uint32_t { Black, White, Navy, Teal, Blue, WindowText, BtnFace };

inline constexpr std::uint32_t kRgbColourFlag = 0x1000000;

// The colour 0xRRGGBB.
constexpr Colour Rgb(std::uint32_t rgb) {
    return static_cast<Colour>(kRgbColourFlag | (rgb & 0xFFFFFF));
}
constexpr bool IsRgb(Colour colour) {
    return (static_cast<std::uint32_t>(colour) & kRgbColourFlag) != 0;
}
// The 0xRRGGBB value of a colour made by Rgb.
constexpr std::uint32_t RgbValue(Colour colour) {
    return static_cast<std::uint32_t>(colour) & 0xFFFFFF;
}

// A box from (Left, Top) up to but not including (Right, Bottom).
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A canvas with a pen, a brush and a current pen position. Pixel rules:
// LineTo paints from the pen position up to but not including the end point
// and moves the pen there; FillRect, Rectangle and Ellipse cover the box
// from (left, top) up to but not including (right, bottom); Rectangle and
// Ellipse outline with the pen and fill with the brush.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void SetPenColor(Colour colour) = 0;
    virtual void SetBrushColor(Colour colour) = 0;
    virtual Colour PenColor() const = 0;
    virtual Colour BrushColor() const = 0;

    virtual void FillRect(const Rect& box) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Copies the box `from` of `source` onto the box `to` of this canvas.
    virtual void CopyRect(const Rect& to, const Canvas& source, const Rect& from) = 0;
};

// Pen, brush and pen position kept in one place for every implementation.
class CanvasState : public Canvas {
  public:
    void SetPenColor(Colour colour) override { pen_ = colour; }
    void SetBrushColor(Colour colour) override { brush_ = colour; }
    Colour PenColor() const override { return pen_; }
    Colour BrushColor() const override { return brush_; }
    void MoveTo(int x, int y) override {
        penX_ = x;
        penY_ = y;
    }

  protected:
    Colour pen_ = Colour::Black;
    Colour brush_ = Colour::White;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace canvas
