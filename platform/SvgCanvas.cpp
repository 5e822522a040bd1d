#include "SvgCanvas.h"

#include <charconv>
#include <cmath>

#include "QtCanvas.h"

namespace platform {

namespace {

std::string ColourName(canvas::Colour colour) {
    return ToQColor(colour).name().toStdString();
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

SvgCanvas::SvgCanvas(int width, int height, const std::string& title,
                     const std::string& description)
    : width_(width), height_(height) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" + w +
            "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
            "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n"
            "<title>" +
            XmlEscaped(title) + "</title>\n<desc>" + XmlEscaped(description) + "</desc>\n";
}

// Shortest text that reads back as the same double: whole and half pixels
// come out as "10" and "10.5".
void SvgCanvas::Number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void SvgCanvas::Begin(Batch batch) {
    const bool same =
        batch_ == batch && batchPen_ == pen_ && (batch == Batch::Lines || batchBrush_ == brush_);
    if (same) return;
    End();
    batch_ = batch;
    batchPen_ = pen_;
    batchBrush_ = brush_;
    if (batch == Batch::Lines)
        text_ += "<path fill=\"none\" stroke=\"" + ColourName(pen_) + "\" d=\"";
    else
        text_ += "<g fill=\"" + ColourName(brush_) + "\" stroke=\"" + ColourName(pen_) + "\">\n";
}

void SvgCanvas::End() {
    EndStroke();
    if (batch_ == Batch::Lines) text_ += "\"/>\n";
    if (batch_ == Batch::Ellipses) text_ += "</g>\n";
    batch_ = Batch::None;
}

void SvgCanvas::Box(int left, int top, int right, int bottom, canvas::Colour colour) {
    if (right <= left || bottom <= top) return;
    End();
    text_ += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
             std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
             "\" fill=\"" + ColourName(colour) + "\"/>\n";
}

void SvgCanvas::FillRect(const canvas::Rect& box) {
    Box(box.Left, box.Top, box.Right, box.Bottom, brush_);
}

// The outline as a box of the pen's colour with the brush's inside it: exact
// pixels, where a stroked outline has its corners smoothed by renderers.
void SvgCanvas::Rectangle(int left, int top, int right, int bottom) {
    Box(left, top, right, bottom, pen_);
    Box(left + 1, top + 1, right - 1, bottom - 1, brush_);
}

// A line by (dx, dy) from where the path stands, in the shortest of h, v and l.
void SvgCanvas::LineBy(double dx, double dy) {
    if (dy == 0) {
        text_ += 'h';
        Number(dx);
    } else if (dx == 0) {
        text_ += 'v';
        Number(dy);
    } else {
        text_ += 'l';
        Number(dx);
        text_ += ' ';
        Number(dy);
    }
}

void SvgCanvas::StrokeTo(double x, double y) {
    LineBy(x - endX_, y - endY_);
    endX_ = x;
    endY_ = y;
}

void SvgCanvas::EndStroke() {
    if (!stroking_) return;
    stroking_ = false;
    StrokeTo(strokeEndX_, strokeEndY_);
}

void SvgCanvas::MoveTo(int x, int y) {
    EndStroke();
    CanvasState::MoveTo(x, y);
}

void SvgCanvas::LineTo(int x, int y) {
    const double dx = x - penX_, dy = y - penY_;
    const double length = std::hypot(dx, dy);
    if (length > 0 && joinLines_) {
        // The same pixel squares as lines standing alone: the stroke runs through the centres
        // of the points it turns at, and starts and ends as a line alone does.
        const double ux = dx / length / 2, uy = dy / length / 2;
        if (stroking_ && batch_ == Batch::Lines && batchPen_ == pen_) {
            StrokeTo(penX_ + 0.5, penY_ + 0.5);
        } else {
            EndStroke();
            const bool first = batch_ != Batch::Lines || batchPen_ != pen_;
            const double startX = penX_ + 0.5 - ux, startY = penY_ + 0.5 - uy;
            Begin(Batch::Lines);
            text_ += first ? 'M' : 'm';
            Number(first ? startX : startX - endX_);
            text_ += ' ';
            Number(first ? startY : startY - endY_);
            endX_ = startX;
            endY_ = startY;
        }
        stroking_ = true;
        strokeEndX_ = x + 0.5 - ux;
        strokeEndY_ = y + 0.5 - uy;
    } else if (length > 0) {
        // The pixel squares from the start up to the end point, end point left
        // out: pixel centres shifted back by half a pixel along the line.
        const double ux = dx / length / 2, uy = dy / length / 2;
        const double startX = penX_ + 0.5 - ux, startY = penY_ + 0.5 - uy;
        const bool first = batch_ != Batch::Lines || batchPen_ != pen_;
        Begin(Batch::Lines);
        // A move relative to the last line's end keeps the numbers short.
        text_ += first ? 'M' : 'm';
        Number(first ? startX : startX - endX_);
        text_ += ' ';
        Number(first ? startY : startY - endY_);
        LineBy(dx, dy);
        endX_ = startX + dx;
        endY_ = startY + dy;
    }
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    Begin(Batch::Ellipses);
    // As a rectangle: the pen's outer edge runs along the box.
    const double rx = (right - left - 1) / 2.0, ry = (bottom - top - 1) / 2.0;
    text_ += rx == ry ? "<circle cx=\"" : "<ellipse cx=\"";
    Number((left + right) / 2.0);
    text_ += "\" cy=\"";
    Number((top + bottom) / 2.0);
    if (rx == ry) {
        text_ += "\" r=\"";
        Number(rx);
    } else {
        text_ += "\" rx=\"";
        Number(rx);
        text_ += "\" ry=\"";
        Number(ry);
    }
    text_ += "\"/>\n";
}

const std::string& SvgCanvas::Finish() {
    End();
    text_ += "</svg>\n";
    return text_;
}

}  // namespace platform
