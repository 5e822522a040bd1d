// The spin edit reads text as a number or its minimum, and clamps when the focus leaves.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "SpinEdit.h"

using platform::SpinEdit;

// Puts a SpinEdit above a button in a shown, active window. The SpinEdit has the range 10 to 100,
// step 1, and starts at 50, so clicks and focus changes behave as they would for a user.
class SpinEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        spin_ = new SpinEdit(10, 100, 1, 50);
        button_ = new QPushButton("go");
        layout->addWidget(spin_);
        layout->addWidget(button_);
        window_.show();
        window_.activateWindow();
        // Keystrokes and focus moves need an active window, so the test stops here if activation
        // times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        spin_->setFocus();
        QApplication::processEvents();
    }

    void Type(const QString& text) {
        spin_->setFocus();
        QLineEdit* edit = spin_->findChild<QLineEdit*>();
        // Selecting everything first makes the typed text replace what the field holds instead of
        // being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QWidget window_;
    SpinEdit* spin_ = nullptr;
    QPushButton* button_ = nullptr;
};

TEST_F(SpinEditTest, TypedValuesAreClampedWhenAButtonTakesTheFocus) {
    struct Case {
        const char* typed;
        int read;     // before the focus leaves
        int settled;  // after
        const char* shown;
    };
    // Value reads the text unclamped, or the minimum 10 when the text is not a number, as with abc
    // or an empty field. Leaving the field brings 150 down to 100 and brings 5 and -3 up to 10.
    const Case cases[] = {
        {"150", 150, 100, "100"}, {"5", 5, 10, "10"},   {"abc", 10, 10, "10"},
        {"77", 77, 77, "77"},     {"-3", -3, 10, "10"}, {"", 10, 10, "10"},
    };
    for (const Case& c : cases) {
        Type(c.typed);
        EXPECT_EQ(spin_->Value(), c.read) << c.typed;
        QSignalSpy exited(spin_, &SpinEdit::Exited);
        QTest::mouseClick(button_, Qt::LeftButton);
        EXPECT_EQ(exited.count(), 1) << c.typed;
        EXPECT_EQ(spin_->Value(), c.settled) << c.typed;
        EXPECT_EQ(spin_->text(), c.shown) << c.typed;
    }
}

TEST_F(SpinEditTest, TheFieldIsLeftOnlyWhenTheFocusMovesToAnotherControl) {
    // Tab, mouse and other reasons count as leaving for another control; window activation and
    // popups do not.
    const std::pair<Qt::FocusReason, int> cases[] = {
        {Qt::TabFocusReason, 1},          {Qt::MouseFocusReason, 1}, {Qt::OtherFocusReason, 1},
        {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0},
    };
    for (const auto& [reason, exits] : cases) {
        Type("150");
        QSignalSpy exited(spin_, &SpinEdit::Exited);
        QFocusEvent leaving(QEvent::FocusOut, reason);
        QApplication::sendEvent(spin_, &leaving);
        EXPECT_EQ(exited.count(), exits) << reason;
        EXPECT_EQ(spin_->text(), "100") << reason;  // brought into range either way
    }
}

TEST_F(SpinEditTest, AtMostThreeCharactersCanBeTyped) {
    Type("12345");
    EXPECT_EQ(spin_->text(), "123");
}

TEST_F(SpinEditTest, ArrowsStepByTheIncrementWithinTheRange) {
    SpinEdit even(8, 100, 2, 98);
    // 98 + 2 reaches the maximum 100, and a further step stays there.
    even.stepBy(1);
    EXPECT_EQ(even.Value(), 100);
    even.stepBy(1);
    EXPECT_EQ(even.Value(), 100);
    // From 100, three steps of 2 downwards give 94.
    even.stepBy(-3);
    EXPECT_EQ(even.Value(), 94);
    even.SetValue(3);
    EXPECT_EQ(even.Value(), 8);
    even.SetValue(1000);
    EXPECT_EQ(even.Value(), 100);
}
