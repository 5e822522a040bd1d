// The depth-first window driven through its real controls on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "Application.h"
#include "Depth1.h"
#include "Dialogs.h"
#include "HostileFiles.h"
#include "MazeChecks.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "WindowTest.h"

using delvemaze::TForm1;

namespace {

QRgb Face() {
    return platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFFu;
}
constexpr QRgb kBlack = 0x000000;

class Depth1Test : public testing_support::WindowTest<TForm1> {
  protected:
    void Build(int width, int height) { WindowTest::Build(form->BtGo, width, height); }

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
    EXPECT_EQ(f.Laby->geometry(), QRect(0, 0, 825, 820));
    EXPECT_EQ(f.Laby->Canvas().Width(), 825);
    EXPECT_EQ(f.Laby->Canvas().Height(), 820);

    EXPECT_EQ(f.BtGo->text(), "Depth-First");
    EXPECT_EQ(f.BtChemin->text(), "SOLVE");
    EXPECT_EQ(f.Button4->text(), "LOAD");
    EXPECT_EQ(f.Button5->text(), "SAVE");
    EXPECT_EQ(f.Button6->text(), "EXIT");
    EXPECT_EQ(f.SpinEdit1->text(), "50");
    EXPECT_EQ(f.SpinEdit2->text(), "50");
    testing_support::ExpectControlsReadable(
        f, {f.Laby, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.BtGo, f.BtChemin,
            f.SpinEdit1, f.SpinEdit2, f.Button4, f.Button5, f.Button6});
    testing_support::ExpectTabOrder(
        {f.BtGo, f.BtChemin, f.SpinEdit1, f.SpinEdit2, f.Button4, f.Button5, f.Button6});

    for (platform::SpinEdit* spin : {f.SpinEdit1, f.SpinEdit2}) {
        EXPECT_EQ(spin->MinValue(), 8);
        EXPECT_EQ(spin->MaxValue(), 100);
        EXPECT_EQ(spin->Increment(), 2);
    }
    EXPECT_EQ(f.Label2->text(), "Лабиринт");
    EXPECT_EQ(f.Label3->text(), "Tolvane");
    EXPECT_EQ(f.Label6->text(), "width");
    EXPECT_EQ(f.Label5->text(), "height");
    EXPECT_FALSE(f.MazeReady);
    EXPECT_TRUE(f.SolveNext);
    EXPECT_EQ(f.CellSize, 10);
    EXPECT_EQ(f.MazeOffset, 5);
    EXPECT_EQ(f.MazeFileName, "mazeloom.txt");
}

TEST_F(Depth1Test, SolveRightAfterStartDoesNothing) {
    const QImage before = Picture();
    Click(form->BtChemin);
    EXPECT_EQ(form->BtChemin->text(), "SOLVE");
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

    Click(form->BtChemin);
    EXPECT_EQ(form->BtChemin->text(), "SHOW");
    EXPECT_FALSE(form->SolveNext);
    // Cell (0, 0) at 16 pixels: the marker fills (12, 12)-(17, 17).
    EXPECT_EQ(Pixel(14, 14), kBlack);
    for (const core::CellPos& cell : path)
        EXPECT_EQ(Marker(cell.x, cell.y), kBlack) << cell.x << "," << cell.y;

    Click(form->BtChemin);
    EXPECT_EQ(form->BtChemin->text(), "SOLVE");
    EXPECT_TRUE(form->SolveNext);
    EXPECT_EQ(Pixel(14, 14), Face());
    EXPECT_EQ(Picture(), maze);  // every marker painted over, no wall touched

    Click(form->BtChemin);
    EXPECT_EQ(form->BtChemin->text(), "SHOW");
    EXPECT_EQ(Marker(7, 7), kBlack);
}

TEST_F(Depth1Test, ANewBuildResetsTheToggle) {
    Build(8, 8);
    Click(form->BtChemin);
    ASSERT_EQ(form->BtChemin->text(), "SHOW");
    const core::Maze first = form->State->MazeGrid;
    Click(form->BtGo);
    EXPECT_EQ(form->BtChemin->text(), "SOLVE");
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

    Click(form->BtChemin);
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
    Click(form->Button4);
    ASSERT_TRUE(shown.empty());
    ASSERT_TRUE(form->MazeReady);
    EXPECT_EQ(form->SpinEdit1->text(), "9");
    EXPECT_EQ(form->CellSize, 16);

    Click(form->BtChemin);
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
    Type(form->SpinEdit1, "150");
    Type(form->SpinEdit2, "abc");
    Click(form->BtGo);
    EXPECT_EQ(form->State->MazeWidth, 100);
    EXPECT_EQ(form->State->MazeHeight, 8);
    EXPECT_EQ(form->SpinEdit1->text(), "100");
    EXPECT_EQ(form->SpinEdit2->text(), "8");
    EXPECT_TRUE(testing_support::IsPerfectMaze(form->State->MazeGrid, 100, 8));

    // A click that does not take the focus from the field reads it in range too.
    Type(form->SpinEdit1, "999");
    ASSERT_TRUE(form->SpinEdit1->hasFocus());
    form->BtGo->click();
    EXPECT_EQ(form->State->MazeWidth, 100);
    EXPECT_EQ(form->SpinEdit1->text(), "100");
}

TEST_F(Depth1Test, SaveStoresTheHeldMazeAndLoadGivesItBack) {
    Click(form->Button5);
    EXPECT_FALSE(core::FileExists(core::kMazeFileName));  // nothing held yet

    Build(12, 10);
    Click(form->Button5);
    const std::string saved = ReadFile();
    EXPECT_EQ(saved, core::FormatMazeText(form->State->MazeGrid, 12, 10));
    const core::ReadResult read = core::ReadMazeFile(core::kMazeFileName);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(testing_support::IsPerfectMaze(read.maze));

    // A larger maze with its path shown, then LOAD: the picture is cleared and
    // shows the loaded maze alone, and the toggle starts again.
    Build(100, 100);
    Click(form->BtChemin);
    ASSERT_EQ(form->BtChemin->text(), "SHOW");
    Click(form->Button4);
    EXPECT_EQ(form->State->MazeWidth, 12);
    EXPECT_EQ(form->State->MazeHeight, 10);
    EXPECT_EQ(form->SpinEdit1->text(), "12");
    EXPECT_EQ(form->SpinEdit2->text(), "10");
    EXPECT_EQ(form->State->MazeGrid, read.maze);
    EXPECT_EQ(form->BtChemin->text(), "SOLVE");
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
    Click(form->Button5);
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
    Click(form->Button4);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Picture(), empty);
    EXPECT_FALSE(form->MazeReady);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(core::kMazeFileName);
        if (!c.file.empty()) WriteFile(c.file);
        Build(10, 12);
        const QImage maze = Picture();
        Click(form->BtChemin);
        ASSERT_EQ(form->BtChemin->text(), "SHOW");
        const QImage solved = Picture();
        const core::Maze held = form->State->MazeGrid;
        shown.clear();

