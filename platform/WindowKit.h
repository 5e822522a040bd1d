// The controls every window is built from: a label, a button or a spin edit made
// from one row of the window's control table, with one rule for fitting a
// caption into its box; with Notices.h, one way of telling the user that a
// maze file could not be read.
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <string>

#include "Notices.h"  // how the windows report a maze file that could not be read
#include "QtCanvas.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {

class SpinEdit;

// A face as the window was laid out for it ("MS Sans Serif", "Arial",
// "Arial Narrow", "Lucida Console" ...), its height in pixels and its weight.
struct FontSpec {
    const char* family;
    int pixels;
    bool bold = false;
};

// One row of a window's control table.
struct ControlRow {
    QRect box;
    const char* caption;  // UTF-8; for a spin edit, its start value
    FontSpec font;
    Colour colour = Colour::WindowText;  // of the caption
};

// The values a spin edit takes.
struct SpinRange {
    int min;
    int max;
    int increment;
};

// The face asked for, or where it is missing a free one of about its width.
QFont ControlFont(const FontSpec& spec);

// The caption-fitting rule: a stand-in face is often wider than the one a box
// was measured for, so narrow it step by step, then make it smaller, until the
// text fits `width`; a caption is never cut.
QFont FitToWidth(QFont font, const QString& text, int width);

// Sets one colour of a widget's palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, Colour colour);

// The window's face colour, fonts of its own size and the program's icon.
void SetUpWindow(QWidget* window, const QString& title, const QString& iconName,
                 const FontSpec& font);

QLabel* MakeLabel(QWidget* parent, const ControlRow& row);
// Space and Return both press a button that has the focus.
QPushButton* MakeButton(QWidget* parent, const ControlRow& row);
SpinEdit* MakeSpinEdit(QWidget* parent, const ControlRow& row, SpinRange range);

// Tab moves through the widgets in this order.
void SetTabOrder(std::initializer_list<QWidget*> order);

}  // namespace platform
