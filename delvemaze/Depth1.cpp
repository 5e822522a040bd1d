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
#include "ProgramIcon.h"

namespace {

using platform::Colour;
using platform::ToQColor;

// The form's font: the classic sans serif where it exists, else the nearest
// one with Cyrillic letters.
QFont FormFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A label at its place; a text wider than its box grows it about its middle,
// as an auto-sized label would with a wider font.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect box, const QFont& font,
                  const QColor& colour, bool centred) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetTextColour(label, QPalette::WindowText, colour);
    const int needed = label->sizeHint().width();
    if (needed > box.width()) {
        if (centred) box.moveLeft(box.left() - (needed - box.width() + 1) / 2);
        box.setWidth(needed);
    }
    label->setGeometry(box);
    if (centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, QRect box, const QColor& colour) {
    auto* button = new QPushButton(text, parent);
    button->setFont(FormFont(16, true));
    SetTextColour(button, QPalette::ButtonText, colour);
    button->setGeometry(box);
    return button;
}

platform::SpinEdit* MakeSpinEdit(QWidget* parent, QRect box) {
    auto* spin = new platform::SpinEdit(delvemaze::kMinSide, delvemaze::kMaxSide, 2, 50, parent);
    spin->setFont(FormFont(16, false));
    spin->setGeometry(box);
    return spin;
}

}  // namespace