        Click(form->Button4);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, c.kind);
        if (c.kind == platform::MessageKind::Message) {
            EXPECT_EQ(shown[0].caption, "Лабиринт");
            EXPECT_EQ(shown[0].text, c.text);
        } else {
            EXPECT_TRUE(shown[0].text.contains("mazeloom.txt")) << shown[0].text.toStdString();
        }
        EXPECT_EQ(Picture(), solved);
        EXPECT_EQ(form->BtChemin->text(), "SHOW");
        EXPECT_FALSE(form->SolveNext);
        EXPECT_TRUE(form->MazeReady);
        EXPECT_EQ(form->State->MazeGrid, held);
        EXPECT_EQ(form->State->MazeWidth, 10);
        EXPECT_EQ(form->State->MazeHeight, 12);
        EXPECT_EQ(form->SpinEdit1->text(), "10");
        EXPECT_EQ(form->CellSize, 16);

        // The next press erases the path it drew, on the maze it was drawn on.
        Click(form->BtChemin);
        EXPECT_EQ(form->BtChemin->text(), "SOLVE");
        EXPECT_EQ(Picture(), maze);
    }
    // A missing file is told plainly.
    std::remove(core::kMazeFileName);
    shown.clear();
    Click(form->Button4);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Не удалось открыть файл лабиринта «mazeloom.txt»: такого файла нет.");
}

TEST_F(Depth1Test, LoadOfAHostileFileSaysWhyAndKeepsTheHeldMaze) {
    Build(10, 12);
    const core::Maze held = form->State->MazeGrid;
    ExpectHostileLoadsRefused(form->Button4, [&] {
        EXPECT_EQ(form->State->MazeGrid, held);
        EXPECT_EQ(form->State->MazeWidth, 10);
        EXPECT_EQ(form->State->MazeHeight, 12);
        EXPECT_TRUE(form->MazeReady);
    });
}

TEST_F(Depth1Test, ASaveThatCannotWriteSaysSoAndKeepsTheOldFile) {
    Build(8, 8);
    Click(form->Button5);
    const std::string old = ReadFile();
    form->MazeFileName = "no-such-folder/mazeloom.txt";
    Build(10, 10);
    Click(form->Button5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(shown[0].text.contains("no-such-folder")) << shown[0].text.toStdString();
    EXPECT_EQ(ReadFile(), old);
}

TEST_F(Depth1Test, ExitEndsTheProgram) {
    Click(form->Button6);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(platform::EndRequested());
}

TEST_F(Depth1Test, ReturnEnterAndSpacePressTheFocusedButton) {
    ExpectKeysPressFocusedButton(form->Button6);
}
