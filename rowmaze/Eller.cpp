#include "Eller.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "Application.h"
#include "Dialogs.h"
#include "EllerGenerator.h"
#include "EllerSolve.h"
#include "MazeFile.h"
#include "RowFile.h"
#include "RowView.h"
#include "WindowKit.h"

namespace rowmaze {

using platform::Colour;

namespace {

constexpr platform::FontSpec kTitleFont{"Arial", 21};
constexpr platform::FontSpec kSubtitleFont{"Arial", 19};
constexpr platform::FontSpec kSizeLabelFont{"Microsoft Sans Serif", 19};
constexpr platform::FontSpec kButtonFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kCreditFont{"Arial Narrow", 17, true};
constexpr platform::FontSpec kSpinFont{"Lucida Console", 16, true};
constexpr platform::SpinRange kSizeRange{rowmaze::kMinSide, rowmaze::kMaxSide, 1};

}  // namespace

TForm1::TForm1(std::optional<std::uint32_t> seed, QWidget* parent)
    : QWidget(parent),
      random_(seed),
      screen_(rowmaze::kDrawingWidth, rowmaze::kDrawingHeight, platform::DisplayPixelRatio()) {
    platform::SetUpWindow(this, "Метод Эллера измененный", "rowmaze", {"Lucida Console", 12, true});
    move(198, 100);
    resize(901, 754);  // the client area of a 917 x 793 window with a frame and a caption

    using platform::MakeButton;
    using platform::MakeLabel;
    Label1 = MakeLabel(this, {{770, 16, 116, 24}, "Построение", kTitleFont, Colour::Teal});
    Label2 = MakeLabel(this, {{773, 38, 112, 24}, "лабиринтов", kTitleFont, Colour::Teal});
    Label4 = MakeLabel(this, {{777, 64, 113, 22}, "измененный ", kSubtitleFont});
    Label5 = MakeLabel(this, {{769, 88, 123, 22}, "метод Эллера", kSubtitleFont});
    Button1 = MakeButton(this, {{776, 120, 113, 33}, "=Eller=", {"MS Sans Serif", 17, true}});
    Button3 = MakeButton(this, {{776, 168, 113, 33}, "LOAD", kButtonFont});
    Button2 = MakeButton(this, {{776, 216, 113, 33}, "SAVE", kButtonFont});
    Label6 = MakeLabel(this, {{824, 262, 48, 24}, "Width", kSizeLabelFont});
    SpinEdit1 = platform::MakeSpinEdit(this, {{824, 289, 49, 26}, "50", kSpinFont, Colour::Navy},
                                       kSizeRange);
    Label7 = MakeLabel(this, {{822, 326, 55, 24}, "Height", kSizeLabelFont});
    SpinEdit2 = platform::MakeSpinEdit(this, {{824, 353, 49, 26}, "50", kSpinFont, Colour::Navy},
                                       kSizeRange);
    Button5 = MakeButton(this, {{776, 398, 113, 33}, rowmaze::kSolveCaption, kButtonFont});
    Button4 = MakeButton(this, {{776, 444, 113, 33}, "EXIT", kButtonFont});
    Label3 = MakeLabel(this, {{148, 727, 179, 22}, "Лабиринт строками", kCreditFont, Colour::Teal});
    Label8 = MakeLabel(this, {{392, 726, 139, 22}, "8 … 50 клеток", kCreditFont, Colour::Teal});

    platform::SetTabOrder({Button1, Button2, Button3, SpinEdit1, SpinEdit2, Button4, Button5});

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    Button1->installEventFilter(this);
    Button1->setFocus();

    screen_.SetOnChange([this] { update(0, 0, rowmaze::kDrawingWidth, rowmaze::kDrawingHeight); });
    FormCreate();
}

void TForm1::FormCreate() {
    random_.Randomize();
    state_.CellSize = 14;
    state_.MazeOffset = 10;
    state_.MazeReady = false;
    state_.SolveStep = 0;
    state_.ReseedToggle = false;
    state_.MazeFileName = core::kMazeFileName;
    // The drawing area starts in the window's colour, with a black pen and a
    // brush of the face colour.
    screen_.SetBrushColor(Colour::BtnFace);
    screen_.FillRect({0, 0, screen_.Width(), screen_.Height()});
    screen_.SetPenColor(Colour::Black);
}

void TForm1::FormPaint(QPainter& painter) {
    painter.drawImage(0, 0, screen_.Image());
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FormPaint(painter);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button1 && event->type() == QEvent::KeyPress)
        Button1KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void TForm1::Button1Click() {
    Button5->setText(rowmaze::kSolveCaption);
    // A value typed but not yet confirmed can lie outside the spin edits' range.
    const int width = std::clamp(SpinEdit1->Value(), rowmaze::kMinSide, rowmaze::kMaxSide);
    const int height = std::clamp(SpinEdit2->Value(), rowmaze::kMinSide, rowmaze::kMaxSide);
    rowmaze::BuildEllerMaze(state_, width, height, random_, &screen_);
}

void TForm1::Button1KeyDown(int key) {
    if (key == Qt::Key_Escape) platform::EndProgram();
}

void TForm1::Button2Click() {
    if (!rowmaze::HasMaze(state_)) return;
    const core::WriteResult result = rowmaze::SaveMazeFile(state_, state_.MazeFileName);
    if (!result.ok) platform::ShowError(QString::fromStdString(result.error));
}

void TForm1::Button3Click() {
    const core::ReadResult file = rowmaze::ReadEllerFile(state_.MazeFileName);
    if (!file.Ok()) {
        platform::ShowReadFailure(file, state_.MazeFileName, platform::MissingFile::Notice,
                                  rowmaze::kMaxSide);
        return;
    }
    rowmaze::LoadRows(state_, file, &screen_);
    ShowMazeSize();
    Button5->setText(rowmaze::kSolveCaption);
}

void TForm1::Button4Click() {
    platform::EndProgram();
}

void TForm1::Button5Click() {
    if (!rowmaze::HasMaze(state_)) return;
    ShowMazeSize();
    Button5->setText(QString::fromStdString(rowmaze::SolvePress(state_, screen_)));
}

void TForm1::ShowMazeSize() {
    SpinEdit1->SetValue(state_.MazeWidth);
    SpinEdit2->SetValue(state_.MazeHeight);
}

}  // namespace rowmaze
