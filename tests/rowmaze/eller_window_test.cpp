// The Eller window driven through its buttons and keys on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "Application.h"
#include "Dialogs.h"
#include "EllerSolve.h"
#include "MazeFile.h"
#include "RowmazeRoles.h"
#include "WindowTest.h"

using rowmaze::TForm1;
using testing_support::Role;

namespace {

using platform::Colour;
using testing_support::Esc;
constexpr platform::FontSpec kArial21{"Arial", 21};
constexpr platform::FontSpec kArial19{"Arial", 19};
constexpr platform::FontSpec kSansSerif19{"Microsoft Sans Serif", 19};
constexpr platform::FontSpec kBold17{"MS Sans Serif", 17, true};
constexpr platform::FontSpec kBold16{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kLucida16{"Lucida Console", 16, true};
constexpr platform::FontSpec kNarrow17{"Arial Narrow", 17, true};

// The window's controls as they are laid out, with their tab stops and the
// button on which Esc ends the program; every other test names them by role.
constexpr testing_support::LaidOut<TForm1> kLayout[] = {
    {&TForm1::DrawingArea, {0, 0, 770, 730}},
    {&TForm1::Label1, {770, 16, 116, 24}, "Построение", kArial21, Colour::Teal},
    {&TForm1::Label2, {773, 38, 112, 24}, "лабиринтов", kArial21, Colour::Teal},
    {&TForm1::Label4, {777, 64, 113, 22}, "измененный ", kArial19},
    {&TForm1::Label5, {769, 88, 123, 22}, "метод Эллера", kArial19},
    {&TForm1::Button1, {776, 120, 113, 33}, "=Eller=", kBold17, Colour::WindowText, 0, Esc::Ends},
    {&TForm1::Button3, {776, 168, 113, 33}, "LOAD", kBold16, Colour::WindowText, 2},
    {&TForm1::Button2, {776, 216, 113, 33}, "SAVE", kBold16, Colour::WindowText, 1},
    {&TForm1::Label6, {824, 262, 48, 24}, "Width", kSansSerif19},
    {&TForm1::SpinEdit1, {824, 289, 49, 26}, "50", kLucida16, Colour::Navy, 3},
    {&TForm1::Label7, {822, 326, 55, 24}, "Height", kSansSerif19},
    {&TForm1::SpinEdit2, {824, 353, 49, 26}, "50", kLucida16, Colour::Navy, 4},
    {&TForm1::Button5, {776, 398, 113, 33}, "SOLVE", kBold16, Colour::WindowText, 6},
    {&TForm1::Button4, {776, 444, 113, 33}, "EXIT", kBold16, Colour::WindowText, 5},
    {&TForm1::Label3, {148, 727, 179, 22}, nullptr, kNarrow17, Colour::Teal},
    {&TForm1::Label8, {392, 726, 139, 22}, nullptr, kNarrow17, Colour::Teal},
};

// Picture takes a deep copy of the screen image, so later drawing cannot change a snapshot kept
// for comparison.
class EllerWindowTest : public testing_support::WindowTest<TForm1> {
  protected:
    QImage Picture() const { return form->Screen().Image().copy(); }
};

}  // namespace

TEST_F(EllerWindowTest, ShowsEveryCaptionWholeWithoutOverlapInItsTabOrder) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Метод Эллера измененный"));
    // =Eller= has the focus at start.
    EXPECT_EQ(QApplication::focusWidget(), Button(Role::Build));
    // In the tab stops SAVE comes before LOAD and EXIT before SOLVE, unlike the buttons'
    // top-to-bottom order. The credit labels must sit at or below 716, the bottom border of a
    // 50-high maze.
    ExpectLaidOut(kLayout);
    // The credit lines stand on the drawing area, below the largest maze.
    for (QLabel* credit : {form->Label3, form->Label8})
        EXPECT_GE(credit->y(), 14 * 50 + 16);
    // Both spin edits take 8 to 50, the sizes the build accepts.
    for (Role size : {Role::Width, Role::Height}) {
        EXPECT_EQ(Field(size)->MinValue(), 8);
        EXPECT_EQ(Field(size)->MaxValue(), 50);
    }
}

TEST_F(EllerWindowTest, ABuildIsDrawnOnTheDrawingArea) {
    const QImage before = Picture();
    Build(8, 8);
    const platform::QtCanvas& screen = form->Screen();
    // The face colour is masked to its red, green and blue bits so it compares in the same form as
    // the black value.
    const QRgb black = 0x000000,
               face = platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFF;
    EXPECT_EQ(screen.Pixel(50, 16), black);    // top border
    EXPECT_EQ(screen.Pixel(10, 20), black);    // west border
    EXPECT_EQ(screen.Pixel(130, 100), black);  // east border at 15 * 8 + 10
    EXPECT_EQ(screen.Pixel(50, 128), black);   // bottom border at 14 * 8 + 16
    // (300, 300) lies beyond the 8 x 8 maze, which ends at 130 across and 128 down, so it keeps
    // the face colour.
    EXPECT_EQ(screen.Pixel(300, 300), face);
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(form->State().MazeWidth, 8);
    EXPECT_TRUE(form->State().MazeReady);
}

