// The Eller window driven through its buttons and keys on the offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Application.h"
#include "Dialogs.h"
#include "Eller.h"
#include "EllerSolve.h"
#include "HostileFiles.h"
#include "WindowHarness.h"

namespace {

class EllerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness_.Ready());
        form_ = std::make_unique<TForm1>(2024u);
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    void TearDown() override { form_.reset(); }

    static void Click(QPushButton* button) { testing_support::WindowHarness::Click(button); }

    void Build(int width, int height) {
        form_->SpinEdit1->SetValue(width);
        form_->SpinEdit2->SetValue(height);
        Click(form_->Button1);
    }

    static void Type(platform::SpinEdit* spin, const QString& text) {
        testing_support::WindowHarness::Type(spin, text);
    }

    static std::string Slurp(const char* path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Spit(const char* path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    QImage Picture() const { return form_->Screen().Image().copy(); }

    testing_support::WindowHarness harness_;
    std::vector<testing_support::WindowHarness::Shown>& shown_ = harness_.shown;
    int& endRequests_ = harness_.endRequests;
    std::unique_ptr<TForm1> form_;
};

}  // namespace

TEST_F(EllerWindowTest, ControlsStandWhereTheWindowPutsThem) {
    struct Control {
        QWidget* widget;
        QRect box;
        const char* text;
    };
    const Control controls[] = {
        {form_->Label1, {770, 16, 116, 24}, "Построение"},
        {form_->Label2, {773, 38, 112, 24}, "лабиринтов"},
        {form_->Label4, {777, 64, 113, 22}, "измененный "},
        {form_->Label5, {769, 88, 123, 22}, "метод Эллера"},
        {form_->Button1, {776, 120, 113, 33}, "=Eller="},
        {form_->Button3, {776, 168, 113, 33}, "LOAD"},
        {form_->Button2, {776, 216, 113, 33}, "SAVE"},
        {form_->Label6, {824, 262, 48, 24}, "Width"},
        {form_->SpinEdit1, {824, 289, 49, 26}, "50"},
        {form_->Label7, {822, 326, 55, 24}, "Height"},
        {form_->SpinEdit2, {824, 353, 49, 26}, "50"},
        {form_->Button5, {776, 398, 113, 33}, "SOLVE"},
        {form_->Button4, {776, 444, 113, 33}, "EXIT"},
        {form_->Label3, {148, 727, 179, 22}, nullptr},
        {form_->Label8, {392, 726, 139, 22}, nullptr},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->geometry(), c.box) << c.widget->metaObject()->className();
        if (!c.text) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(c.widget)) text = label->text();
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) text = button->text();
        if (auto* spin = qobject_cast<platform::SpinEdit*>(c.widget)) text = spin->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
    EXPECT_EQ(form_->windowTitle(), QString::fromUtf8("Метод Эллера измененный"));
    for (platform::SpinEdit* spin : {form_->SpinEdit1, form_->SpinEdit2}) {
        EXPECT_EQ(spin->MinValue(), 8);
        EXPECT_EQ(spin->MaxValue(), 50);
    }
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);
    // Tab order: =Eller=, SAVE, LOAD, the two spin edits, EXIT, SOLVE.
    const QWidget* order[] = {form_->Button1,   form_->Button2, form_->Button3, form_->SpinEdit1,
                              form_->SpinEdit2, form_->Button4, form_->Button5};
    for (const QWidget* expected : order) {
        EXPECT_EQ(QApplication::focusWidget(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(EllerWindowTest, ABuildIsDrawnOnTheDrawingArea) {
    const QImage before = Picture();
    Build(8, 8);
    const platform::QtCanvas& screen = form_->Screen();
    const QRgb black = 0x000000,
               face = platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFF;
    EXPECT_EQ(screen.Pixel(50, 16), black);    // top border
    EXPECT_EQ(screen.Pixel(10, 20), black);    // west border
    EXPECT_EQ(screen.Pixel(130, 100), black);  // east border at 15 * 8 + 10
    EXPECT_EQ(screen.Pixel(50, 128), black);   // bottom border at 14 * 8 + 16
    EXPECT_EQ(screen.Pixel(300, 300), face);
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(form_->State().MazeWidth, 8);
    EXPECT_TRUE(form_->State().MazeReady);
}

TEST_F(EllerWindowTest, SolveCyclesThroughItsFourCaptions) {
    Build(10, 12);
    for (const char* caption : {"SOLVE+", "SOLVE2", "SHOW", "SOLVE", "SOLVE+", "SOLVE2"}) {
        Click(form_->Button5);
        EXPECT_EQ(form_->Button5->text(), caption);
    }
    // =Eller= starts the cycle again.
    Build(10, 12);
    EXPECT_EQ(form_->Button5->text(), "SOLVE");
    Click(form_->Button5);
    EXPECT_EQ(form_->Button5->text(), "SOLVE+");
    // So does LOAD.
    Click(form_->Button2);
    Click(form_->Button5);
    EXPECT_EQ(form_->Button5->text(), "SOLVE2");
    Click(form_->Button3);
    EXPECT_EQ(form_->Button5->text(), "SOLVE");
    Click(form_->Button5);
    EXPECT_EQ(form_->Button5->text(), "SOLVE+");
    EXPECT_TRUE(shown_.empty());
}

TEST_F(EllerWindowTest, SolvePutsTheMazeSizeBackIntoTheSpinEdits) {
    Build(12, 9);
    form_->SpinEdit1->SetValue(40);
    Type(form_->SpinEdit2, "33");
    Click(form_->Button5);
    EXPECT_EQ(form_->SpinEdit1->Value(), 12);
    EXPECT_EQ(form_->SpinEdit2->Value(), 9);
    EXPECT_EQ(form_->State().MazeWidth, 12);
}

// The markers of a SOLVE stay in the picture the paint event shows, also
// after the window was hidden and shown again.
TEST_F(EllerWindowTest, ThePictureKeepsItsMarkersWhenTheWindowIsPaintedAgain) {
    Build(8, 8);
    Click(form_->Button5);
    // The dot of cell (0, 0) fills the box (15, 20)-(21, 26).
    EXPECT_EQ(form_->Screen().Pixel(18, 23), 0x000000u);
    // Above the two credit lines, which stand over the bottom rows of the area.
    const QRect area(0, 0, 770, 720);
    auto grabbed = [&] {
        return form_->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage shown = grabbed();
    EXPECT_EQ(shown.pixel(18, 23) & 0xFFFFFF, 0x000000u);
    form_->hide();
    QApplication::processEvents();
    form_->show();
    QApplication::processEvents();
    const QImage again = grabbed();
    EXPECT_EQ(again, shown);
    EXPECT_EQ(again, form_->Screen().Image().copy(area).convertToFormat(QImage::Format_RGB32));
}

TEST_F(EllerWindowTest, SolveAndSaveDoNothingBeforeAnyMaze) {
    const QImage before = Picture();
    Click(form_->Button5);
    Click(form_->Button2);
    EXPECT_EQ(form_->Button5->text(), "SOLVE");
    EXPECT_EQ(Picture(), before);
    EXPECT_FALSE(std::filesystem::exists(core::kMazeFileName));
    EXPECT_TRUE(shown_.empty());
}

TEST_F(EllerWindowTest, SaveThenLoadBringsTheSameMazeBack) {
    Build(8, 8);
    Click(form_->Button2);
    const std::string saved = Slurp(core::kMazeFileName);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 65);
    EXPECT_EQ(saved.substr(0, 10), "8  8\r\n1  1");
    Build(20, 30);
    Click(form_->Button3);
    EXPECT_EQ(form_->SpinEdit1->Value(), 8);
    EXPECT_EQ(form_->SpinEdit2->Value(), 8);
    Click(form_->Button2);
    EXPECT_EQ(Slurp(core::kMazeFileName), saved);
    EXPECT_TRUE(shown_.empty());
}

TEST_F(EllerWindowTest, AFailedLoadShowsWhyAndLeavesTheMazeAsItWas) {
    struct Case {
        const char* file;  // nullptr: no file at all
        platform::MessageKind kind;
        const char* text;  // the whole message, or nullptr to check the caption only
    };
    const Case cases[] = {
        {nullptr, platform::MessageKind::Message, "Файла mazeloom.txt нет, не сделан SAVE."},
        {"51  10\r\n", platform::MessageKind::Message, "Ширина или высота больше > 50 !"},
        {"10  0\r\n", platform::MessageKind::Message, "Ширина или высота меньше 1 !"},
        {"2  2\r\n1  1\r\n1  x\r\n", platform::MessageKind::Error, nullptr},
    };
    Build(9, 11);
    Click(form_->Button5);
    const QImage before = Picture();
    const rowmaze::RowTable rows = form_->State().MazeRows;
    for (const Case& c : cases) {
        std::filesystem::remove(core::kMazeFileName);
        if (c.file) Spit(core::kMazeFileName, c.file);
        form_->SpinEdit1->SetValue(20);
        shown_.clear();
        Click(form_->Button3);
        ASSERT_EQ(shown_.size(), 1u) << (c.file ? c.file : "no file");
        EXPECT_EQ(shown_[0].kind, c.kind);
        if (c.kind == platform::MessageKind::Message) {
            EXPECT_EQ(shown_[0].caption, QString::fromUtf8("Лабиринт"));
            EXPECT_EQ(shown_[0].text, QString::fromUtf8(c.text));
        }
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(form_->State().MazeRows, rows);
        EXPECT_EQ(form_->State().MazeWidth, 9);
        EXPECT_EQ(form_->SpinEdit1->Value(), 20);
        EXPECT_EQ(form_->Button5->text(), "SOLVE+");
    }
}

TEST_F(EllerWindowTest, LoadOfAHostileFileSaysWhyAndKeepsTheMaze) {
    Build(9, 11);
    const QImage before = Picture();
    const rowmaze::RowTable rows = form_->State().MazeRows;
    for (const testing_support::HostileFile& file : testing_support::HostileFiles()) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(testing_support::MakeHostileFile(file, core::kMazeFileName));
        shown_.clear();
        ::alarm(30);  // LOAD must not block or read for ever
        Click(form_->Button3);
        ::alarm(0);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].kind, platform::MessageKind::Error);
        EXPECT_TRUE(shown_[0].text.contains(file.needle)) << shown_[0].text.toStdString();
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(form_->State().MazeRows, rows);
        EXPECT_EQ(form_->State().MazeWidth, 9);
    }
}

TEST_F(EllerWindowTest, AFailedSaveShowsAnErrorAndKeepsWhatWasThere) {
    std::filesystem::create_directory(core::kMazeFileName);  // cannot be replaced by a file
    Build(8, 8);
    Click(form_->Button2);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(std::filesystem::is_directory(core::kMazeFileName));
}

TEST_F(EllerWindowTest, EscapeOnEllerOrExitEndTheProgramEscapeInASpinEditDoesNot) {
    form_->SpinEdit1->setFocus();
    QTest::keyClick(form_->SpinEdit1, Qt::Key_Escape);
    QTest::keyClick(form_->SpinEdit1->findChild<QLineEdit*>(), Qt::Key_Escape);
    EXPECT_EQ(endRequests_, 0);
    Click(form_->Button1);
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);
    QTest::keyClick(form_->Button1, Qt::Key_Escape);
    EXPECT_EQ(endRequests_, 1);
    Click(form_->Button4);
    EXPECT_EQ(endRequests_, 2);
}
