// The depth-first window driven through its real controls on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "Application.h"
#include "DelvemazeRoles.h"
#include "Dialogs.h"
#include "MazeChecks.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "WindowTest.h"

using delvemaze::TForm1;
using testing_support::Role;

namespace {

QRgb Face() {
    return platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFFu;
}
constexpr QRgb kBlack = 0x000000;

using platform::Colour;
constexpr platform::FontSpec kBold16{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kBold19{"MS Sans Serif", 19, true};
constexpr platform::FontSpec kPlain16{"MS Sans Serif", 16};

// The window's controls as they are laid out, with their tab stops; Esc ends
// the program on none. Every other test names them by role.
constexpr testing_support::LaidOut<TForm1> kLayout[] = {
    {&TForm1::Laby, {0, 0, 825, 820}},
    {&TForm1::Label2, {838, 10, 96, 24}, "Лабиринт", kBold19, Colour::Navy},
    {&TForm1::Label3, {857, 38, 59, 24}, "Tolvane", kBold19, Colour::Navy},
    {&TForm1::Label4, {32, 821, 370, 20}, nullptr, kBold16, Colour::Teal},
    {&TForm1::Label6, {863, 195, 43, 20}, "width", kBold16},
    {&TForm1::Label5, {860, 276, 51, 20}, "height", kBold16},
    {&TForm1::BtGo, {834, 87, 97, 34}, "Depth-First", kBold16, Colour::WindowText, 0},
    {&TForm1::BtChemin, {836, 142, 95, 33}, "SOLVE", kBold16, Colour::WindowText, 1},
    {&TForm1::SpinEdit1, {853, 225, 65, 30}, "50", kPlain16, Colour::WindowText, 2},
    {&TForm1::SpinEdit2, {854, 305, 65, 30}, "50", kPlain16, Colour::WindowText, 3},
    {&TForm1::Button4, {834, 369, 97, 33}, "LOAD", kBold16, Colour::Black, 4},
    {&TForm1::Button5, {834, 420, 97, 33}, "SAVE", kBold16, Colour::Black, 5},
    {&TForm1::Button6, {834, 471, 97, 33}, "EXIT", kBold16, Colour::Black, 6},
};

class Depth1Test : public testing_support::WindowTest<TForm1> {
  protected:
    static void WriteFile(const std::string& text) {
        testing_support::WriteFileText(core::kMazeFileName, text);
    }
    static std::string ReadFile() { return testing_support::ReadFileText(core::kMazeFileName); }

    QRgb Pixel(int x, int y) const { return form->Laby->Canvas().Pixel(x, y); }
    const QImage& Picture() const { return form->Laby->Canvas().Image(); }
    // The middle pixel of the path marker of a cell.
    QRgb Marker(int x, int y) const {
        const int c = form->CellSize;
        return Pixel(form->MazeOffset + x * c + c / 2 + 1, form->MazeOffset + y * c + c / 2 + 1);
    }
};

}  // namespace

TEST_F(Depth1Test, TheFormShowsItsCaptionsWholeInItsTabOrder) {
    TForm1& f = *form;
    EXPECT_EQ(f.windowTitle(), "Depth-First метод построения лабиринтов");
    EXPECT_EQ(f.size(), QSize(953, 850));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    ExpectLaidOut(kLayout);
    EXPECT_EQ(f.Laby->Canvas().Width(), 825);
    EXPECT_EQ(f.Laby->Canvas().Height(), 820);
    for (Role size : {Role::Width, Role::Height}) {
        EXPECT_EQ(Field(size)->MinValue(), 8);
        EXPECT_EQ(Field(size)->MaxValue(), 100);
        EXPECT_EQ(Field(size)->Increment(), 2);
    }
    EXPECT_FALSE(f.MazeReady);
    EXPECT_TRUE(f.SolveNext);
    EXPECT_EQ(f.CellSize, 10);
    EXPECT_EQ(f.MazeOffset, 5);
    EXPECT_EQ(f.MazeFileName, "mazeloom.txt");
}

TEST_F(Depth1Test, EscEndsTheProgramOnNoControl) {
    ExpectEscAsLaidOut(kLayout);
}

TEST_F(Depth1Test, SolveRightAfterStartDoesNothing) {
    const QImage before = Picture();
    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    EXPECT_TRUE(form->SolveNext);
    EXPECT_EQ(Picture(), before);
}

TEST_F(Depth1Test, TheToggleDrawsThenErasesThePath) {
    Build(8, 8);
    ASSERT_TRUE(form->MazeReady);
    EXPECT_TRUE(testing_support::IsPerfectMaze(form->State->MazeGrid, 8, 8));
    const QImage maze = Picture();
    const auto path = core::SearchPath(form->State->MazeGrid, 8, 8, {0, 0}, {7, 7});
    ASSERT_FALSE(path.empty());

    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SHOW");
    EXPECT_FALSE(form->SolveNext);
    // Cell (0, 0) at 16 pixels: the marker fills (12, 12)-(17, 17).
    EXPECT_EQ(Pixel(14, 14), kBlack);
    for (const core::CellPos& cell : path)
        EXPECT_EQ(Marker(cell.x, cell.y), kBlack) << cell.x << "," << cell.y;

    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    EXPECT_TRUE(form->SolveNext);
    EXPECT_EQ(Pixel(14, 14), Face());
    EXPECT_EQ(Picture(), maze);  // every marker painted over, no wall touched

    Press(Role::Solve);
    EXPECT_EQ(Button(Role::Solve)->text(), "SHOW");
    EXPECT_EQ(Marker(7, 7), kBlack);
}

TEST_F(Depth1Test, ANewBuildResetsTheToggle) {
    Build(8, 8);
    Press(Role::Solve);
    ASSERT_EQ(Button(Role::Solve)->text(), "SHOW");
    const core::Maze first = form->State->MazeGrid;
    Press(Role::Build);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    EXPECT_TRUE(form->SolveNext);
    EXPECT_NE(form->State->MazeGrid, first);
    EXPECT_EQ(Pixel(14, 14), Face());     // no marker on the new picture
    EXPECT_EQ(Pixel(0, 400), 0x0000FFu);  // the blue edge of the clearing
}

TEST_F(Depth1Test, CellSizeFollowsTheMazeSize) {
    struct Case {
        int width, height, cellSize;
    };
    const Case cases[] = {{8, 8, 16},   {50, 50, 16}, {52, 50, 11},
                          {70, 70, 11}, {72, 8, 8},   {100, 100, 8}};
    for (const Case& c : cases) {
        Build(c.width, c.height);
        EXPECT_EQ(form->CellSize, c.cellSize) << c.width << "x" << c.height;
        EXPECT_TRUE(shown.empty());
        // The right frame line stands where the size puts it.
        const int right = form->MazeOffset + c.width * c.cellSize;
        EXPECT_EQ(Pixel(right, 2), kBlack) << c.width << "x" << c.height;
        EXPECT_EQ(Pixel(right + 1, 2), Face()) << c.width << "x" << c.height;
    }
}

TEST_F(Depth1Test, AnOddWidthWarnsThenCarvesOneColumnLessAndSolvesToSevenSeven) {
    Build(9, 8);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Message);
    EXPECT_EQ(shown[0].caption, "Лабиринт");
    EXPECT_EQ(shown[0].text, "Числа ширины и высоты должны быть чётными!");
    EXPECT_EQ(form->State->MazeWidth, 9);
    EXPECT_EQ(form->State->GridWidth, 16);
    EXPECT_TRUE(testing_support::IsPerfectMaze(form->State->MazeGrid, 8, 8));

