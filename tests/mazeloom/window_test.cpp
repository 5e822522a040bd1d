// The workbench window driven through its buttons, keys and spin edits:
// captions, state, message boxes, the file, and the pixels of the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

#include "Application.h"
#include "Braid.h"
#include "Dialogs.h"
#include "GridView.h"
#include "ImageView.h"
#include "KruskalGenerator.h"
#include "MaskedMazes.h"
#include "MazeChecks.h"
#include "MazeFile.h"
#include "MazeloomRoles.h"
#include "PathSearch.h"
#include "PrimGenerator.h"
#include "SpinEdit.h"
#include "WaveTracing.h"
#include "WindowTest.h"

using mazeloom::TForm1;

using core::CellPos;
using testing_support::Role;

namespace {

constexpr std::uint32_t kSeed = 20240;

using testing_support::ReadFileText;
using testing_support::WriteFileText;

using platform::Colour;
using testing_support::Esc;
constexpr platform::FontSpec kBold16{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kBold19{"MS Sans Serif", 19, true};
constexpr platform::FontSpec kPlain16{"MS Sans Serif", 16};

// The window's controls as they are laid out, with their tab stops and the
// buttons on which Esc ends the program; every other test names them by role.
constexpr testing_support::LaidOut<TForm1> kLayout[] = {
    {&TForm1::BackScreen, {0, 0, 817, 817}},
    {&TForm1::Screen, {0, 0, 817, 817}},
    {&TForm1::Label1, {834, 10, 96, 24}, "Лабиринт", kBold19, Colour::Navy},
    {&TForm1::Label2, {835, 38, 93, 24}, "Tolvane 1.0", kBold19, Colour::Navy},
    {&TForm1::Label3, {16, 824, 370, 20}, nullptr, kBold16, Colour::Teal},
    {&TForm1::Label4, {855, 339, 43, 20}, "width", kBold16},
    {&TForm1::Label5, {852, 412, 51, 20}, "height", kBold16},
    {&TForm1::Button1, {832, 88, 97, 33}, "=Prim=", kBold16, Colour::Black, 0, Esc::Ends},
    {&TForm1::Button2, {832, 136, 97, 33}, "=Kruskal=", kBold16, Colour::Black, 1},
    {&TForm1::Button3, {832, 184, 97, 33}, "Solve", kBold16, Colour::Black, 2, Esc::Ends},
    {&TForm1::Button7, {832, 232, 97, 33}, "Solve2", kBold16, Colour::Black, 3, Esc::Ends},
    {&TForm1::Button8, {832, 280, 97, 33}, "Show", kBold16, Colour::Black, 4, Esc::Ends},
    {&TForm1::Button4, {832, 497, 97, 33}, "LOAD", kBold16, Colour::Black, 5},
    {&TForm1::Button5, {832, 548, 97, 33}, "SAVE", kBold16, Colour::Black, 6},
    {&TForm1::Button6, {832, 607, 97, 33}, "EXIT", kBold16, Colour::Black, 7},
    {&TForm1::SpinEdit1, {848, 368, 65, 30}, "50", kPlain16, Colour::WindowText, 8},
    {&TForm1::SpinEdit2, {848, 441, 65, 30}, "50", kPlain16, Colour::WindowText, 9},
};

// Runs `action` from inside the next message pass, that is, from inside the
// first step of a build started right after this call.
void DuringNextMessagePass(QObject* context, std::function<void()> action) {
    QTimer::singleShot(0, context, std::move(action));
}

// Looks at the window every time its picture is painted during a build shown
// growing: the step the build is at (the walls open so far), whether the
// hidden picture then is what drawing the whole grid gives and the screen
// shows the same, and how much of the picture was painted.
class GrowthWatcher : public QObject {
  public:
    explicit GrowthWatcher(TForm1& form) : form_(form) {
        whole_.SetBrushColor(platform::Colour::BtnFace);
        form.Screen->installEventFilter(this);
    }
    ~GrowthWatcher() override { form_.Screen->removeEventFilter(this); }

    std::set<int> stepsSeen;
    int firstWrongStep = 0;  // the first step whose picture was not whole, if any
    QSize largestPainted;    // the largest box painted after the first step

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !form_.Building()) return false;
        const int W = form_.MazeWidth, H = form_.MazeHeight;
        const int step = testing_support::OpenInnerWalls(form_.MazeGrid, W, H);
        stepsSeen.insert(step);
        if (step > 1)
            largestPainted =
                largestPainted.expandedTo(static_cast<QPaintEvent*>(event)->rect().size());
        core::DrawMaze(whole_, scratch_, true, form_.MazeGrid, form_.CellSize, form_.MazeOffset);
        const QImage& hidden = form_.BackScreen->Canvas().Image();
        if (firstWrongStep == 0 &&
            (hidden != whole_.Image() || form_.Screen->Canvas().Image() != hidden))
            firstWrongStep = step;
        return QObject::eventFilter(watched, event);
    }

