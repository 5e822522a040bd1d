/*
 * Lays out the Eller window from the kControls table and answers its buttons. The constructor
 * builds every control through BuildControls before anything touches the pointers, then readies
 * the drawing area in FormCreate. Each handler passes its work to rowmaze functions that share
 * state_, random_ and the drawing area's canvas. =Eller= and LOAD fill state_ and draw it, SAVE
 * writes it out, and SOLVE moves along a cycle whose next caption SolvePress returns. SAVE and
 * SOLVE carry needsMaze, which is answered by the holdsMaze callback reading state_ at the time of
 * asking.
 */
#include "Eller.h"

#include "Application.h"
#include "Dialogs.h"
#include "EllerGenerator.h"
#include "EllerSolve.h"
#include "ImageView.h"
#include "MazeFile.h"
#include "PictureCommands.h"
#include "RowFile.h"
#include "RowView.h"
#include "SaveFailures.h"
#include "WindowKit.h"

namespace rowmaze {

using platform::Colour;

namespace {

constexpr platform::FontSpec kTitleFont{"Arial", 21};
constexpr platform::FontSpec kSubtitleFont{"Arial", 19};
constexpr platform::FontSpec kSizeLabelFont{"Microsoft Sans Serif", 19};
constexpr platform::FontSpec kBuildFont{"MS Sans Serif", 17, true};
constexpr platform::FontSpec kButtonFont{"MS Sans Serif", 16, true};
constexpr platform::FontSpec kCreditFont{"Arial Narrow", 17, true};
constexpr platform::FontSpec kSpinFont{"Lucida Console", 16, true};
// Step 1 between kMinSide and kMaxSide, the same bounds IsBuildableSize checks before a build.
constexpr platform::SpinRange kSizeRange{rowmaze::kMinSide, rowmaze::kMaxSide, 1};

using platform::ButtonRow;
using platform::LabelRow;
using platform::PictureRow;
using platform::SpinRow;

// The window's controls, in the order they are stacked: the drawing area
// first, so the credit lines stand on it. A build lets no messages through,
// so no click can come during one.
constexpr platform::Control<TForm1> kControls[] = {
    PictureRow(&TForm1::DrawingArea, {0, 0, rowmaze::kDrawingWidth, rowmaze::kDrawingHeight}),
    LabelRow(&TForm1::Label1, {770, 16, 116, 24},
             QT_TRANSLATE_NOOP("rowmaze::TForm1", "Построение"), kTitleFont, Colour::Teal),
    LabelRow(&TForm1::Label2, {773, 38, 112, 24},
             QT_TRANSLATE_NOOP("rowmaze::TForm1", "лабиринтов"), kTitleFont, Colour::Teal),
    LabelRow(&TForm1::Label4, {777, 64, 113, 22},
             QT_TRANSLATE_NOOP("rowmaze::TForm1", "измененный "), kSubtitleFont),
    LabelRow(&TForm1::Label5, {769, 88, 123, 22},
             QT_TRANSLATE_NOOP("rowmaze::TForm1", "метод Эллера"), kSubtitleFont),
    ButtonRow(&TForm1::Button1, {776, 120, 113, 33}, "=Eller=", kBuildFont, Colour::WindowText,
              {.run = &TForm1::Button1Click, .tab = 0, .escEndsProgram = true}),
    ButtonRow(&TForm1::Button3, {776, 168, 113, 33}, "LOAD", kButtonFont, Colour::WindowText,
              {.run = &TForm1::Button3Click, .tab = 2}),
    ButtonRow(&TForm1::Button2, {776, 216, 113, 33}, "SAVE", kButtonFont, Colour::WindowText,
              {.run = &TForm1::Button2Click, .tab = 1, .needsMaze = true}),
    LabelRow(&TForm1::Label6, {824, 262, 48, 24}, "Width", kSizeLabelFont),
    SpinRow(&TForm1::SpinEdit1, {824, 289, 49, 26}, "50", kSpinFont, Colour::Navy, kSizeRange,
            {.tab = 3}),
    LabelRow(&TForm1::Label7, {822, 326, 55, 24}, "Height", kSizeLabelFont),
    SpinRow(&TForm1::SpinEdit2, {824, 353, 49, 26}, "50", kSpinFont, Colour::Navy, kSizeRange,
            {.tab = 4}),
    ButtonRow(&TForm1::Button5, {776, 398, 113, 33}, "SOLVE", kButtonFont, Colour::WindowText,
              {.run = &TForm1::Button5Click, .tab = 6, .needsMaze = true}),
    ButtonRow(&TForm1::Button4, {776, 444, 113, 33}, "EXIT", kButtonFont, Colour::WindowText,
              {.run = &TForm1::Button4Click, .tab = 5}),
    LabelRow(&TForm1::Label3, {148, 727, 179, 22},
             QT_TRANSLATE_NOOP("rowmaze::TForm1", "Лабиринт строками"), kCreditFont, Colour::Teal),
    LabelRow(&TForm1::Label8, {392, 726, 139, 22},
             QT_TRANSLATE_NOOP("rowmaze::TForm1", "8 … 50 клеток"), kCreditFont, Colour::Teal),
};

}  // namespace

// The seed reaches random_ before any control exists. BuildControls must run before setFocus,
// FormCreate and AddPictureCommands, since all three use the pointers it fills.
TForm1::TForm1(std::optional<std::uint32_t> seed, QWidget* parent)
    : QWidget(parent), random_(seed) {
    platform::SetUpWindow(this, tr("Метод Эллера измененный"), "rowmaze",
                          {"Lucida Console", 12, true});
    move(198, 100);
    resize(901, 754);  // the client area of a 917 x 793 window with a frame and a caption
    platform::BuildControls<TForm1>(*this, kControls,
                                    {.holdsMaze = [this] { return rowmaze::HasMaze(state_); }});
    Button1->setFocus();
    FormCreate();
    // The picture commands get the maze's size only while state_ holds a maze, and nullopt
    // otherwise.
    platform::AddPictureCommands(this, DrawingArea, "rowmaze", [this] {
        return rowmaze::HasMaze(state_)
                   ? std::optional(platform::MazeSize{state_.MazeWidth, state_.MazeHeight})
                   : std::nullopt;
    });
}

// Randomize runs once per window, here; later re-seeding happens inside BuildEllerMaze on every
// other build.
void TForm1::FormCreate() {
    random_.Randomize();
    // The drawing area starts in the window's colour, with a black pen and a
    // brush of the face colour.
    platform::QtCanvas& screen = DrawingArea->Canvas();
    screen.SetBrushColor(Colour::BtnFace);
    screen.FillRect({0, 0, screen.Width(), screen.Height()});
    screen.SetPenColor(Colour::Black);
}

// Resetting the caption matches BuildEllerMaze zeroing SolveStep, so the SOLVE cycle starts again
// on the new maze. BuildEllerMaze throws std::invalid_argument for a size outside
// kMinSide..kMaxSide; because it is given the canvas, it clears the area and draws the result.
void TForm1::Button1Click() {
    Button5->setText(rowmaze::kSolveCaption);
    const auto [width, height] = platform::ReadSizes(SpinEdit1, SpinEdit2);
    rowmaze::BuildEllerMaze(state_, width, height, random_, &DrawingArea->Canvas());
}

void TForm1::Button1KeyDown(char& Key) {
    platform::EndOnEscape(Key);
}

// A failed save is only reported; state_ is left as it was.
void TForm1::Button2Click() {
    const core::WriteResult result = rowmaze::SaveMazeFile(state_, state_.MazeFileName);
    if (!result.ok) platform::ShowSaveFailure(result.failure, state_.MazeFileName);
}

// A failed read returns before LoadRows, so the held maze and the picture stay as they were;
// kMaxSide goes to the failure message. After a load the spin edits take the loaded size and the
// SOLVE caption is reset, as after a build.
void TForm1::Button3Click() {
    const core::ReadResult file = rowmaze::ReadEllerFile(state_.MazeFileName);
    if (!file.Ok()) {
        platform::ShowReadFailure(file, state_.MazeFileName, platform::MissingFile::Notice,
                                  rowmaze::kMaxSide);
        return;
    }
    rowmaze::LoadRows(state_, file, &DrawingArea->Canvas());
    ShowMazeSize();
    Button5->setText(rowmaze::kSolveCaption);
}

void TForm1::Button4Click() {
    platform::EndProgram();
}

// The spin edits are set back to the maze's size first. SolvePress then takes the next step on
// state_ and the canvas, and returns the caption for the following press.
void TForm1::Button5Click() {
    ShowMazeSize();
    Button5->setText(QString::fromStdString(rowmaze::SolvePress(state_, DrawingArea->Canvas())));
}

void TForm1::ShowMazeSize() {
    SpinEdit1->SetValue(state_.MazeWidth);
    SpinEdit2->SetValue(state_.MazeHeight);
}

}  // namespace rowmaze
