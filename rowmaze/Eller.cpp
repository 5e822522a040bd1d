#include "Eller.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "Application.h"
#include "Dialogs.h"
#include "EllerGenerator.h"
#include "EllerSolve.h"
#include "MazeFile.h"
#include "ProgramIcon.h"
#include "RowFile.h"
#include "RowView.h"

using platform::Colour;

namespace {

// The named face, or where it is missing a free one of about its width, so
// the captions fit the boxes they were laid out for.
QFont Font(const char* family, int pixels, bool bold = false) {
    const QString name = QString::fromUtf8(family);
    QStringList families{name};
    if (name == "Lucida Console") {
        families << "Liberation Mono"
                 << "DejaVu Sans Mono";
    } else if (name == "Arial Narrow") {
        families << "Liberation Sans Narrow"
                 << "DejaVu Sans Condensed";
    } else {
        families << "Liberation Sans"
                 << "DejaVu Sans Condensed";
    }
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, platform::ToQColor(colour));
    palette.setColor(QPalette::Text, platform::ToQColor(colour));
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* text, QRect box, QFont font,
                  Colour colour = Colour::WindowText) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(box);
    // A stand-in face can still run wider than the box: step its size down.
    while (font.pixelSize() > 10 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > box.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* caption, QRect box, int pixels) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(box);
    button->setFont(Font("MS Sans Serif", pixels, true));
    return button;
}

platform::SpinEdit* MakeSpinEdit(QWidget* parent, QRect box) {
    auto* spin =
        new platform::SpinEdit(rowmaze::kMinSide, rowmaze::kMaxSide, 1, rowmaze::kMaxSide, parent);
    spin->setGeometry(box);
    spin->setFont(Font("Lucida Console", 16, true));
    SetTextColour(spin, Colour::Navy);
    return spin;
}

}  // namespace

TForm1::TForm1(std::optional<std::uint32_t> seed, QWidget* parent)
    : QWidget(parent), random_(seed), screen_(rowmaze::kDrawingWidth, rowmaze::kDrawingHeight) {
    setWindowTitle(QString::fromUtf8("Метод Эллера измененный"));
    setWindowIcon(platform::ProgramIcon("rowmaze"));
    move(198, 100);
    resize(901, 754);  // the client area of a 917 x 793 window with a frame and a caption
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(Colour::BtnFace));
    palette.setColor(QPalette::WindowText, platform::ToQColor(Colour::WindowText));
    setPalette(palette);
    setFont(Font("Lucida Console", 12, true));

    Label1 = MakeLabel(this, "Построение", {770, 16, 116, 24}, Font("Arial", 21), Colour::Teal);
    Label2 = MakeLabel(this, "лабиринтов", {773, 38, 112, 24}, Font("Arial", 21), Colour::Teal);
    Label4 = MakeLabel(this, "измененный ", {777, 64, 113, 22}, Font("Arial", 19));
    Label5 = MakeLabel(this, "метод Эллера", {769, 88, 123, 22}, Font("Arial", 19));
    Button1 = MakeButton(this, "=Eller=", {776, 120, 113, 33}, 17);
    Button3 = MakeButton(this, "LOAD", {776, 168, 113, 33}, 16);
    Button2 = MakeButton(this, "SAVE", {776, 216, 113, 33}, 16);
    Label6 = MakeLabel(this, "Width", {824, 262, 48, 24}, Font("Microsoft Sans Serif", 19));
    SpinEdit1 = MakeSpinEdit(this, {824, 289, 49, 26});
    Label7 = MakeLabel(this, "Height", {822, 326, 55, 24}, Font("Microsoft Sans Serif", 19));
    SpinEdit2 = MakeSpinEdit(this, {824, 353, 49, 26});
    Button5 = MakeButton(this, rowmaze::kSolveCaption, {776, 398, 113, 33}, 16);
    Button4 = MakeButton(this, "EXIT", {776, 444, 113, 33}, 16);
    Label3 = MakeLabel(this, "Лабиринт строками", {148, 727, 179, 22},
                       Font("Arial Narrow", 17, true), Colour::Teal);
    Label8 = MakeLabel(this, "8 … 50 клеток", {392, 726, 139, 22}, Font("Arial Narrow", 17, true),
                       Colour::Teal);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, Button4);
    setTabOrder(Button4, Button5);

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
    const QString caption = QString::fromUtf8(core::kMazeCaption);
    const core::ReadResult file = rowmaze::ReadEllerFile(state_.MazeFileName);
    if (file.status == core::ReadStatus::NotFound) {
        platform::ShowMessage(QString::fromUtf8("Файла %1 нет, не сделан SAVE.")
                                  .arg(QString::fromStdString(state_.MazeFileName)),
                              caption);
        return;
    }
    if (!file.Ok()) {
        const QString text = QString::fromStdString(
            core::ReadFailureText(file, state_.MazeFileName, rowmaze::kMaxSide));
        if (file.IsRefusal())
            platform::ShowMessage(text, caption);
        else
            platform::ShowError(text);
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
