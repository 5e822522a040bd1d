// The depth-first program's window: the picture, the generate button, the
// SOLVE/SHOW toggle, the two size fields, and LOAD, SAVE and EXIT.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DelveState.h"
#include "ImageView.h"
#include "MazeFile.h"
#include "RandomSource.h"
#include "SpinEdit.h"

namespace delvemaze {

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // A fixed seed makes every run build the same mazes (for tests).
    explicit TForm1(std::optional<std::uint32_t> fixedSeed = std::nullopt,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Seeds the random source and gives the picture the face colour.
    void FormCreate();
    // Builds, converts and draws a new maze from the two sizes.
    void BtGoClick();
    // Draws the path from the top-left cell, or erases it on the next press.
    void BtCheminClick();
    // LOAD: reads the shared maze file into the wall grid and draws it on a
    // cleared picture, the toggle back at SOLVE; a file that is not taken
    // changes nothing but the message it gets.
    void Button4Click();
    // SAVE: stores the held maze in the shared maze file.
    void Button5Click();
    // EXIT: ends the program at once.
    void Button6Click();

    // Draws the walls of the MazeWidth x MazeHeight cells of the grid on Laby.
    void ShowMaze(const core::Maze& grid);
    // Finds the path between two cells of the first MazeWidth x MazeHeight
    // cells and marks it, in black or (DrawMode 1) in the face colour.
    void RecursiveSolve(const core::Maze& grid, int xs, int ys, int xg, int yg);

    // Controls, named as on the form.
    platform::ImageView* Laby = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* BtGo = nullptr;
    QPushButton* BtChemin = nullptr;
    platform::SpinEdit* SpinEdit1 = nullptr;
    platform::SpinEdit* SpinEdit2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    // The byte grid, the walk's stack, the text rows, the sizes and MazeGrid.
    std::unique_ptr<delvemaze::DelveState> State;
    int CellSize = 10;       // pixels per cell
    int MazeOffset = 5;      // pixels from the picture's corner to grid point (0, 0)
    bool SolveNext = true;   // the next toggle press draws the path
    bool MazeReady = false;  // a maze is held
    int DrawMode = 0;        // 0 marks the path in black, 1 in the face colour
    std::string MazeFileName = core::kMazeFileName;
    int SolveWidth = 0;  // the size the solve target is taken from
    int SolveHeight = 0;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    core::MersenneSource random_;
    bool centred_ = false;
};

}  // namespace delvemaze