  private:
    TForm1& form_;
    platform::QtCanvas whole_{817, 817}, scratch_{817, 817};  // a full DrawMaze on a fresh pair
};

class WorkbenchWindow : public testing_support::WindowTest<TForm1> {
  protected:
    WorkbenchWindow() : WindowTest(kSeed) {}

    // A build shown growing draws every step at full speed, with a message pass
    // after each, so the tests need not wait for it.
    void Prepare(TForm1& window) override { window.SetGrowth(TForm1::Growth::EveryStep); }

    QImage Picture() const { return form->Screen->Canvas().Image().copy(); }
    QRgb PixelAt(int x, int y) const { return form->Screen->Canvas().Pixel(x, y); }
    static QRgb Black() { return 0; }
    static QRgb Face() { return platform::ToQColor(platform::Colour::BtnFace).rgb() & 0xFFFFFFu; }

    // Whether the path dot of a cell is on the picture.
    bool Dot(CellPos cell) const {
        const int cx = core::CellCentre(cell.x, form->CellSize) + form->MazeOffset;
        const int cy = core::CellCentre(cell.y, form->CellSize) + form->MazeOffset;
        return PixelAt(cx, cy) == Black();
    }

    // Every cell of the held maze whose dot is on the picture, column by column.
    std::vector<CellPos> Dots() const {
        std::vector<CellPos> dots;
        for (int x = 0; x < form->HeldWidth; ++x)
            for (int y = 0; y < form->HeldHeight; ++y)
                if (Dot({x, y})) dots.push_back({x, y});
        return dots;
    }

    static std::vector<CellPos> SortedByColumn(std::vector<CellPos> cells) {
        std::sort(cells.begin(), cells.end(),
                  [](CellPos a, CellPos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }
};

TEST_F(WorkbenchWindow, IsLaidOutWithEveryCaptionWholeInItsTabOrder) {
    EXPECT_EQ(form->windowTitle(), "Построение лабиринтов");
    EXPECT_GE(form->width(), 930);
    EXPECT_GE(form->height(), 845);
    ExpectLaidOut(kLayout);
    // The picture fills the left of the window, its hidden buffer behind it.
    EXPECT_TRUE(form->BackScreen->isHidden());
    // Captions are drawn, in their colours.
    auto painted = [](QWidget* widget, QRgb colour) {
        const QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) == colour) return true;
        return false;
    };
    EXPECT_TRUE(painted(form->Label1, 0x000080u));
    EXPECT_TRUE(painted(form->Label3, 0x008080u));
    EXPECT_TRUE(painted(Button(Role::Build2), 0x000000u));
    for (Role size : {Role::Width, Role::Height}) {
        EXPECT_EQ(Field(size)->MinValue(), 10);
        EXPECT_EQ(Field(size)->MaxValue(), 100);
    }
}

TEST_F(WorkbenchWindow, RightAfterStartSolveSolve2ShowAndSaveChangeNothing) {
    const QImage before = Picture();
    EXPECT_EQ(PixelAt(400, 400), Face());
    for (Role role : {Role::Solve, Role::Solve2, Role::Show, Role::Save})
        Press(role);
    EXPECT_EQ(Picture(), before);
    EXPECT_FALSE(core::FileExists(core::kMazeFileName));
    EXPECT_EQ(Field(Role::Width)->Value(), 50);
    EXPECT_EQ(Field(Role::Height)->Value(), 50);
    EXPECT_FALSE(form->MazeReady);
    EXPECT_TRUE(shown.empty());
}

