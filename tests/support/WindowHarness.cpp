/*
 * Replaces the platform's message, question, print, save and end handlers with lambdas that record
 * into the harness's public fields and answer from them. The destructor puts the previous handlers
 * and working directory back. The lambdas capture this, so the harness must outlive the window
 * under test. The free checks compare a window's controls, fonts and tab order with what a test
 * expects.
 */
#include "WindowHarness.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "WindowTest.h"

namespace testing_support {

WindowHarness::WindowHarness() : previousDir_(QDir::currentPath()) {
    // Ready stays false if the temporary directory could not be made or entered, and the fixture's
    // SetUp asserts it.
    ready_ = dir_.isValid() && QDir::setCurrent(dir_.path());
    previousHandler_ = platform::SetMessageHandler(
        [this](platform::MessageKind kind, const QString& caption, const QString& text) {
            shown.push_back({kind, caption, text});
        });
    previousQuestion_ =
        platform::SetQuestionHandler([this](const QString& caption, const QString& text) {
            asked.push_back({platform::MessageKind::Message, caption, text});
            // Every question gets the value answerYes holds when it is asked.
            return answerYes;
        });
    previousPrint_ = platform::SetPrintDialogHandler([this](QPrinter& printer, QWidget*) {
        ++printDialogs;
        // With no printAnswer set, the dialog counts as cancelled and nothing prints.
        return printAnswer && printAnswer(printer);
    });
    previousSave_ = platform::SetSaveFileDialogHandler(
        [this](const platform::SaveFileQuestion& question, QWidget*) {
            ++saveDialogs;
            // With no saveAnswer set, a default SaveFileAnswer is returned.
            return saveAnswer ? saveAnswer(question) : platform::SaveFileAnswer{};
        });
    previousEnd_ = platform::SetEndAction([this] { ++endRequests; });
    // Clears any end request left over before this harness, so only this test's requests count.
    platform::ResetEndRequest();
}

WindowHarness::~WindowHarness() {
    platform::SetMessageHandler(previousHandler_);
    platform::SetQuestionHandler(previousQuestion_);
    platform::SetPrintDialogHandler(previousPrint_);
    platform::SetSaveFileDialogHandler(previousSave_);
    platform::SetEndAction(previousEnd_);
    platform::ResetEndRequest();
    // Leaves the temporary directory before dir_, a member, is destroyed after this body.
    QDir::setCurrent(previousDir_);
}

void WindowHarness::Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowHarness::Type(platform::SpinEdit* spin, const QString& text) {
    spin->setFocus();
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    // Selecting all first makes the typed text replace the value instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

std::string ReadFileText(const std::string& path) {
    // Binary mode keeps the bytes as they are, and a file that cannot be read gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

namespace {

// The caption of a label or button and the width it has to be shown in.
bool CaptionRoom(const QWidget* control, QString& text, int& room) {
    // Returns false for any other control, which then skips the caption check.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
        room = label->contentsRect().width();
        return true;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        text = button->text();
        room = button->width() - 8;  // inside the frame and its padding
        return true;
    }
    if (const auto* spin = qobject_cast<const platform::SpinEdit*>(control)) {
        const QLineEdit* edit = spin->findChild<QLineEdit*>();
        text = "888";
        // A spin edit is measured with "888" against its edit's inner width, less 2 pixels of
        // margin on each side and 1 for the cursor.
        room = edit->contentsRect().width() - 2 * 2 - 1;  // the edit's margins and its cursor
        return true;
    }
    return false;
}

// Where a control shows on its window: a label only where its text is drawn
// (label boxes may overlap where they are empty), any other control all over.
QRect VisibleBox(QWidget* control) {
    if (!qobject_cast<QLabel*>(control)) return control->geometry();
    const QImage image = control->grab().toImage();
    // The top-left pixel is taken as the background, so the box bounds every pixel of another
    // colour.
    const QRgb background = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    // Moves the box from the label's own coordinates into its parent's.
    return ink.translated(control->pos());
}

}  // namespace

void ExpectControlsReadable(const QWidget& window, const std::vector<QWidget*>& controls) {
    std::vector<QRect> boxes;
    // All boxes are computed first, so each control is compared with every earlier one, and each
    // pair is checked once.
    for (QWidget* control : controls)
        boxes.push_back(VisibleBox(control));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        SCOPED_TRACE(control->metaObject()->className() + std::string(" #") + std::to_string(i));
        EXPECT_FALSE(control->isHidden());
        EXPECT_FALSE(boxes[i].isEmpty()) << "nothing drawn";
        EXPECT_TRUE(window.rect().contains(control->geometry()));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << "overlaps control #" << j;
        QString text;
        int room = 0;
        if (CaptionRoom(control, text, room)) {
            EXPECT_LE(control->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
        }
    }
}

void ExpectControlAsLaidOut(const QWidget* control, const char* caption,
                            const platform::FontSpec& font, platform::Colour colour) {
    QString text;
    QPalette::ColorRole captionColour = QPalette::WindowText;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        text = button->text();
        captionColour = QPalette::ButtonText;
    } else if (const auto* spin = qobject_cast<const platform::SpinEdit*>(control)) {
        text = spin->text();
        captionColour = QPalette::Text;
    } else {
        // The check goes on with an empty caption, so the caption check reports as well.
        ADD_FAILURE() << "not a label, button or spin edit";
    }
    if (caption)
        EXPECT_EQ(text.toStdString(), caption);
    else
        EXPECT_FALSE(text.isEmpty());
    const QFont shown = control->font();
    EXPECT_EQ(shown.families().value(0).toStdString(), font.family);
    EXPECT_EQ(shown.bold(), font.bold);
    // The size may be smaller than laid out, because captions are fitted into their boxes.
    EXPECT_LE(shown.pixelSize(), font.pixels);
    EXPECT_EQ(control->palette().color(captionColour), platform::ToQColor(colour));
}

void ExpectTabOrder(const std::vector<QWidget*>& order) {
    ASSERT_FALSE(order.empty());
    order.front()->setFocus();
    // Lets the focus change take effect before the first stop is read.
    QApplication::processEvents();
    // One stop more than the list, so the last Tab must come back to the first widget, e.g. three
    // widgets give stops 0, 1, 2 and 0.
    for (std::size_t i = 0; i <= order.size(); ++i) {
        QWidget* expected = order[i % order.size()];
        QWidget* focused = QApplication::focusWidget();
        // A spin edit takes the focus through its line edit.
        if (focused && focused->parentWidget() == expected) focused = expected;
        EXPECT_EQ(focused, expected) << "stop " << i;
        if (focused) QTest::keyClick(focused, Qt::Key_Tab);
    }
}

}  // namespace testing_support
