// The fixture every window test derives from: a fresh window with a fixed seed,
// shown and active, its message boxes and end requests caught, in a working
// directory of its own; its controls reached by role; and the checks every
// window must pass, its layout among them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "MazeFile.h"
#include "WindowHarness.h"
#include "WindowKit.h"
#include "WindowRoles.h"

namespace testing_support {

// The bytes of a file, or nothing when it cannot be read.
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);

// What the user sees of a window's controls: each shown control lies inside
// the window and overlaps no other, and no label, button or spin edit cuts
// its caption (a spin edit has room for three characters while typing).
void ExpectControlsReadable(const QWidget& window, const std::vector<QWidget*>& controls);
// Tab, pressed from the first widget on, visits the widgets in this order and
// comes back to the first.
void ExpectTabOrder(const std::vector<QWidget*>& order);

// What Esc typed on a control does: nothing, or it ends the program.
enum class Esc { Ignored, Ends };

// A control as the window's layout gives it. Each window test keeps its own
// table of these, apart from the window's, so that an edited caption, box,
// font, tab stop or Esc key shows.
template <class Form>
struct LaidOut {
    ControlMember<Form> control;
    QRect box;
    const char* caption = nullptr;  // a spin edit's start value; nullptr: any text, not none
    platform::FontSpec font{};      // no family: a picture, which has neither font nor colour
    platform::Colour colour = platform::Colour::WindowText;  // of the caption
    int tab = -1;                                            // place in the tab order
    Esc esc = Esc::Ignored;
};

// A label's, button's or spin edit's caption, face and colour as laid out.
// The face may be smaller than laid out (a caption is fitted into its box),
// never larger.
void ExpectControlAsLaidOut(const QWidget* control, const char* caption,
                            const platform::FontSpec& font, platform::Colour colour);

template <class Form>
class WindowTest : public ::testing::Test {
  protected:
    explicit WindowTest(std::uint32_t seed = 2024) : seed_(seed) {}

    void SetUp() override {
        ASSERT_TRUE(harness_.Ready());
        QApplication::setQuitOnLastWindowClosed(false);
        form = NewForm();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override { form.reset(); }

    // What a fixture sets on a fresh window before it is shown.
    virtual void Prepare(Form&) {}

    std::unique_ptr<Form> NewForm() {
        auto window = std::make_unique<Form>(seed_);
        Prepare(*window);
        window->show();
        window->activateWindow();
        return window;
    }

    static void Click(QPushButton* button) { WindowHarness::Click(button); }

    // The window's controls by role (the window's roles header maps them).
    QPushButton* Button(Role role) const { return ButtonFor(*form, role); }
    platform::SpinEdit* Field(Role role) const { return FieldFor(*form, role); }
    void Press(Role role) { Click(Button(role)); }

    // Sets the two size fields and presses the build button.
    void Build(QPushButton* build, int width, int height) {
        form->SpinEdit1->SetValue(width);
        form->SpinEdit2->SetValue(height);
        Click(build);
    }
    void Build(int width, int height, Role build = Role::Build) {
        Build(Button(build), width, height);
    }
    static void Type(platform::SpinEdit* spin, const QString& text) {
        WindowHarness::Type(spin, text);
    }

    // Every control of the table where it is laid out (a picture: nothing
    // more), with its caption, face and colour, none cut or covered, and Tab
    // going through them in order.
    void ExpectLaidOut(std::span<const LaidOut<Form>> table) {
        std::vector<QWidget*> shown;
        std::vector<std::pair<int, QWidget*>> stops;
        for (const LaidOut<Form>& row : table) {
            QWidget* control = row.control.In(*form);
            SCOPED_TRACE(row.caption ? row.caption : control->metaObject()->className());
            EXPECT_EQ(control->geometry(), row.box);
            if (!row.font.family) continue;  // a picture
            ExpectControlAsLaidOut(control, row.caption, row.font, row.colour);
            shown.push_back(control);
            if (row.tab >= 0) stops.emplace_back(row.tab, control);
        }
        ExpectControlsReadable(*form, shown);
        std::sort(stops.begin(), stops.end());
        std::vector<QWidget*> order;
        for (const auto& stop : stops)
            order.push_back(stop.second);
        ExpectTabOrder(order);
    }

    // Esc ends the program on the controls laid out so and on no other
    // button or field; another key ends it nowhere.
    void ExpectEscAsLaidOut(std::span<const LaidOut<Form>> table) {
        for (const LaidOut<Form>& row : table) {
            QWidget* control = row.control.In(*form);
            if (!qobject_cast<QPushButton*>(control) && !qobject_cast<platform::SpinEdit*>(control))
                continue;
            SCOPED_TRACE(row.caption);
            ended = 0;
            platform::ResetEndRequest();
            QTest::keyClick(control, Qt::Key_A);
            EXPECT_EQ(ended, 0);
            QTest::keyClick(control, Qt::Key_Escape);
            if (auto* edit = control->findChild<QLineEdit*>())
                QTest::keyClick(edit, Qt::Key_Escape);
            EXPECT_EQ(ended, row.esc == Esc::Ends ? 1 : 0);
            EXPECT_EQ(platform::EndRequested(), row.esc == Esc::Ends);
        }
        platform::ResetEndRequest();
        ended = 0;
    }

    WindowHarness harness_;
    std::unique_ptr<Form> form;
    std::vector<WindowHarness::Shown>& shown = harness_.shown;
    int& ended = harness_.endRequests;

  private:
    std::uint32_t seed_;
};

}  // namespace testing_support