TEST_F(WorkbenchWindow, BuildsChooseTheCellSizeFromTheirSize) {
    struct Case {
        int w, h, cellSize;
    };
    for (const Case& c : {Case{50, 50, 16}, Case{51, 10, 11}, Case{70, 70, 11}, Case{71, 70, 8}}) {
        form = NewForm();
        Build(c.w, c.h);
        EXPECT_EQ(form->CellSize, c.cellSize) << c.w << " x " << c.h;
        EXPECT_EQ(form->HeldWidth, c.w);
        EXPECT_EQ(form->HeldHeight, c.h);
        EXPECT_TRUE(testing_support::IsPerfectMaze(form->MazeGrid, c.w, c.h));
        // The frame: bottom line from the left edge, right line up to the top edge.
        const int right = 10 + c.w * c.cellSize, bottom = 10 + c.h * c.cellSize;
        EXPECT_EQ(PixelAt(2, bottom), Black()) << c.w << " x " << c.h;
        EXPECT_EQ(PixelAt(right, 2), Black()) << c.w << " x " << c.h;
        EXPECT_EQ(PixelAt(2, bottom + 1), Face());
    }
}

TEST_F(WorkbenchWindow, SolveMarksTheHeldMazeAndPutsItsSizeBack) {
    Build(30, 20);
    Field(Role::Width)->SetValue(60);
    Field(Role::Height)->SetValue(60);
    Press(Role::Solve);
    EXPECT_EQ(Field(Role::Width)->Value(), 30);
    EXPECT_EQ(Field(Role::Height)->Value(), 20);
    EXPECT_EQ(form->MazeWidth, 30);
    const std::vector<CellPos> path = core::SearchPath(form->MazeGrid, {0, 0}, {29, 19});
    ASSERT_GE(path.size(), 49u);
    EXPECT_EQ(Dots(), SortedByColumn(path));
}

TEST_F(WorkbenchWindow, Solve2WipesSolvesMarkersAndShowAndSaveWipeAll) {
    Build(30, 20, Role::Build2);
    const QImage built = Picture();
    Press(Role::Solve);
    Press(Role::Solve2);
    EXPECT_EQ(Dots(), SortedByColumn(core::SearchPath(form->MazeGrid, {0, 19}, {29, 0})));
    Press(Role::Show);
    EXPECT_EQ(Picture(), built);
    Press(Role::Solve);
    ASSERT_FALSE(Dots().empty());
    Press(Role::Save);
    EXPECT_EQ(Picture(), built);
}

TEST_F(WorkbenchWindow, SaveWritesWhatTheGeneratorGivesForTheSameSeed) {
    // What the command-line tool writes for the same seed and size.
    using Generate =
        bool (*)(core::Maze&, int, int, core::RandomSource&, const mazeloom::StepHook&);
    const std::pair<Role, Generate> cases[] = {{Role::Build, mazeloom::PrimGenerateMaze},
                                               {Role::Build2, mazeloom::KruskalGenerateMaze}};
    for (const auto& [build, generate] : cases) {
        form = NewForm();
        Build(30, 20, build);
        Press(Role::Save);
        core::MersenneSource source(kSeed);
        core::Maze direct;
        generate(direct, 30, 20, source, {});
        EXPECT_EQ(ReadFileText(core::kMazeFileName), core::FormatMazeText(direct, 30, 20));
    }
}

TEST_F(WorkbenchWindow, LoadBringsBackWhatSaveStored) {
    Build(30, 20);
    const core::Maze saved = form->MazeGrid;
    Press(Role::Save);
    Build(80, 90, Role::Build2);
    Press(Role::Load);
    EXPECT_EQ(form->MazeGrid, saved);
    EXPECT_EQ(form->HeldWidth, 30);
    EXPECT_EQ(form->HeldHeight, 20);
    EXPECT_EQ(form->CellSize, 16);
    EXPECT_EQ(Field(Role::Width)->Value(), 30);
    EXPECT_EQ(Field(Role::Height)->Value(), 20);
    EXPECT_EQ(PixelAt(2, 10 + 20 * 16), Black());
    EXPECT_TRUE(shown.empty());
}

