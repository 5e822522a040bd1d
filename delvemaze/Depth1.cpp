/*
 * Builds, solves, loads and saves depth-first mazes in one fixed-size window. The constructor lays
 * out every control from kControls and then prepares the picture. It passes MazeReady as the
 * holdsMaze test for the rows marked needsMaze. State's grid and sizes are filled by a build
 * (BtGoClick) or a successful LOAD (Button4Click), and each of those sets MazeReady. The
 * SOLVE/SHOW button then marks or erases the corner-to-corner path on that grid, flipping
 * SolveNext on each press. SAVE writes State's grid and sizes to MazeFileName.
 */
#include "Depth1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "Application.h"
#include "DelveMarkers.h"
#include "DepthFirstBuild.h"
#include "Dialogs.h"
#include "GridView.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "PictureCommands.h"
#include "SaveFailures.h"
#include "WindowKit.h"

namespace delvemaze {

namespace {

using platform::Colour;

constexpr platform::FontSpec kButtonFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kBigFont{"MS Sans Serif", 19, true};
constexpr platform::FontSpec kTextFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kSpinFont{"MS Sans Serif", 16};
constexpr platform::SpinRange kSizeRange{delvemaze::kMinSide, delvemaze::kMaxSide, 2};
constexpr auto kCentred = platform::Alignment::CentredAtTop;

using platform::ButtonRow;
using platform::LabelRow;
using platform::PictureRow;
using platform::SpinRow;

// The window's controls, in the order they are stacked. A build lets no
// messages through, so no click can come during one.
constexpr platform::Control<TForm1> kControls[] = {
    PictureRow(&TForm1::Laby, {0, 0, 825, 820}),
    LabelRow(&TForm1::Label2, {838, 10, 96, 24}, QT_TRANSLATE_NOOP("delvemaze::TForm1", "Лабиринт"),
             kBigFont, Colour::Navy, kCentred),
    LabelRow(&TForm1::Label3, {857, 38, 59, 24}, "Tolvane", kBigFont, Colour::Navy, kCentred),
    LabelRow(&TForm1::Label4, {32, 821, 370, 20},
             QT_TRANSLATE_NOOP("delvemaze::TForm1", "Лабиринт обходом в глубину"), kTextFont,
             Colour::Teal),
    LabelRow(&TForm1::Label6, {863, 195, 43, 20}, "width", kTextFont, Colour::WindowText, kCentred),
    LabelRow(&TForm1::Label5, {860, 276, 51, 20}, "height", kTextFont, Colour::WindowText,
             kCentred),
    ButtonRow(&TForm1::BtGo, {834, 87, 97, 34}, "Depth-First", kButtonFont, Colour::WindowText,
              {.run = &TForm1::BtGoClick, .tab = 0}),
    ButtonRow(&TForm1::BtChemin, {836, 142, 95, 33}, "SOLVE", kButtonFont, Colour::WindowText,
              {.run = &TForm1::BtCheminClick, .tab = 1, .needsMaze = true}),
    SpinRow(&TForm1::SpinEdit1, {853, 225, 65, 30}, "50", kSpinFont, Colour::WindowText, kSizeRange,
            {.tab = 2}),
    SpinRow(&TForm1::SpinEdit2, {854, 305, 65, 30}, "50", kSpinFont, Colour::WindowText, kSizeRange,
            {.tab = 3}),
    ButtonRow(&TForm1::Button4, {834, 369, 97, 33}, "LOAD", kButtonFont, Colour::Black,
              {.run = &TForm1::Button4Click, .tab = 4}),
    ButtonRow(&TForm1::Button5, {834, 420, 97, 33}, "SAVE", kButtonFont, Colour::Black,
              {.run = &TForm1::Button5Click, .tab = 5, .needsMaze = true}),
    ButtonRow(&TForm1::Button6, {834, 471, 97, 33}, "EXIT", kButtonFont, Colour::Black,
              {.run = &TForm1::Button6Click, .tab = 6}),
};

}  // namespace

// Customising the hints gives a title bar, system menu, minimise and close buttons, and no
// maximise button.
TForm1::TForm1(std::optional<std::uint32_t> fixedSeed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      State(std::make_unique<delvemaze::DelveState>()),
      random_(fixedSeed) {
    platform::SetUpWindow(this, tr("Depth-First метод построения лабиринтов"), "delvemaze",
                          {"MS Sans Serif", 11});
    // The window holds the 825 x 820 picture, the label under it (down to y 841) and the control
    // column to its right (out to x 934).
    setFixedSize(953, 850);
    // Laby is null until this call fills it through the table's member pointer, so FormCreate and
    // AddPictureCommands, which both use Laby, must come after it.
    platform::BuildControls<TForm1>(*this, kControls, {.holdsMaze = [this] { return MazeReady; }});
    FormCreate();
    platform::AddPictureCommands(this, Laby, "delvemaze", [this] {
        // Until the first build or load, the picture commands get no size.
        return MazeReady ? std::optional(platform::MazeSize{State->MazeWidth, State->MazeHeight})
                         : std::nullopt;
    });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    random_.Randomize();
    // An empty picture shows the face colour.
    platform::QtCanvas& canvas = Laby->Canvas();
    canvas.SetBrushColor(Colour::BtnFace);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    // Whatever draws next starts with a white brush.
    canvas.SetBrushColor(Colour::White);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is centred only on its first show; later shows keep wherever the user moved it.
    if (centred_) return;
    centred_ = true;
    // With no screen the window stays where it is. frameGeometry includes the frame, so the whole
    // window is centred in the screen's available area.
    if (const QScreen* where = screen()) {
        QRect box = frameGeometry();
        box.moveCenter(where->availableGeometry().center());
        move(box.topLeft());
    }
}

void TForm1::BtGoClick() {
    const auto [width, height] = platform::ReadSizes(SpinEdit1, SpinEdit2);
    State->MazeWidth = width;
    State->MazeHeight = height;
    // Odd sizes only warn; the build carves them one cell smaller. Width 51 gives GridExtent 4 *
    // 25 = 100, with cells at odd x 1..99, so 50 cells.
    if (width % 2 != 0 || height % 2 != 0) platform::ShowOddSizeWarning();
    // A new maze has no path on it, so the toggle starts again at SOLVE and marks in black.
    BtChemin->setText("SOLVE");
    SolveNext = true;
    CellSize = core::CellSizeFor(width, height);
    DrawMode = 0;
    delvemaze::BuildMaze(*State, width, height, random_, Laby->Canvas());
    ShowMaze(State->MazeGrid);
    // This is set only after the maze is built and drawn.
    MazeReady = true;
}

void TForm1::BtCheminClick() {
    // The target is rounded down to an even size so that it lies in the carved part: 51 gives 50,
    // and the goal column is 49.
    SolveWidth = State->MazeWidth - State->MazeWidth % 2;
    SolveHeight = State->MazeHeight - State->MazeHeight % 2;
    // The first press draws the path in black. The next press draws the same path in the face
    // colour, which erases it.
    DrawMode = SolveNext ? 0 : 1;
    RecursiveSolve(State->MazeGrid, 0, 0, SolveWidth - 1, SolveHeight - 1);
    SolveNext = !SolveNext;
    BtChemin->setText(SolveNext ? "SOLVE" : "SHOW");
}

void TForm1::Button4Click() {
    // The whole file is read and checked before anything is changed: a file
    // that is not taken leaves the picture, the toggle and the maze as they were.
    const core::ReadResult result = core::ReadMazeFile(MazeFileName);
    if (!result.Ok()) {
        platform::ShowReadFailure(result, MazeFileName, platform::MissingFile::Error);
        return;
    }
    SolveNext = true;
    BtChemin->setText("SOLVE");
    platform::QtCanvas& canvas = Laby->Canvas();
    canvas.SetBrushColor(Colour::BtnFace);
    // The old maze and any path are painted over before the loaded one is drawn.
    canvas.Rectangle(0, 0, 2000, 2000);
    State->MazeWidth = result.width;
    State->MazeHeight = result.height;
    // The size fields show the loaded sizes, so the next build starts from them.
    SpinEdit1->SetValue(result.width);
    SpinEdit2->SetValue(result.height);
    CellSize = core::CellSizeFor(result.width, result.height);
    State->MazeGrid = result.maze;
    // The flag is set before drawing, so SOLVE and SAVE work on the loaded grid from here on.
    MazeReady = true;
    ShowMaze(State->MazeGrid);
}

void TForm1::Button5Click() {
    const core::WriteResult result =
        core::WriteMazeFile(MazeFileName, State->MazeGrid, State->MazeWidth, State->MazeHeight);
    // On failure only the message is shown; the held maze is unchanged.
    if (!result.ok) platform::ShowSaveFailure(result.failure, MazeFileName);
}

void TForm1::Button6Click() {
    platform::EndProgram();
}

void TForm1::ShowMaze(const core::Maze& grid) {
    // The cell size and offset are the ones set at the last build or load, so SearchPath and
    // MarkPath use the same geometry.
    core::ShowMaze(Laby->Canvas(), grid, State->MazeWidth, State->MazeHeight, CellSize, MazeOffset);
}

void TForm1::RecursiveSolve(const core::Maze& grid, int xs, int ys, int xg, int yg) {
    const auto path =
        core::SearchPath(grid, State->MazeWidth, State->MazeHeight, {xs, ys}, {xg, yg});
    delvemaze::MarkPath(Laby->Canvas(), path, CellSize, MazeOffset, DrawMode == 1);
}

}  // namespace delvemaze
