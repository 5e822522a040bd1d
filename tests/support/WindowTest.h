// The fixture every window test derives from: a fresh window with a fixed seed,
// shown and active, its message boxes and end requests caught, in a working
// directory of its own; and the checks every window must pass.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "MazeFile.h"
#include "WindowHarness.h"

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

    // Sets the two size fields and presses the build button.
    void Build(QPushButton* build, int width, int height) {
        form->SpinEdit1->SetValue(width);
        form->SpinEdit2->SetValue(height);
        Click(build);
    }
    static void Type(platform::SpinEdit* spin, const QString& text) {
        WindowHarness::Type(spin, text);
    }

    // Puts each hostile file in the maze file's place and presses LOAD: it
    // must come back in time with one error box that says why, and `unchanged`
    // checks that the window kept what it held.
    void ExpectHostileLoadsRefused(QPushButton* load, const std::function<void()>& unchanged) {
        for (const HostileFile& file : HostileFiles()) {
            SCOPED_TRACE(file.name);
            ASSERT_TRUE(MakeHostileFile(file, core::kMazeFileName));
            shown.clear();
            ::alarm(30);  // LOAD must not block or read for ever
            Click(load);
            ::alarm(0);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].kind, platform::MessageKind::Error);
            EXPECT_TRUE(shown[0].text.contains(QString::fromUtf8(file.windowNeedle)))
                << shown[0].text.toStdString();
            unchanged();
        }
    }

    // Return, Enter and Space each press a focused button once; shown on EXIT,
    // whose presses are counted.
    void ExpectKeysPressFocusedButton(QPushButton* exit) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            ended = 0;
            exit->setFocus();
            QTest::keyClick(exit, key);
            EXPECT_EQ(ended, 1) << "key " << key;
            platform::ResetEndRequest();
        }
    }

    WindowHarness harness_;
    std::unique_ptr<Form> form;
    std::vector<WindowHarness::Shown>& shown = harness_.shown;
    int& ended = harness_.endRequests;

  private:
    std::uint32_t seed_;
};

}  // namespace testing_support