// The load itself, alike in the three windows, is tested with them.
TEST_F(WorkbenchWindow, SolveOnALoadedMaskedMazeFindsNoWayToAnOutsideCorner) {
    const core::Mask mask = testing_support::WindowSizedMask();
    const core::Maze maze = testing_support::SpanningTreeOn(mask);
    WriteFileText(core::kMazeFileName, core::FormatMazeText(maze, 12, 10, mask));
    Press(Role::Load);
    ASSERT_EQ(form->MazeGrid, maze);
    Press(Role::Solve);
    EXPECT_EQ(Dots().size(), core::SearchPath(maze, {0, 0}, {11, 9}).size());
    // Solve2 aims at the top-right corner, which lies outside: no path, no dots.
    Press(Role::Solve2);
    EXPECT_TRUE(Dots().empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(WorkbenchWindow, LoadWithoutTheFileSaysSoAndChangesNothing) {
    Build(12, 14);
    const core::Maze held = form->MazeGrid;
    Press(Role::Solve);
    const QImage before = Picture();
    Field(Role::Width)->SetValue(40);
    Press(Role::Load);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Message);
    EXPECT_EQ(shown[0].caption, "Лабиринт");
    EXPECT_EQ(shown[0].text, "Файла mazeloom.txt нет, не сделан SAVE.");
    EXPECT_EQ(Picture(), before);  // the markers stay too
    EXPECT_EQ(form->MazeGrid, held);
    EXPECT_EQ(Field(Role::Width)->Value(), 40);
}

TEST_F(WorkbenchWindow, LoadOfAnOversizedFileIsRefusedWithTheSizeNotice) {
    WriteFileText(core::kMazeFileName, "101  20\r\n1  1\r\n");
    const QImage before = Picture();
    Press(Role::Load);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Message);
    EXPECT_EQ(shown[0].caption, "Лабиринт");
    EXPECT_EQ(shown[0].text, "Ширина или высота больше > 100 !");
    EXPECT_EQ(Picture(), before);
    EXPECT_FALSE(form->MazeReady);
    EXPECT_EQ(Field(Role::Width)->Value(), 20);
    EXPECT_EQ(Field(Role::Height)->Value(), 20);
}

TEST_F(WorkbenchWindow, ARefusedLoadRedrawsTheHeldMazeAtTheSizeTheSpinEditsLeft) {
    Build(30, 20);
    const core::Maze held = form->MazeGrid;
    // Leaving each field takes its value, brought into range, as the working size.
    Type(Field(Role::Width), "60");
    Type(Field(Role::Height), "5");
    Button(Role::Build)->setFocus();
    EXPECT_EQ(form->MazeWidth, 60);
    EXPECT_EQ(form->MazeHeight, 10);

    WriteFileText(core::kMazeFileName, "20  101\r\n1  1\r\n");
    Press(Role::Load);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Ширина или высота больше > 100 !");
    EXPECT_EQ(form->MazeGrid, held);
    EXPECT_EQ(form->HeldWidth, 30);
    EXPECT_EQ(form->CellSize, 11);  // from 60 x 10
    EXPECT_EQ(PixelAt(2, 10 + 20 * 11), Black());
    EXPECT_EQ(PixelAt(2, 10 + 20 * 16), Face());
    EXPECT_EQ(Field(Role::Width)->Value(), 60);
    EXPECT_EQ(Field(Role::Height)->Value(), 10);
}

TEST_F(WorkbenchWindow, LoadOfABrokenFileKeepsTheHeldMaze) {
    Build(12, 12);
    const core::Maze held = form->MazeGrid;
    const QImage before = Picture();
    std::string text = "15  15\r\n";
    for (int i = 0; i < 15 * 15; ++i)
        text += i == 7 ? "1  x\r\n" : "1  1\r\n";
    WriteFileText(core::kMazeFileName, text);
    Press(Role::Load);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(
        shown[0].text,
        "Файл лабиринта «mazeloom.txt», строка 9: «x» — не целое число. Ничего не загружено.");
    EXPECT_EQ(form->MazeGrid, held);
    EXPECT_EQ(form->HeldWidth, 12);
    EXPECT_EQ(form->MazeWidth, 12);
    EXPECT_EQ(Picture(), before);
}

