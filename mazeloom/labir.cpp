/*
 * Builds the workbench window from the control table and carries out its commands: building by
 * Prim or Kruskal, two solves, redraw, load, save and exit. Mazes are drawn through
 * core::DrawMaze, which is handed both the hidden BackScreen and the visible Screen canvases; path
 * markers go onto Screen alone. A build goes from RunBuild to the generator, which calls BuildStep
 * after each opened wall. BuildStep lets messages through, so building_ is raised around the
 * generator. MazeWidth and MazeHeight are the working size from the spin fields; HeldWidth and
 * HeldHeight are the size of the maze in MazeGrid.
 */
#include "labir.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <thread>

#include "Application.h"
#include "Dialogs.h"
#include "GridView.h"
#include "ImageView.h"
#include "KruskalGenerator.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "PictureCommands.h"
#include "PrimGenerator.h"
#include "SaveFailures.h"
#include "SpinEdit.h"
#include "WaveTracing.h"
#include "WindowKit.h"
#include "WorkbenchMarkers.h"

namespace mazeloom {

namespace {

// Side of both square pictures in pixels; FormCreate fills exactly this square on each.
constexpr int kPictureSide = 817;
// Largest width and height in cells still drawn step by step: a 50 x 50 build grows on screen,
// while a 51 x 20 one appears only when done.
constexpr int kShownGrowingUpTo = 50;
constexpr platform::FontSpec kButtonFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kBigFont{"MS Sans Serif", 19, true};
constexpr platform::FontSpec kTextFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kSpinFont{"MS Sans Serif", 16};
constexpr platform::SpinRange kSizeRange{10, 100, 1};

using platform::ButtonRow;
using platform::Colour;
using platform::LabelRow;
using platform::PictureRow;
using platform::SpinRow;

// The window's controls, in the order they are declared and stacked. While a
// build runs every command but EXIT is ignored; Solve, Solve2, Show and SAVE
// need a maze.
constexpr platform::Control<TForm1> kControls[] = {
    PictureRow(&TForm1::BackScreen, {0, 0, kPictureSide, kPictureSide},
               platform::Visibility::Hidden),
    PictureRow(&TForm1::Screen, {0, 0, kPictureSide, kPictureSide}),
    LabelRow(&TForm1::Label1, {834, 10, 96, 24}, QT_TRANSLATE_NOOP("mazeloom::TForm1", "Лабиринт"),
             kBigFont, Colour::Navy),
    LabelRow(&TForm1::Label2, {835, 38, 93, 24}, "Tolvane 1.0", kBigFont, Colour::Navy),
    LabelRow(&TForm1::Label3, {16, 824, 370, 20},
             QT_TRANSLATE_NOOP("mazeloom::TForm1", "Мастерская лабиринтов Mazeloom"), kTextFont,
             Colour::Teal),
    ButtonRow(&TForm1::Button1, {832, 88, 97, 33}, "=Prim=", kButtonFont, Colour::Black,
              {.run = &TForm1::Button1Click, .tab = 0, .escEndsProgram = true}),
    ButtonRow(&TForm1::Button2, {832, 136, 97, 33}, "=Kruskal=", kButtonFont, Colour::Black,
              {.run = &TForm1::Button2Click, .tab = 1}),
    ButtonRow(&TForm1::Button3, {832, 184, 97, 33}, "Solve", kButtonFont, Colour::Black,
              {.run = &TForm1::Button3Click, .tab = 2, .needsMaze = true, .escEndsProgram = true}),
    LabelRow(&TForm1::Label4, {855, 339, 43, 20}, "width", kTextFont),
    LabelRow(&TForm1::Label5, {852, 412, 51, 20}, "height", kTextFont),
    ButtonRow(&TForm1::Button4, {832, 497, 97, 33}, "LOAD", kButtonFont, Colour::Black,
              {.run = &TForm1::Button4Click, .tab = 5}),
    ButtonRow(&TForm1::Button5, {832, 548, 97, 33}, "SAVE", kButtonFont, Colour::Black,
              {.run = &TForm1::Button5Click, .tab = 6, .needsMaze = true}),
    ButtonRow(&TForm1::Button6, {832, 607, 97, 33}, "EXIT", kButtonFont, Colour::Black,
              {.run = &TForm1::Button6Click, .tab = 7, .runsDuringBuild = true}),
    SpinRow(&TForm1::SpinEdit1, {848, 368, 65, 30}, "50", kSpinFont, Colour::WindowText, kSizeRange,
            {.run = &TForm1::SpinEdit1Exit, .tab = 8}),
    SpinRow(&TForm1::SpinEdit2, {848, 441, 65, 30}, "50", kSpinFont, Colour::WindowText, kSizeRange,
            {.run = &TForm1::SpinEdit2Exit, .tab = 9}),
    ButtonRow(&TForm1::Button7, {832, 232, 97, 33}, "Solve2", kButtonFont, Colour::Black,
              {.run = &TForm1::Button7Click, .tab = 3, .needsMaze = true, .escEndsProgram = true}),
    ButtonRow(&TForm1::Button8, {832, 280, 97, 33}, "Show", kButtonFont, Colour::Black,
              {.run = &TForm1::Button8Click, .tab = 4, .needsMaze = true, .escEndsProgram = true}),
};

}  // namespace

TForm1::TForm1(std::optional<std::uint32_t> fixedSeed, QWidget* parent)
    : QWidget(parent), random_(fixedSeed) {
    platform::SetUpWindow(this, tr("Построение лабиринтов"), "mazeloom", {"MS Sans Serif", 11});
    // The client area inside an outer frame of 960 x 885 at (158, 25).
    move(158, 25);
    resize(944, 846);
    // The table's flags are checked through these two callbacks. Buttons marked needsMaze ask
    // holdsMaze, and every button not marked runsDuringBuild is ignored while building answers
    // true.
    platform::BuildControls<TForm1>(*this, kControls,
                                    {.holdsMaze = [this] { return MazeReady; },
                                     .building = [this] { return CommandsBlocked(); }});
    // BuildControls fills the Screen and BackScreen pointers from the table, so FormCreate can
    // only run after it.
    FormCreate();
    // The picture commands get the held size, not the working one, and get nothing while commands
    // are blocked or no maze is held.
    platform::AddPictureCommands(this, Screen, "mazeloom", [this] {
        return CommandsBlocked() || !MazeReady
                   ? std::nullopt
                   : std::optional(platform::MazeSize{HeldWidth, HeldHeight});
    });
}

void TForm1::FormCreate() {
    platform::QtCanvas& screen = Screen->Canvas();
    platform::QtCanvas& back = BackScreen->Canvas();
    screen.SetPenColor(Colour::Black);
    screen.SetBrushColor(Colour::Black);
    back.SetPenColor(Colour::BtnFace);
    back.SetBrushColor(Colour::BtnFace);
    const platform::Rect whole{0, 0, kPictureSide, kPictureSide};
    back.FillRect(whole);
    // Screen is first filled black by its own brush, then the copy from BackScreen covers the
    // whole square. It ends up showing the face colour while keeping its black pen and brush.
    screen.FillRect(whole);
    screen.CopyRect(whole, back, whole);
}

void TForm1::DrawMaze(const core::Maze& grid) {
    core::DrawMaze(BackScreen->Canvas(), Screen->Canvas(), MazeReady, grid, CellSize, MazeOffset);
}

bool TForm1::CommandsBlocked() const {
    // The event loop can still hand out a click or two after the end was
    // requested (the rest of the round it is in); none of them may touch the
    // maze, least of all one a build left half-done.
    return building_ || platform::EndRequested();
}

// Uses MazeWidth and MazeHeight, which RunBuild has just set to W and H; with a maze already held,
// a 30 x 40 build is shown growing and a 60 x 40 one is not.
void TForm1::BeginGrowth(int W, int H) {
    // Before any maze is held DrawMaze draws nothing, so such a build is shown
    // only when done.
    shownGrowing_ = MazeReady && MazeWidth <= kShownGrowingUpTo && MazeHeight <= kShownGrowingUpTo;
    // Reset so that the next BuildStep counts 1 and redraws the whole grid once.
    stepsDone_ = 0;
    // Dropped first, so a build that is not paced never reuses the previous build's pacer.
    pacer_.reset();
    if (shownGrowing_ && growth_ == Growth::Paced) {
        const QScreen* shownOn = screen();
        // W x H - 1 is the number of walls a tree over W x H cells opens, 399 for 20 x 20; without
        // a screen a refresh rate of 0 is passed.
        pacer_.emplace(W * H - 1, mazeloom::kGrowthDuration,
                       mazeloom::FrameInterval(shownOn ? shownOn->refreshRate() : 0.0),
                       mazeloom::PaceClock::now());
    }
}

bool TForm1::BuildStep(const mazeloom::WallEntry& opened) {
    ++stepsDone_;
    // The first step replaces the picture held before; every later one opens
    // one wall, which changes only the pixels of that wall.
    if (shownGrowing_) {
        if (stepsDone_ == 1 || growth_ == Growth::EveryStepFullRedraw)
            DrawMaze(MazeGrid);
        else
            core::DrawMazeRegion(
                BackScreen->Canvas(), Screen->Canvas(), MazeReady, MazeGrid, CellSize, MazeOffset,
                core::SideBox(opened.X, opened.Y, opened.DX, opened.DY, CellSize, MazeOffset));
    }
    // Only a paced build (one shown growing) has a pacer.
    if (pacer_) {
        // The pacer answers how long to hold after this step and whether this step shows a frame.
        // Sleeping blocks all messages, so clicks and paints get through only on frame steps,
        // until waitUntil.
        const mazeloom::StepPlan plan = pacer_->AfterStep(stepsDone_, mazeloom::PaceClock::now());
        std::this_thread::sleep_until(plan.holdUntil);
        if (plan.showFrame) platform::ProcessMessagesUntil(plan.waitUntil);
    } else {
        // Without a pacer (not shown growing, or either EveryStep mode) messages pass after every
        // step with no waiting.
        platform::ProcessMessages();
    }
    // EXIT, Esc or closing the window during the message pass raises the end request, and the
    // generator stops on this false.
    return !platform::EndRequested();
}

void TForm1::PrimGenerateMaze(int W, int H, core::Maze& Result) {
    BeginGrowth(W, H);
    // The generator fills MazeGrid in place so each BuildStep can draw the half-built grid; Result
    // only gets a copy after it returns.
    mazeloom::PrimGenerateMaze(MazeGrid, W, H, random_, [this](const mazeloom::WallEntry& opened) {
        return BuildStep(opened);
    });
    Result = MazeGrid;
}

void TForm1::KruskalGenerateMaze(int W, int H, core::Maze& Result) {
    BeginGrowth(W, H);
    mazeloom::KruskalGenerateMaze(
        MazeGrid, W, H, random_,
        [this](const mazeloom::WallEntry& opened) { return BuildStep(opened); });
    Result = MazeGrid;
}

void TForm1::RunBuild(void (TForm1::*generate)(int, int, core::Maze&)) {
    const platform::MazeSize size = platform::ReadSizes(SpinEdit1, SpinEdit2);
    MazeWidth = size.width;
    MazeHeight = size.height;
    // The cell size is set before the build because BuildStep draws with it.
    CellSize = core::CellSizeFor(MazeWidth, MazeHeight);
    core::Maze scratch;
    // The build lets messages through after every step; while it runs, no
    // other command may replace MazeGrid under it.
    building_ = true;
    (this->*generate)(MazeWidth, MazeHeight, scratch);
    building_ = false;
    if (platform::EndRequested()) return;  // the program is ending; leave everything as it is
    // Only a finished build marks a maze as held and updates the held size.
    MazeReady = true;
    HeldWidth = MazeWidth;
    HeldHeight = MazeHeight;
    DrawMaze(MazeGrid);
}

bool TForm1::LoadMaze(core::Maze& grid, const std::string& fileName) {
    core::ReadResult result = core::ReadMazeFile(fileName);
    platform::ShowReadFailure(result, fileName, platform::MissingFile::Notice);
    // A size refusal goes on as if read: the held maze is redrawn at the working size.
    if (result.IsRefusal()) return true;
    if (!result.Ok()) return false;
    // The maze and sizes are taken only on a full read, so a failed or refused read leaves
    // MazeGrid and both sizes untouched.
    grid = std::move(result.maze);
    // A 30 x 25 file sets MazeWidth and HeldWidth to 30 and both heights to 25.
    MazeWidth = HeldWidth = result.width;
    MazeHeight = HeldHeight = result.height;
    MazeReady = true;
    return true;
}

bool TForm1::SaveMaze(const core::Maze& grid, const std::string& fileName) {
    // The size written is the grid's own, not the working or held fields.
    const core::WriteResult result =
        core::WriteMazeFile(fileName, grid, grid.Width(), grid.Height());
    if (!result.ok) platform::ShowSaveFailure(result.failure, fileName);
    return result.ok;
}

void TForm1::RecursiveSolve(const core::Maze& grid, int xs, int ys, int xg, int yg) {
    mazeloom::MarkPath(Screen->Canvas(), core::SearchPath(grid, {xs, ys}, {xg, yg}), CellSize,
                       MazeOffset);
}

void TForm1::WaveTracingSolve(const core::Maze& Grid, int X1, int Y1, int X2, int Y2) {
    mazeloom::MarkWavePath(Screen->Canvas(), mazeloom::WaveTracePath(Grid, {X1, Y1}, {X2, Y2}),
                           CellSize);
}

void TForm1::IsConnected3(const core::Maze& grid, int xs, int ys, int xg, int yg) {
    core::IsConnected3(grid, xs, ys, xg, yg, Connected);
}

void TForm1::Button1Click() {
    RunBuild(&TForm1::PrimGenerateMaze);
}

void TForm1::Button2Click() {
    RunBuild(&TForm1::KruskalGenerateMaze);
}

void TForm1::Button3Click() {
    // Solving works on the held maze, so the working size and both spin fields are reset to it.
    // With a held 30 x 20 maze the path runs from (0, 0) to (29, 19). No redraw comes first, so
    // markers already on Screen stay.
    MazeWidth = HeldWidth;
    MazeHeight = HeldHeight;
    SpinEdit1->SetValue(MazeWidth);
    SpinEdit2->SetValue(MazeHeight);
    RecursiveSolve(MazeGrid, 0, 0, MazeWidth - 1, MazeHeight - 1);
}

void TForm1::Button7Click() {
    // The maze is redrawn first, clearing earlier markers. With a held 30 x 20 maze the path runs
    // from (0, 19) to (29, 0).
    DrawMaze(MazeGrid);
    MazeWidth = HeldWidth;
    MazeHeight = HeldHeight;
    SpinEdit1->SetValue(MazeWidth);
    SpinEdit2->SetValue(MazeHeight);
    RecursiveSolve(MazeGrid, 0, MazeHeight - 1, MazeWidth - 1, 0);
}

void TForm1::Button8Click() {
    DrawMaze(MazeGrid);
}

void TForm1::Button4Click() {
    if (!LoadMaze(MazeGrid, MazeFileName)) return;
    // After a full read the working size is the file's, so the cell size fits the loaded maze.
    // After a refusal the cell size follows the working size as it stands.
    CellSize = core::CellSizeFor(MazeWidth, MazeHeight);
    DrawMaze(MazeGrid);
    SpinEdit1->SetValue(MazeWidth);
    SpinEdit2->SetValue(MazeHeight);
}

void TForm1::Button5Click() {
    if (!SaveMaze(MazeGrid, MazeFileName)) return;
    // Only a successful save redraws the maze, which also clears path markers from Screen.
    DrawMaze(MazeGrid);
}

void TForm1::Button6Click() {
    platform::EndProgram();
}

void TForm1::SpinEdit1Exit() {
    // Only the working width changes; the held maze, its size and CellSize wait for the next build
    // or load.
    MazeWidth = platform::ReadSize(SpinEdit1);
}

void TForm1::SpinEdit2Exit() {
    MazeHeight = platform::ReadSize(SpinEdit2);
}

void TForm1::Button1KeyPress(char& Key) {
    platform::EndOnEscape(Key);
}

void TForm1::Button3KeyPress(char& Key) {
    platform::EndOnEscape(Key);
}

void TForm1::Button7KeyPress(char& Key) {
    platform::EndOnEscape(Key);
}

void TForm1::Button8KeyPress(char& Key) {
    platform::EndOnEscape(Key);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing during a build ends the program: the build stops at its next
    // step and the window stays alive until the event loop has left.
    if (building_) platform::EndProgram();
    // Outside a build the close is simply accepted; during one, the end request above stops the
    // build first.
    event->accept();
}

}  // namespace mazeloom
