// The controls every window is built from: a picture, a label, a button or a
// spin edit made from one row of the window's control table, with one rule for
// fitting a caption into its box, one place where a command's conditions are
// checked, one way of reading the size fields and of ending on Esc; with
// Notices.h, one way of telling the user that a maze file could not be read.
#pragma once

#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Notices.h"  // how the windows report a maze file that could not be read
#include "QtCanvas.h"
#include "SpinEdit.h"

class QLabel;
class QObject;
class QWidget;

namespace platform {

class ImageView;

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

// The window's face colour, fonts of its own size and the program's icon; on a
// screen too small for its layout, the window fits the screen and scrolls.
void SetUpWindow(QWidget* window, const QString& title, const QString& iconName,
                 const FontSpec& font);

// A caption as the user reads it: translated in `context` (the window's class
// name; a caption marked with QT_TRANSLATE_NOOP there) when one is given.
QString Caption(const char* context, const char* caption);

QLabel* MakeLabel(QWidget* parent, const ControlRow& row, const char* context = nullptr);
// Space and Return both press a button that has the focus.
QPushButton* MakeButton(QWidget* parent, const ControlRow& row, const char* context = nullptr);
SpinEdit* MakeSpinEdit(QWidget* parent, const ControlRow& row, SpinRange range);

// ---- A window's controls from one table ----
//
// Each window lists its controls in one table, one row a control: its kind
// (the function that makes the row), the member the window keeps it in, its
// box, caption, font and colour, and for a button or a spin edit its command:
// the handler, when it may run, what Esc on it does and its tab stop.
// BuildControls makes the controls in the table's order (later rows lie above
// earlier ones), fills the members, connects the handlers under their
// conditions and sets the tab order, so a handler only does its work.

// A picture shown, or kept hidden as a buffer to draw into.
enum class Visibility { Shown, Hidden };
// Where a label puts its caption in its box.
enum class Alignment { Left, CentredAtTop };

// What a button's click or a spin edit's leaving runs, and when.
template <class Form>
struct Command {
    void (Form::*run)() = nullptr;
    // Place in the tab order, counted from 0; -1 leaves the control out of it.
    int tab = -1;
    // A click does nothing while the window holds no maze.
    bool needsMaze = false;
    // Runs while a build grows too; every other command is ignored then (a
    // build that lets messages through must not have its maze replaced).
    bool runsDuringBuild = false;
    // Esc typed on the button ends the program, whatever runs.
    bool escEndsProgram = false;
};

// What the window tells the kit about its state, for the commands' conditions.
struct WindowState {
    std::function<bool()> holdsMaze = {};  // a maze is held
    // A build is growing (or the program ending in the middle of one); empty
    // for a window whose builds never let messages through.
    std::function<bool()> building = {};
};

// Whether a command with these conditions may run now.
bool MayRun(const WindowState& state, bool needsMaze, bool runsDuringBuild);

template <class Form>
struct Control {
    enum class Kind { Picture, Label, Button, Spin };
    Kind kind;
    // The member of the kind's type; the others stay empty.
    ImageView* Form::*picture = nullptr;
    QLabel* Form::*label = nullptr;
    QPushButton* Form::*button = nullptr;
    SpinEdit* Form::*spin = nullptr;
    ControlRow row{};  // for a picture only the box
    Command<Form> command{};
    SpinRange range{};
    Visibility visibility = Visibility::Shown;
    Alignment alignment = Alignment::Left;
};

// The rows of a table. Form comes from the member; the handlers follow it.
template <class Form>
constexpr Control<Form> PictureRow(ImageView* Form::*member, QRect box,
                                   Visibility visibility = Visibility::Shown) {
    Control<Form> control{Control<Form>::Kind::Picture};
    control.picture = member;
    control.row.box = box;
    control.visibility = visibility;
    return control;
}

template <class Form>
constexpr Control<Form> LabelRow(QLabel* Form::*member, QRect box, const char* caption,
                                 FontSpec font, Colour colour = Colour::WindowText,
                                 Alignment alignment = Alignment::Left) {
    Control<Form> control{Control<Form>::Kind::Label};
    control.label = member;
    control.row = {box, caption, font, colour};
    control.alignment = alignment;
    return control;
}

// `command.run` is the click's handler.
template <class Form>
constexpr Control<Form> ButtonRow(QPushButton* Form::*member, QRect box, const char* caption,
                                  FontSpec font, Colour colour,
                                  std::type_identity_t<Command<Form>> command) {
    Control<Form> control{Control<Form>::Kind::Button};
    control.button = member;
    control.row = {box, caption, font, colour};
    control.command = command;
    return control;
}

// `value` is the spin edit's start value, as text; `command.run`, if any, runs
// when the focus leaves it.
template <class Form>
constexpr Control<Form> SpinRow(SpinEdit* Form::*member, QRect box, const char* value,
                                FontSpec font, Colour colour, SpinRange range,
                                std::type_identity_t<Command<Form>> command) {
    Control<Form> control{Control<Form>::Kind::Spin};
    control.spin = member;
    control.row = {box, value, font, colour};
    control.range = range;
    control.command = command;
    return control;
}

// A picture of the box's size at the box's place.
ImageView* MakePicture(QWidget* parent, const QRect& box, Visibility visibility);
void AlignLabel(QLabel* label, Alignment alignment);
// Runs `handler` on every click of the button, while `context` lives.
void OnClick(QPushButton* button, QObject* context, std::function<void()> handler);
// Runs `handler` each time the focus leaves the spin edit, while `context` lives.
void OnLeave(SpinEdit* spin, QObject* context, std::function<void()> handler);
// Hands every key typed on the control to `handler` as the classic key events
// give it: 27 for Esc, the character of a plain ASCII key; other keys not.
void OnKeyTyped(QWidget* control, std::function<void(char& key)> handler);
// Ends the program when Esc is typed on the control.
void EndOnEscapeTyped(QWidget* control);

// A control's place in the tab order.
struct TabStop {
    int place;
    QWidget* control;
};
// Tab moves through the controls by their places.
void SetTabOrder(std::vector<TabStop> stops);

// Captions are translated in the window's class (mazeloom::TForm1 ...).
template <class Form>
void BuildControls(Form& form, std::span<const Control<Form>> table, const WindowState& state) {
    const char* context = Form::staticMetaObject.className();
    std::vector<TabStop> stops;
    // The handler of a command, run only when its conditions allow.
    auto guarded = [&form, &state](const Command<Form>& command) {
        return [&form, state, run = command.run, needsMaze = command.needsMaze,
                runsDuringBuild = command.runsDuringBuild] {
            if (MayRun(state, needsMaze, runsDuringBuild)) (form.*run)();
        };
    };
    for (const Control<Form>& control : table) {
        const Command<Form>& command = control.command;
        QWidget* focusable = nullptr;
        switch (control.kind) {
            case Control<Form>::Kind::Picture:
                form.*control.picture = MakePicture(&form, control.row.box, control.visibility);
                break;
            case Control<Form>::Kind::Label:
                form.*control.label = MakeLabel(&form, control.row, context);
                AlignLabel(form.*control.label, control.alignment);
                break;
            case Control<Form>::Kind::Button: {
                QPushButton* button = form.*control.button =
                                          MakeButton(&form, control.row, context);
                if (command.run) OnClick(button, &form, guarded(command));
                if (command.escEndsProgram) EndOnEscapeTyped(button);
                focusable = button;
                break;
            }
            case Control<Form>::Kind::Spin: {
                SpinEdit* spin = form.*control.spin =
                                     MakeSpinEdit(&form, control.row, control.range);
                if (command.run) OnLeave(spin, &form, guarded(command));
                focusable = spin;
                break;
            }
        }
        if (focusable && command.tab >= 0) stops.push_back({command.tab, focusable});
    }
    SetTabOrder(std::move(stops));
}

// ---- Keys and sizes ----

// Esc as the classic key events give it.
inline constexpr char kEscapeKey = 27;
// Ends the program at once when the key is Esc: the rule of every button
// that ends the program on Esc (and of the handlers traced by name for it).
void EndOnEscape(char key);

// The window's maze size in cells, as the two spin edits give it.
struct MazeSize {
    int width;
    int height;
};
// Reads one size field. A value typed but not yet confirmed (the field still
// has the focus) is brought into range and shown so first, as leaving the
// field would.
int ReadSize(SpinEdit* spin);
// Reads the width and the height field.
MazeSize ReadSizes(SpinEdit* width, SpinEdit* height);

}  // namespace platform