    Press(Role::Solve);
    EXPECT_EQ(form->SolveWidth, 8);
    EXPECT_EQ(form->SolveHeight, 8);
    EXPECT_EQ(Marker(0, 0), kBlack);
    EXPECT_EQ(Marker(7, 7), kBlack);
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(Marker(8, y), Face()) << y;  // the extra column is not on the path
}

TEST_F(Depth1Test, ALoadedNineByNineAimsAtSevenSevenAndNeverLeavesTheMaze) {
    // Every side open, the outer ones included.
    std::string text = "9  9\r\n";
    for (int i = 0; i < 81; ++i)
        text += "0  0\r\n";
    WriteFile(text);
    Press(Role::Load);
    ASSERT_TRUE(shown.empty());
    ASSERT_TRUE(form->MazeReady);
    EXPECT_EQ(Field(Role::Width)->text(), "9");
    EXPECT_EQ(form->CellSize, 16);

    Press(Role::Solve);
    const auto path = core::SearchPath(form->State->MazeGrid, 9, 9, {0, 0}, {7, 7});
    ASSERT_EQ(path.size(), 65u);  // along the rows, turning at the east edge and at x = 0
    for (const core::CellPos& cell : path)
        ASSERT_EQ(Marker(cell.x, cell.y), kBlack) << cell.x << "," << cell.y;
    EXPECT_EQ(Marker(8, 0), kBlack);
    EXPECT_EQ(Marker(8, 8), Face());
    // Nothing right of the east frame line or below the south one.
    const int edge = form->MazeOffset + 9 * 16;
    for (int y = 1; y < 820; ++y)
        for (int x = 0; x < 825; ++x)
            if ((x > edge || y > edge) && x > 0) {
                ASSERT_EQ(Pixel(x, y), Face()) << x << "," << y;
            }
}