TForm1::TForm1(std::optional<std::uint32_t> fixedSeed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      State(std::make_unique<delvemaze::DelveState>()),
      random_(fixedSeed) {
    CreateControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    setWindowTitle("Depth-First метод построения лабиринтов");
    setWindowIcon(platform::ProgramIcon("delvemaze"));
    setFixedSize(953, 850);
    setFont(FormFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(Colour::BtnFace));
    setPalette(palette);
    setAutoFillBackground(true);

    Laby = new platform::ImageView(825, 820, this);
    Laby->setGeometry(0, 0, 825, 820);

    const QColor navy = ToQColor(Colour::Navy), teal = ToQColor(Colour::Teal);
    const QColor text = ToQColor(Colour::WindowText), black = ToQColor(Colour::Black);
    Label2 = MakeLabel(this, "Лабиринт", {838, 10, 96, 24}, FormFont(19, true), navy, true);
    Label3 = MakeLabel(this, "Tolvane", {857, 38, 59, 24}, FormFont(19, true), navy, true);
    Label4 = MakeLabel(this, "Лабиринт обходом в глубину", {32, 821, 370, 20}, FormFont(16, true),
                       teal, false);
    Label6 = MakeLabel(this, "width", {863, 195, 43, 20}, FormFont(16, true), text, true);
    Label5 = MakeLabel(this, "height", {860, 276, 51, 20}, FormFont(16, true), text, true);

    BtGo = MakeButton(this, "Depth-First", {834, 87, 97, 34}, text);
    BtChemin = MakeButton(this, "SOLVE", {836, 142, 95, 33}, text);
    SpinEdit1 = MakeSpinEdit(this, {853, 225, 65, 30});
    SpinEdit2 = MakeSpinEdit(this, {854, 305, 65, 30});
    Button4 = MakeButton(this, "LOAD", {834, 369, 97, 33}, black);
    Button5 = MakeButton(this, "SAVE", {834, 420, 97, 33}, black);
    Button6 = MakeButton(this, "EXIT", {834, 471, 97, 33}, black);

    QWidget::setTabOrder(BtGo, BtChemin);
    QWidget::setTabOrder(BtChemin, SpinEdit1);
    QWidget::setTabOrder(SpinEdit1, SpinEdit2);
    QWidget::setTabOrder(SpinEdit2, Button4);
    QWidget::setTabOrder(Button4, Button5);
    QWidget::setTabOrder(Button5, Button6);

    connect(BtGo, &QPushButton::clicked, this, &TForm1::BtGoClick);
    connect(BtChemin, &QPushButton::clicked, this, &TForm1::BtCheminClick);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
}

void TForm1::FormCreate() {
    random_.Randomize();
    SolveNext = true;
    MazeReady = false;
    MazeFileName = core::kMazeFileName;
    CellSize = 10;
    MazeOffset = 5;
    DrawMode = 0;
    // An empty picture shows the face colour.
    platform::QtCanvas& canvas = Laby->Canvas();
    canvas.SetBrushColor(Colour::BtnFace);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.SetBrushColor(Colour::White);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (const QScreen* where = screen()) {
        QRect box = frameGeometry();
        box.moveCenter(where->availableGeometry().center());
        move(box.topLeft());
    }
}

int TForm1::ReadSize(platform::SpinEdit* spin) {
    // Normally the field has already been brought into range when the click
    // took the focus from it; a click that did not must not build beyond it.
    const int value = spin->Value();
    if (value < spin->MinValue() || value > spin->MaxValue() ||
        spin->text().trimmed() != QString::number(value))
        spin->SetValue(value);
    return spin->Value();
}

void TForm1::BtGoClick() {
    const int width = ReadSize(SpinEdit1);
    const int height = ReadSize(SpinEdit2);
    State->MazeWidth = width;
    State->MazeHeight = height;
    if (width % 2 != 0 || height % 2 != 0)
        platform::ShowMessage("Числа ширины и высоты должны быть чётными!", core::kMazeCaption);
    BtChemin->setText("SOLVE");
    SolveNext = true;
    CellSize = core::CellSizeFor(width, height);
    DrawMode = 0;
    delvemaze::BuildMaze(*State, width, height, random_, Laby->Canvas());
    ShowMaze(State->MazeGrid);
    MazeReady = true;
}

void TForm1::BtCheminClick() {
    if (!MazeReady) return;
    SolveWidth = State->MazeWidth - State->MazeWidth % 2;
    SolveHeight = State->MazeHeight - State->MazeHeight % 2;
    DrawMode = SolveNext ? 0 : 1;
    RecursiveSolve(State->MazeGrid, 0, 0, SolveWidth - 1, SolveHeight - 1);
    SolveNext = !SolveNext;
    BtChemin->setText(SolveNext ? "SOLVE" : "SHOW");
}

void TForm1::Button4Click() {
    SolveNext = true;
    BtChemin->setText("SOLVE");
    platform::QtCanvas& canvas = Laby->Canvas();
    canvas.SetBrushColor(Colour::BtnFace);
    canvas.Rectangle(0, 0, 2000, 2000);

    // The whole file is read and checked before anything held is replaced.
    const core::ReadResult result = core::ReadMazeFile(MazeFileName);
    if (!result.Ok()) {
        const QString text = QString::fromStdString(core::ReadFailureText(result, MazeFileName));
        if (result.IsRefusal())
            platform::ShowMessage(text, core::kMazeCaption);
        else
            platform::ShowError(text);
        return;
    }
    State->MazeWidth = result.width;
    State->MazeHeight = result.height;
    SpinEdit1->SetValue(result.width);
    SpinEdit2->SetValue(result.height);
    CellSize = core::CellSizeFor(result.width, result.height);
    State->MazeGrid = result.maze;
    MazeReady = true;
    ShowMaze(State->MazeGrid);
}

void TForm1::Button5Click() {
    if (!MazeReady) return;
    const core::WriteResult result =
        core::WriteMazeFile(MazeFileName, State->MazeGrid, State->MazeWidth, State->MazeHeight);
    if (!result.ok) platform::ShowError(QString::fromStdString(result.error));
}

void TForm1::Button6Click() {
    platform::EndProgram();
}

void TForm1::ShowMaze(const core::Maze& grid) {
    core::ShowMaze(Laby->Canvas(), grid, State->MazeWidth, State->MazeHeight, CellSize, MazeOffset);
}

void TForm1::RecursiveSolve(const core::Maze& grid, int xs, int ys, int xg, int yg) {
    const auto path =
        core::SearchPath(grid, State->MazeWidth, State->MazeHeight, {xs, ys}, {xg, yg});
    delvemaze::MarkPath(Laby->Canvas(), path, CellSize, MazeOffset, DrawMode == 1);
}