TEST_F(WorkbenchWindow, EscEndsTheProgramOnlyOnPrimSolveSolve2AndShow) {
    ExpectEscAsLaidOut(kLayout);
    // The traced key handlers are that rule under the buttons' names.
    for (auto handler : {&TForm1::Button1KeyPress, &TForm1::Button3KeyPress,
                         &TForm1::Button7KeyPress, &TForm1::Button8KeyPress}) {
        ended = 0;
        for (char key : {'a', platform::kEscapeKey})
            (form.get()->*handler)(key);
        EXPECT_EQ(ended, 1);
        platform::ResetEndRequest();
    }
}

TEST_F(WorkbenchWindow, ASmallBuildIsShownGrowingOnceAMazeIsHeld) {
    // Probe the picture from inside the first step of a build: the frame line
    // of the growing maze is there only when it is redrawn step by step.
    bool probed = false, lineThere = false;
    auto probeAt = [&](int bottom, bool endBuild) {
        probed = lineThere = false;
        DuringNextMessagePass(form.get(), [&, bottom, endBuild] {
            probed = form->Building();
            lineThere = PixelAt(2, bottom) == Black();
            if (endBuild) platform::EndProgram();  // enough seen; the test's end action
        });
    };
    // The first build finds no maze held: it is shown only when done.
    probeAt(10 + 10 * 16, false);
    Build(10, 10);
    EXPECT_TRUE(probed);
    EXPECT_FALSE(lineThere);
    EXPECT_EQ(PixelAt(2, 10 + 10 * 16), Black());

    struct Case {
        int w, h;
        bool shownGrowing;
    };
    for (const Case& c :
         {Case{20, 20, true}, Case{51, 20, false}, Case{50, 50, true}, Case{10, 51, false}}) {
        platform::ResetEndRequest();
        probeAt(10 + c.h * core::CellSizeFor(c.w, c.h), true);
        Build(c.w, c.h, Role::Build2);
        EXPECT_TRUE(probed);
        EXPECT_EQ(lineThere, c.shownGrowing) << c.w << " x " << c.h;
    }
    platform::ResetEndRequest();
}

TEST_F(WorkbenchWindow, EachStepOfABuildShownGrowingRedrawsOnlyItsWallYetKeepsThePictureWhole) {
    for (Role build : {Role::Build, Role::Build2}) {
        form = NewForm();
        Build(13, 11, build);  // a maze held at another scale: the next build grows
        QCoreApplication::processEvents();
        GrowthWatcher watcher(*form);
        Build(20, 20, build);

        std::set<int> everyStep;
        for (int step = 1; step < 20 * 20; ++step)
            everyStep.insert(step);
        EXPECT_EQ(watcher.stepsSeen, everyStep);
        EXPECT_EQ(watcher.firstWrongStep, 0);
        // Only the box of the opened wall is painted after the first step.
        EXPECT_LE(watcher.largestPainted.width(), 17);
        EXPECT_LE(watcher.largestPainted.height(), 17);
        EXPECT_TRUE(testing_support::IsPerfectMaze(form->MazeGrid, 20, 20));
    }
}