TEST_F(Depth1Test, TypedSizesAreBroughtIntoRangeAtTheNextClick) {
    Type(Field(Role::Width), "150");
    Type(Field(Role::Height), "abc");
    Press(Role::Build);
    EXPECT_EQ(form->State->MazeWidth, 100);
    EXPECT_EQ(form->State->MazeHeight, 8);
    EXPECT_EQ(Field(Role::Width)->text(), "100");
    EXPECT_EQ(Field(Role::Height)->text(), "8");
    EXPECT_TRUE(testing_support::IsPerfectMaze(form->State->MazeGrid, 100, 8));

    // A click that does not take the focus from the field reads it in range too.
    Type(Field(Role::Width), "999");
    ASSERT_TRUE(Field(Role::Width)->hasFocus());
    Button(Role::Build)->click();
    EXPECT_EQ(form->State->MazeWidth, 100);
    EXPECT_EQ(Field(Role::Width)->text(), "100");
}

TEST_F(Depth1Test, SaveStoresTheHeldMazeAndLoadGivesItBack) {
    Press(Role::Save);
    EXPECT_FALSE(core::FileExists(core::kMazeFileName));  // nothing held yet

    Build(12, 10);
    Press(Role::Save);
    const std::string saved = ReadFile();
    EXPECT_EQ(saved, core::FormatMazeText(form->State->MazeGrid, 12, 10));
    const core::ReadResult read = core::ReadMazeFile(core::kMazeFileName);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(testing_support::IsPerfectMaze(read.maze));

    // A larger maze with its path shown, then LOAD: the picture is cleared and
    // shows the loaded maze alone, and the toggle starts again.
    Build(100, 100);
    Press(Role::Solve);
    ASSERT_EQ(Button(Role::Solve)->text(), "SHOW");
    Press(Role::Load);
    EXPECT_EQ(form->State->MazeWidth, 12);
    EXPECT_EQ(form->State->MazeHeight, 10);
    EXPECT_EQ(Field(Role::Width)->text(), "12");
    EXPECT_EQ(Field(Role::Height)->text(), "10");
    EXPECT_EQ(form->State->MazeGrid, read.maze);
    EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
    EXPECT_TRUE(form->SolveNext);
    ASSERT_EQ(form->CellSize, 16);
    // Each side of each cell, looked at in its middle: black where the file has a wall.
    auto at = [&](int i) { return form->MazeOffset + i * 16; };
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(Pixel(at(x) + 8, at(y)), read.maze(x, y).North ? kBlack : Face())
                << "north of " << x << "," << y;
            EXPECT_EQ(Pixel(at(x), at(y) + 8), read.maze(x, y).West ? kBlack : Face())
                << "west of " << x << "," << y;
        }
    EXPECT_EQ(Pixel(at(12), 2), kBlack);  // the right and bottom frame lines
    EXPECT_EQ(Pixel(2, at(10)), kBlack);
    for (int y = 1; y < 820; ++y)
        for (int x = 1; x < 825; ++x)
            if (x > at(12) || y > at(10)) {
                ASSERT_EQ(Pixel(x, y), Face()) << x << "," << y;  // nothing of the old maze
            }
    std::remove(core::kMazeFileName);
    Press(Role::Save);
    EXPECT_EQ(ReadFile(), saved);
    EXPECT_TRUE(shown.empty());
}

