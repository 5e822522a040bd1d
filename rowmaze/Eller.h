// The Eller program's window: the drawing area on the left, the buttons and the
// size spin edits on the right, and the handlers that run its commands.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "EllerState.h"
#include "ImageView.h"
#include "RandomSource.h"
#include "SpinEdit.h"

namespace rowmaze {

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // With a seed the random source repeats itself (tests, pictures); without
    // one it is seeded from the clock.
    explicit TForm1(std::optional<std::uint32_t> seed = std::nullopt, QWidget* parent = nullptr);

    // Seeds the random source and readies the drawing area: the face colour,
    // a black pen. The drawing area shows its picture, path markers included,
    // so a window that was covered comes back as it was.
    void FormCreate();
    // =Eller=: builds a maze of the spin edits' size and shows it.
    void Button1Click();
    // Ends the program when the key is Escape: the traced name of the rule
    // the control table gives =Eller=.
    void Button1KeyDown(char& Key);
    // SAVE: stores the maze in the shared maze file.
    void Button2Click();
    // LOAD: reads the maze from the shared maze file and shows it.
    void Button3Click();
    // EXIT: ends the program at once.
    void Button4Click();
    // SOLVE: the next step of the cycle of corner-to-corner paths.
    void Button5Click();

    const rowmaze::EllerState& State() const { return state_; }
    // The drawing area's picture.
    const platform::QtCanvas& Screen() const { return DrawingArea->Canvas(); }

    // The drawing area, the left part of the window; the credit lines stand on it.
    platform::ImageView* DrawingArea;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    platform::SpinEdit* SpinEdit1;
    platform::SpinEdit* SpinEdit2;

  private:
    // The maze's own size back into the spin edits.
    void ShowMazeSize();

    rowmaze::EllerState state_;
    core::MersenneSource random_;
};

}  // namespace rowmaze