TEST_F(WorkbenchWindow, CommandsDuringABuildAreIgnored) {
    Build(12, 12);
    Press(Role::Save);
    const std::string file = ReadFileText(core::kMazeFileName);

    auto fresh = NewForm();
    form.swap(fresh);
    fresh.reset();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));  // the focus moves in it
    WriteFileText(core::kMazeFileName, file);
    bool probed = false;
    DuringNextMessagePass(form.get(), [&] {
        probed = form->Building();
        Field(Role::Width)->SetValue(20);
        Field(Role::Height)->SetValue(20);
        Field(Role::Width)->setFocus();  // leaving it does not take the width either
        Field(Role::Height)->setFocus();
        for (Role role : {Role::Build, Role::Build2, Role::Load, Role::Save, Role::Solve,
                          Role::Solve2, Role::Show})
            Press(role);
    });
    Build(10, 10, Role::Build2);

    EXPECT_TRUE(probed);
    EXPECT_FALSE(form->Building());
    core::MersenneSource source(kSeed);
    core::Maze direct;
    mazeloom::KruskalGenerateMaze(direct, 10, 10, source);
    EXPECT_EQ(form->MazeGrid, direct);
    EXPECT_EQ(form->HeldWidth, 10);
    EXPECT_EQ(form->MazeWidth, 10);
    EXPECT_EQ(Field(Role::Width)->Value(), 20);  // Solve did not put 10 back
    EXPECT_EQ(ReadFileText(core::kMazeFileName), file);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Dots().empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(WorkbenchWindow, ExitEscOrClosingDuringABuildEndCleanly) {
    const std::pair<const char*, std::function<void()>> enders[] = {
        {"EXIT", [&] { Press(Role::Exit); }},
        {"Esc", [&] { QTest::keyClick(Button(Role::Build), Qt::Key_Escape); }},
        {"close", [&] { form->close(); }},
    };
    for (const auto& [name, end] : enders) {
        ended = 0;
        platform::ResetEndRequest();
        form = NewForm();
        Build(10, 10);  // hold a maze, so the next build is shown growing
        DuringNextMessagePass(form.get(), end);
        Build(30, 30);

        EXPECT_EQ(ended, 1) << name;
        EXPECT_TRUE(platform::EndRequested()) << name;
        EXPECT_FALSE(form->Building()) << name;
        // Stopped right after the step in which it was told to end.
        EXPECT_EQ(testing_support::OpenInnerWalls(form->MazeGrid, 30, 30), 1) << name;
        EXPECT_EQ(form->HeldWidth, 10) << name;
        // What the event loop still hands out before it quits runs no command:
        // the half-built maze is neither stored, solved nor replaced.
        const QImage stopped = Picture();
        for (Role role :
             {Role::Save, Role::Solve, Role::Solve2, Role::Show, Role::Load, Role::Build})
            Press(role);
        EXPECT_FALSE(core::FileExists(core::kMazeFileName)) << name;
        EXPECT_EQ(Picture(), stopped) << name;
        EXPECT_EQ(testing_support::OpenInnerWalls(form->MazeGrid, 30, 30), 1) << name;
        EXPECT_TRUE(shown.empty()) << name;
    }
    EXPECT_FALSE(form->isVisible());  // the last one closed its window
    platform::ResetEndRequest();
}

TEST_F(WorkbenchWindow, WaveTracingSolveMarksAShortestPathAroundUnshiftedCentres) {
    Build(20, 20);
    std::vector<CellPos> path = mazeloom::WaveTracePath(form->MazeGrid, {0, 0}, {19, 19});
    ASSERT_FALSE(path.empty());
    form->WaveTracingSolve(form->MazeGrid, 0, 0, 19, 19);
    std::vector<CellPos> marked;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if (PixelAt(core::CellCentre(x, 16), core::CellCentre(y, 16)) == Black())
                marked.push_back({x, y});
    EXPECT_EQ(marked, SortedByColumn(path));

    form->Connected = 0;
    form->IsConnected3(form->MazeGrid, 0, 0, 19, 19);
    EXPECT_EQ(form->Connected, 1);
}

}  // namespace

TEST_F(WorkbenchWindow, LoadAndSolveTakeABraidedMazeWithLoops) {
    core::MersenneSource random(kSeed);
    core::Maze braided;
    mazeloom::PrimGenerateMaze(braided, 40, 30, random, {});
    analysis::Braid(braided, 40, 30, 0.5, random);
    ASSERT_GT(testing_support::OpenInnerWalls(braided, 40, 30), 40 * 30 - 1);  // it has loops
    WriteFileText(core::kMazeFileName, core::FormatMazeText(braided, 40, 30));
    Press(Role::Load);
    EXPECT_EQ(form->MazeGrid, braided);
    EXPECT_TRUE(shown.empty());
    Press(Role::Solve);
    const std::vector<CellPos> path = core::SearchPath(braided, {0, 0}, {39, 29});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Dots(), SortedByColumn(path));
}
