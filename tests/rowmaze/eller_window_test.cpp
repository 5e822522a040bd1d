// The Eller window driven through its buttons and keys on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "Application.h"
#include "Dialogs.h"
#include "Eller.h"
#include "EllerSolve.h"
#include "HostileFiles.h"
#include "WindowTest.h"

using rowmaze::TForm1;

namespace {

class EllerWindowTest : public testing_support::WindowTest<TForm1> {
  protected:
    void Build(int width, int height) { WindowTest::Build(form->Button1, width, height); }

    QImage Picture() const { return form->Screen().Image().copy(); }
};

}  // namespace

TEST_F(EllerWindowTest, ShowsEveryCaptionWholeWithoutOverlapInItsTabOrder) {
    const std::pair<QWidget*, const char*> captions[] = {
        {form->Label1, "Построение"},   {form->Label2, "лабиринтов"}, {form->Label4, "измененный "},
        {form->Label5, "метод Эллера"}, {form->Button1, "=Eller="},   {form->Button3, "LOAD"},
        {form->Button2, "SAVE"},        {form->Label6, "Width"},      {form->SpinEdit1, "50"},
        {form->Label7, "Height"},       {form->SpinEdit2, "50"},      {form->Button5, "SOLVE"},
        {form->Button4, "EXIT"}};
    for (const auto& [widget, caption] : captions) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
        if (auto* spin = qobject_cast<platform::SpinEdit*>(widget)) text = spin->text();
        EXPECT_EQ(text, QString::fromUtf8(caption));
    }
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Метод Эллера измененный"));
    testing_support::ExpectControlsReadable(
        *form, {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6,
                form->Label7, form->Label8, form->Button1, form->Button2, form->Button3,
                form->Button4, form->Button5, form->SpinEdit1, form->SpinEdit2});
    // The credit lines stand on the drawing area, below the largest maze.
    for (QLabel* credit : {form->Label3, form->Label8})
        EXPECT_GE(credit->y(), 14 * 50 + 16);
    for (platform::SpinEdit* spin : {form->SpinEdit1, form->SpinEdit2}) {
        EXPECT_EQ(spin->MinValue(), 8);
        EXPECT_EQ(spin->MaxValue(), 50);
    }
    // =Eller= has the focus at start; Tab goes on to SAVE, LOAD, the two spin
    // edits, EXIT and SOLVE.
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    testing_support::ExpectTabOrder({form->Button1, form->Button2, form->Button3, form->SpinEdit1,
                                     form->SpinEdit2, form->Button4, form->Button5});
}

TEST_F(EllerWindowTest, ABuildIsDrawnOnTheDrawingArea) {
    const QImage before = Picture();
    Build(8, 8);
    const platform::QtCanvas& screen = form->Screen();
    const QRgb black = 0x000000,
               face = platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFF;
    EXPECT_EQ(screen.Pixel(50, 16), black);    // top border
    EXPECT_EQ(screen.Pixel(10, 20), black);    // west border
    EXPECT_EQ(screen.Pixel(130, 100), black);  // east border at 15 * 8 + 10
    EXPECT_EQ(screen.Pixel(50, 128), black);   // bottom border at 14 * 8 + 16
    EXPECT_EQ(screen.Pixel(300, 300), face);
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(form->State().MazeWidth, 8);
    EXPECT_TRUE(form->State().MazeReady);
}

TEST_F(EllerWindowTest, SolveCyclesThroughItsFourCaptions) {
    Build(10, 12);
    for (const char* caption : {"SOLVE+", "SOLVE2", "SHOW", "SOLVE", "SOLVE+", "SOLVE2"}) {
        Click(form->Button5);
        EXPECT_EQ(form->Button5->text(), caption);
    }
    // =Eller= starts the cycle again.
    Build(10, 12);
    EXPECT_EQ(form->Button5->text(), "SOLVE");
    Click(form->Button5);
    EXPECT_EQ(form->Button5->text(), "SOLVE+");
    // So does LOAD.
    Click(form->Button2);
    Click(form->Button5);
    EXPECT_EQ(form->Button5->text(), "SOLVE2");
    Click(form->Button3);
    EXPECT_EQ(form->Button5->text(), "SOLVE");
    Click(form->Button5);
    EXPECT_EQ(form->Button5->text(), "SOLVE+");
    EXPECT_TRUE(shown.empty());
}

TEST_F(EllerWindowTest, SolvePutsTheMazeSizeBackIntoTheSpinEdits) {
    Build(12, 9);
    form->SpinEdit1->SetValue(40);
    Type(form->SpinEdit2, "33");
    Click(form->Button5);
    EXPECT_EQ(form->SpinEdit1->Value(), 12);
    EXPECT_EQ(form->SpinEdit2->Value(), 9);
    EXPECT_EQ(form->State().MazeWidth, 12);
}

