#include "labir.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <thread>

#include "Application.h"
#include "Dialogs.h"
#include "GridView.h"
#include "ImageView.h"
#include "KruskalGenerator.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "PrimGenerator.h"
#include "SaveFailures.h"
#include "SpinEdit.h"
#include "WaveTracing.h"
#include "WindowKit.h"
#include "WorkbenchMarkers.h"

namespace mazeloom {

namespace {

constexpr int kPictureSide = 817;
constexpr int kShownGrowingUpTo = 50;
constexpr platform::FontSpec kButtonFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kBigFont{"MS Sans Serif", 19, true};
constexpr platform::FontSpec kTextFont{"MS Sans Serif", 16, true};
constexpr platform::SpinRange kSizeRange{10, 100, 1};

}  // namespace

TForm1::TForm1(std::optional<std::uint32_t> fixedSeed, QWidget* parent)
    : QWidget(parent), random_(fixedSeed) {
    CreateControls();
    FormCreate();
}

void TForm1::CreateControls() {
    platform::SetUpWindow(this, "Построение лабиринтов", "mazeloom", {"MS Sans Serif", 11});
    // The client area inside an outer frame of 960 x 885 at (158, 25).
    move(158, 25);
    resize(944, 846);

    BackScreen = new platform::ImageView(kPictureSide, kPictureSide, this);
    BackScreen->move(0, 0);
    BackScreen->hide();
    Screen = new platform::ImageView(kPictureSide, kPictureSide, this);
    Screen->move(0, 0);

    using platform::Colour;
    using platform::MakeButton;
    using platform::MakeLabel;
    Label1 = MakeLabel(this, {{834, 10, 96, 24}, "Лабиринт", kBigFont, Colour::Navy});
    Label2 = MakeLabel(this, {{835, 38, 93, 24}, "Tolvane 1.0", kBigFont, Colour::Navy});
    Label3 = MakeLabel(
        this, {{16, 824, 370, 20}, "Мастерская лабиринтов Mazeloom", kTextFont, Colour::Teal});
    Button1 = MakeButton(this, {{832, 88, 97, 33}, "=Prim=", kButtonFont, Colour::Black});
    Button2 = MakeButton(this, {{832, 136, 97, 33}, "=Kruskal=", kButtonFont, Colour::Black});
    Button3 = MakeButton(this, {{832, 184, 97, 33}, "Solve", kButtonFont, Colour::Black});
    Label4 = MakeLabel(this, {{855, 339, 43, 20}, "width", kTextFont});
    Label5 = MakeLabel(this, {{852, 412, 51, 20}, "height", kTextFont});
    Button4 = MakeButton(this, {{832, 497, 97, 33}, "LOAD", kButtonFont, Colour::Black});
    Button5 = MakeButton(this, {{832, 548, 97, 33}, "SAVE", kButtonFont, Colour::Black});
    Button6 = MakeButton(this, {{832, 607, 97, 33}, "EXIT", kButtonFont, Colour::Black});
    SpinEdit1 =
        platform::MakeSpinEdit(this, {{848, 368, 65, 30}, "50", {"MS Sans Serif", 16}}, kSizeRange);
    SpinEdit2 =
        platform::MakeSpinEdit(this, {{848, 441, 65, 30}, "50", {"MS Sans Serif", 16}}, kSizeRange);
    Button7 = MakeButton(this, {{832, 232, 97, 33}, "Solve2", kButtonFont, Colour::Black});
    Button8 = MakeButton(this, {{832, 280, 97, 33}, "Show", kButtonFont, Colour::Black});

    platform::SetTabOrder({Button1, Button2, Button3, Button7, Button8, Button4, Button5, Button6,
                           SpinEdit1, SpinEdit2});

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(SpinEdit1, &platform::SpinEdit::Exited, this, &TForm1::SpinEdit1Exit);
    connect(SpinEdit2, &platform::SpinEdit::Exited, this, &TForm1::SpinEdit2Exit);
    for (QPushButton* button : {Button1, Button3, Button7, Button8})
        button->installEventFilter(this);
}

void TForm1::FormCreate() {
    using platform::Colour;
    platform::QtCanvas& screen = Screen->Canvas();
    platform::QtCanvas& back = BackScreen->Canvas();
    screen.SetPenColor(Colour::Black);
    screen.SetBrushColor(Colour::Black);
    back.SetPenColor(Colour::BtnFace);
    back.SetBrushColor(Colour::BtnFace);
    const platform::Rect whole{0, 0, kPictureSide, kPictureSide};
    back.FillRect(whole);
    screen.FillRect(whole);
    screen.CopyRect(whole, back, whole);

    CellSize = 8;
    MazeFileName = core::kMazeFileName;
    Connected = 0;
    MazeOffset = 10;
    MazeWidth = 20;
    MazeHeight = 20;
    MazeReady = false;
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

int TForm1::ReadSize(const platform::SpinEdit* edit) const {
    // The field brings its text into range when it loses the focus; a value
    // read without that (a key shortcut, a test) is brought into range here.
    return std::clamp(edit->Value(), edit->MinValue(), edit->MaxValue());
}

void TForm1::BeginGrowth(int W, int H) {
    // Before any maze is held DrawMaze draws nothing, so such a build is shown
    // only when done.
    shownGrowing_ = MazeReady && MazeWidth <= kShownGrowingUpTo && MazeHeight <= kShownGrowingUpTo;
    stepsDone_ = 0;
    pacer_.reset();
    if (shownGrowing_ && growth_ == Growth::Paced) {
        const QScreen* shownOn = screen();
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
        const mazeloom::StepPlan plan = pacer_->AfterStep(stepsDone_, mazeloom::PaceClock::now());
        std::this_thread::sleep_until(plan.holdUntil);
        if (plan.showFrame) platform::ProcessMessagesUntil(plan.waitUntil);
    } else {
        platform::ProcessMessages();
    }
    return !platform::EndRequested();
}

void TForm1::PrimGenerateMaze(int W, int H, core::Maze& Result) {
    BeginGrowth(W, H);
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
    MazeWidth = ReadSize(SpinEdit1);
    MazeHeight = ReadSize(SpinEdit2);
    CellSize = core::CellSizeFor(MazeWidth, MazeHeight);
    core::Maze scratch;
    // The build lets messages through after every step; while it runs, no
    // other command may replace MazeGrid under it.
    building_ = true;
    (this->*generate)(MazeWidth, MazeHeight, scratch);
    building_ = false;
    if (platform::EndRequested()) return;  // the program is ending; leave everything as it is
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
    grid = std::move(result.maze);
    MazeWidth = HeldWidth = result.width;
    MazeHeight = HeldHeight = result.height;
    MazeReady = true;
    return true;
}

bool TForm1::SaveMaze(const core::Maze& grid, const std::string& fileName) {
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
    if (CommandsBlocked()) return;
    RunBuild(&TForm1::PrimGenerateMaze);
}

void TForm1::Button2Click() {
    if (CommandsBlocked()) return;
    RunBuild(&TForm1::KruskalGenerateMaze);
}

void TForm1::Button3Click() {
    if (CommandsBlocked() || !MazeReady) return;
    MazeWidth = HeldWidth;
    MazeHeight = HeldHeight;
    SpinEdit1->SetValue(MazeWidth);
    SpinEdit2->SetValue(MazeHeight);
    RecursiveSolve(MazeGrid, 0, 0, MazeWidth - 1, MazeHeight - 1);
}

void TForm1::Button7Click() {
    if (CommandsBlocked() || !MazeReady) return;
    DrawMaze(MazeGrid);
    MazeWidth = HeldWidth;
    MazeHeight = HeldHeight;
    SpinEdit1->SetValue(MazeWidth);
    SpinEdit2->SetValue(MazeHeight);
    RecursiveSolve(MazeGrid, 0, MazeHeight - 1, MazeWidth - 1, 0);
}

void TForm1::Button8Click() {
    if (CommandsBlocked() || !MazeReady) return;
    DrawMaze(MazeGrid);
}

void TForm1::Button4Click() {
    if (CommandsBlocked()) return;
    if (!LoadMaze(MazeGrid, MazeFileName)) return;
    CellSize = core::CellSizeFor(MazeWidth, MazeHeight);
    DrawMaze(MazeGrid);
    SpinEdit1->SetValue(MazeWidth);
    SpinEdit2->SetValue(MazeHeight);
}

void TForm1::Button5Click() {
    if (CommandsBlocked() || !MazeReady) return;
    if (!SaveMaze(MazeGrid, MazeFileName)) return;
    DrawMaze(MazeGrid);
}

void TForm1::Button6Click() {
    platform::EndProgram();
}

void TForm1::SpinEdit1Exit() {
    if (CommandsBlocked()) return;
    MazeWidth = ReadSize(SpinEdit1);
}

void TForm1::SpinEdit2Exit() {
    if (CommandsBlocked()) return;
    MazeHeight = ReadSize(SpinEdit2);
}

namespace {
constexpr char kEscape = 27;
}

void TForm1::Button1KeyPress(char& Key) {
    if (Key == kEscape) platform::EndProgram();
}

void TForm1::Button3KeyPress(char& Key) {
    if (Key == kEscape) platform::EndProgram();
}

void TForm1::Button7KeyPress(char& Key) {
    if (Key == kEscape) platform::EndProgram();
}

void TForm1::Button8KeyPress(char& Key) {
    if (Key == kEscape) platform::EndProgram();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    char key = 0;
    if (keyEvent->key() == Qt::Key_Escape)
        key = kEscape;
    else if (keyEvent->text().size() == 1 && keyEvent->text()[0].unicode() < 128)
        key = static_cast<char>(keyEvent->text()[0].unicode());
    if (key != 0) {
        if (watched == Button1) Button1KeyPress(key);
        if (watched == Button3) Button3KeyPress(key);
        if (watched == Button7) Button7KeyPress(key);
        if (watched == Button8) Button8KeyPress(key);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing during a build ends the program: the build stops at its next
    // step and the window stays alive until the event loop has left.
    if (building_) platform::EndProgram();
    event->accept();
}

}  // namespace mazeloom