// A file that is not taken changes nothing but the message: the picture with
// its path, the toggle, the held maze and the sizes stay as they were.
TEST_F(Depth1Test, AFailedLoadLeavesTheWindowAsItWas) {
    struct Case {
        const char* name;
        std::string file;  // empty: no file at all
        platform::MessageKind kind;
        QString text;
    };
    const Case cases[] = {
        {"missing", "", platform::MessageKind::Error, ""},
        {"too wide", "101  10\r\n", platform::MessageKind::Message,
         "Ширина или высота больше > 100 !"},
        {"bad number", "9  9\r\n1  1\r\n1  x\r\n", platform::MessageKind::Error, ""},
    };
    // Before any maze the empty picture stays empty.
    const QImage empty = Picture();
    Press(Role::Load);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Picture(), empty);
    EXPECT_FALSE(form->MazeReady);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(core::kMazeFileName);
        if (!c.file.empty()) WriteFile(c.file);
        Build(10, 12);
        const QImage maze = Picture();
        Press(Role::Solve);
        ASSERT_EQ(Button(Role::Solve)->text(), "SHOW");
        const QImage solved = Picture();
        const core::Maze held = form->State->MazeGrid;
        shown.clear();

        Press(Role::Load);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, c.kind);
        if (c.kind == platform::MessageKind::Message) {
            EXPECT_EQ(shown[0].caption, "Лабиринт");
            EXPECT_EQ(shown[0].text, c.text);
        } else {
            EXPECT_TRUE(shown[0].text.contains("mazeloom.txt")) << shown[0].text.toStdString();
        }
        EXPECT_EQ(Picture(), solved);
        EXPECT_EQ(Button(Role::Solve)->text(), "SHOW");
        EXPECT_FALSE(form->SolveNext);
        EXPECT_TRUE(form->MazeReady);
        EXPECT_EQ(form->State->MazeGrid, held);
        EXPECT_EQ(form->State->MazeWidth, 10);
        EXPECT_EQ(form->State->MazeHeight, 12);
        EXPECT_EQ(Field(Role::Width)->text(), "10");
        EXPECT_EQ(form->CellSize, 16);

        // The next press erases the path it drew, on the maze it was drawn on.
        Press(Role::Solve);
        EXPECT_EQ(Button(Role::Solve)->text(), "SOLVE");
        EXPECT_EQ(Picture(), maze);
    }
    // A missing file is told plainly.
    std::remove(core::kMazeFileName);
    shown.clear();
    Press(Role::Load);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Не удалось открыть файл лабиринта «mazeloom.txt»: такого файла нет.");
}

TEST_F(Depth1Test, ExitEndsTheProgram) {
    Press(Role::Exit);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(platform::EndRequested());
}