// The markers of a SOLVE stay in the picture the paint event shows, also
// after the window was hidden and shown again.
TEST_F(EllerWindowTest, ThePictureKeepsItsMarkersWhenTheWindowIsPaintedAgain) {
    Build(8, 8);
    Click(form->Button5);
    // The dot of cell (0, 0) fills the box (15, 20)-(21, 26).
    EXPECT_EQ(form->Screen().Pixel(18, 23), 0x000000u);
    // Above the two credit lines, which stand over the bottom rows of the area.
    const QRect area(0, 0, 770, 720);
    auto grabbed = [&] { return form->grab(area).toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage shown = grabbed();
    EXPECT_EQ(shown.pixel(18, 23) & 0xFFFFFF, 0x000000u);
    form->hide();
    QApplication::processEvents();
    form->show();
    QApplication::processEvents();
    const QImage again = grabbed();
    EXPECT_EQ(again, shown);
    EXPECT_EQ(again, form->Screen().Image().copy(area).convertToFormat(QImage::Format_RGB32));
}

TEST_F(EllerWindowTest, SolveAndSaveDoNothingBeforeAnyMaze) {
    const QImage before = Picture();
    Click(form->Button5);
    Click(form->Button2);
    EXPECT_EQ(form->Button5->text(), "SOLVE");
    EXPECT_EQ(Picture(), before);
    EXPECT_FALSE(std::filesystem::exists(core::kMazeFileName));
    EXPECT_TRUE(shown.empty());
}

TEST_F(EllerWindowTest, SaveThenLoadBringsTheSameMazeBack) {
    Build(8, 8);
    Click(form->Button2);
    const std::string saved = testing_support::ReadFileText(core::kMazeFileName);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 65);
    EXPECT_EQ(saved.substr(0, 10), "8  8\r\n1  1");
    Build(20, 30);
    Click(form->Button3);
    EXPECT_EQ(form->SpinEdit1->Value(), 8);
    EXPECT_EQ(form->SpinEdit2->Value(), 8);
    Click(form->Button2);
    EXPECT_EQ(testing_support::ReadFileText(core::kMazeFileName), saved);
    EXPECT_TRUE(shown.empty());
}

TEST_F(EllerWindowTest, AFailedLoadShowsWhyAndLeavesTheMazeAsItWas) {
    struct Case {
        const char* file;  // nullptr: no file at all
        platform::MessageKind kind;
        const char* text;  // the whole message
    };
    const Case cases[] = {
        {nullptr, platform::MessageKind::Message, "Файла mazeloom.txt нет, не сделан SAVE."},
        {"51  10\r\n", platform::MessageKind::Message, "Ширина или высота больше > 50 !"},
        {"10  0\r\n", platform::MessageKind::Message, "Ширина или высота меньше 1 !"},
        {"2  2\r\n1  1\r\n1  x\r\n", platform::MessageKind::Error,
         "Файл лабиринта «mazeloom.txt», строка 3: «x» — не целое число. Ничего не загружено."},
    };
    Build(9, 11);
    Click(form->Button5);
    const QImage before = Picture();
    const rowmaze::RowTable rows = form->State().MazeRows;
    for (const Case& c : cases) {
        std::filesystem::remove(core::kMazeFileName);
        if (c.file) testing_support::WriteFileText(core::kMazeFileName, c.file);
        form->SpinEdit1->SetValue(20);
        shown.clear();
        Click(form->Button3);
        ASSERT_EQ(shown.size(), 1u) << (c.file ? c.file : "no file");
        EXPECT_EQ(shown[0].kind, c.kind);
        if (c.kind == platform::MessageKind::Message) {
            EXPECT_EQ(shown[0].caption, QString::fromUtf8("Лабиринт"));
        }
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(form->State().MazeRows, rows);
        EXPECT_EQ(form->State().MazeWidth, 9);
        EXPECT_EQ(form->SpinEdit1->Value(), 20);
        EXPECT_EQ(form->Button5->text(), "SOLVE+");
    }
}

TEST_F(EllerWindowTest, LoadOfAHostileFileSaysWhyAndKeepsTheMaze) {
    Build(9, 11);
    const QImage before = Picture();
    const rowmaze::RowTable rows = form->State().MazeRows;
    ExpectHostileLoadsRefused(form->Button3, [&] {
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(form->State().MazeRows, rows);
        EXPECT_EQ(form->State().MazeWidth, 9);
    });
}

TEST_F(EllerWindowTest, AFailedSaveShowsAnErrorAndKeepsWhatWasThere) {
    std::filesystem::create_directory(core::kMazeFileName);  // cannot be replaced by a file
    Build(8, 8);
    Click(form->Button2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(shown[0].text,
              "Файл лабиринта «mazeloom.txt» не сохранён: под этим именем не обычный "
              "файл. Ничего не изменено.");
    EXPECT_TRUE(std::filesystem::is_directory(core::kMazeFileName));
}

TEST_F(EllerWindowTest, EscapeOnEllerOrExitEndTheProgramEscapeInASpinEditDoesNot) {
    form->SpinEdit1->setFocus();
    QTest::keyClick(form->SpinEdit1, Qt::Key_Escape);
    QTest::keyClick(form->SpinEdit1->findChild<QLineEdit*>(), Qt::Key_Escape);
    EXPECT_EQ(ended, 0);
    Click(form->Button1);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    QTest::keyClick(form->Button1, Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
    Click(form->Button4);
    EXPECT_EQ(ended, 2);
}

TEST_F(EllerWindowTest, ReturnEnterAndSpacePressTheFocusedButton) {
    ExpectKeysPressFocusedButton(form->Button4);
}