TEST_F(EllerWindowTest, SolveCyclesThroughItsFourCaptions) {
    Build(10, 12);
    for (const char* caption : {"SOLVE+", "SOLVE2", "SHOW", "SOLVE", "SOLVE+", "SOLVE2"}) {
        Press(Role::Solve);
        EXPECT_EQ(Button(Role::Solve)->text(), caption);
    }
    // =Eller= starts the cycle again.
    Build(10, 12);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE+");
    // So does LOAD.
    Press(Role::Save);
    // SAVE does not restart the cycle, so this SOLVE moves on from SOLVE+ to SOLVE2.
    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE2");
    Press(Role::Load);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE+");
    // None of these presses shows a message.
    EXPECT_TRUE(shown.empty());
}

TEST_F(EllerWindowTest, SolvePutsTheMazeSizeBackIntoTheSpinEdits) {
    Build(12, 9);
    Field(Role::Width)->SetValue(40);
    Type(Field(Role::Height), "33");
    // SOLVE writes the built maze's size back over both edits, whether they were changed through
    // SetValue or by typing.
    Press(Role::Solve);
    EXPECT_EQ(Field(Role::Width)->Value(), 12);
    EXPECT_EQ(Field(Role::Height)->Value(), 9);
    // The state keeps the built width, not the edited 40.
    EXPECT_EQ(form->State().MazeWidth, 12);
}

// The markers of a SOLVE stay in the picture the paint event shows, also
// after the window was hidden and shown again.
TEST_F(EllerWindowTest, ThePictureKeepsItsMarkersWhenTheWindowIsPaintedAgain) {
    Build(8, 8);
    Press(Role::Solve);
    // The dot of cell (0, 0) fills the box (15, 20)-(21, 26).
    EXPECT_EQ(form->Screen().Pixel(18, 23), 0x000000u);
    // Above the two credit lines, which stand over the bottom rows of the area.
    const QRect area(0, 0, 770, 720);
    // Grabbing renders the form through its paint event, so this shows what is really painted. The
    // RGB32 form makes it comparable with the stored screen image.
    auto grabbed = [&] { return form->grab(area).toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage shown = grabbed();
    EXPECT_EQ(shown.pixel(18, 23) & 0xFFFFFF, 0x000000u);
    // Hiding and showing forces a fresh paint, and the dot must come back from the kept image,
    // since no SOLVE runs in between.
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
    // With no maze, SOLVE leaves the caption, picture and messages untouched, and SAVE writes no
    // file.
    Press(Role::Solve);
    Press(Role::Save);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    EXPECT_EQ(Picture(), before);
    EXPECT_FALSE(std::filesystem::exists(core::kMazeFileName));
    EXPECT_TRUE(shown.empty());
}

TEST_F(EllerWindowTest, SaveThenLoadBringsTheSameMazeBack) {
    Build(8, 8);
    Press(Role::Save);
    const std::string saved = testing_support::ReadFileText(core::kMazeFileName);
    // The file has 65 line ends: one for the size line and one for each of the 64 cells.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 65);
    EXPECT_EQ(saved.substr(0, 10), "8  8\r\n1  1");
    Build(20, 30);
    // LOAD replaces the 20 x 30 maze and sets both edits to the loaded size. Saving again
    // reproduces the first file byte for byte.
    Press(Role::Load);
    EXPECT_EQ(Field(Role::Width)->Value(), 8);
    EXPECT_EQ(Field(Role::Height)->Value(), 8);
    Press(Role::Save);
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
    // This press moves the caption to SOLVE+, so each case can tell whether a failed LOAD reset
    // the cycle.
    Build(9, 11);
    Press(Role::Solve);
    const QImage before = Picture();
    const rowmaze::RowTable rows = form->State().MazeRows;
    for (const Case& c : cases) {
        // Each case starts with no file and writes one only when it has text, so no case sees the
        // file of the one before.
        std::filesystem::remove(core::kMazeFileName);
        if (c.file) testing_support::WriteFileText(core::kMazeFileName, c.file);
        // A failed load must leave this edited 20 in place rather than set the width from the
        // file.
        Field(Role::Width)->SetValue(20);
        shown.clear();
        Press(Role::Load);
        ASSERT_EQ(shown.size(), 1u) << (c.file ? c.file : "no file");
        EXPECT_EQ(shown[0].kind, c.kind);
        // Only plain messages have their caption checked. Error messages are checked by kind and
        // text alone.
        if (c.kind == platform::MessageKind::Message) {
            EXPECT_EQ(shown[0].caption, QString::fromUtf8("Лабиринт"));
        }
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(form->State().MazeRows, rows);
        EXPECT_EQ(form->State().MazeWidth, 9);
        EXPECT_EQ(Field(Role::Width)->Value(), 20);
        EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE+");
    }
}

TEST_F(EllerWindowTest, EscapeOnEllerEndsTheProgramEscapeElsewhereDoesNot) {
    ExpectEscAsLaidOut(kLayout);
    // A press of =Eller= leaves the focus on it, where Esc acts.
    Press(Role::Build);
    EXPECT_EQ(QApplication::focusWidget(), Button(Role::Build));
    // The traced key handler is that rule under its name.
    for (char key : {'a', platform::kEscapeKey})
        form->Button1KeyDown(key);
    EXPECT_EQ(ended, 1);
}
