// The workbench window: builds by Prim or Kruskal, two corner-to-corner solves,
// redraw, LOAD, SAVE and EXIT, with the maze drawn on the left.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "GrowthPacing.h"
#include "Maze.h"
#include "MazeFile.h"
#include "RandomSource.h"
#include "StepHook.h"

class QLabel;
class QPushButton;

namespace platform {
class ImageView;
class SpinEdit;
}  // namespace platform

namespace mazeloom {

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // A fixed seed makes every build draw the same sequence (Randomize then
    // does nothing); the program itself seeds from the clock at every build.
    explicit TForm1(std::optional<std::uint32_t> fixedSeed = std::nullopt,
                    QWidget* parent = nullptr);

    platform::ImageView* BackScreen;  // hidden buffer the maze is drawn into
    platform::ImageView* Screen;      // the visible picture: the buffer's copy plus path markers
    QLabel* Label1;                   // "Лабиринт"
    QLabel* Label2;                   // the version line
    QLabel* Label3;                   // the credit line under the picture
    QPushButton* Button1;             // "=Prim=": build by Prim
    QPushButton* Button2;             // "=Kruskal=": build by Kruskal
    QPushButton* Button3;             // "Solve": path from the top-left to the bottom-right cell
    QLabel* Label4;                   // "width"
    QLabel* Label5;                   // "height"
    QPushButton* Button4;             // "LOAD": read the shared maze file
    QPushButton* Button5;             // "SAVE": write the shared maze file
    QPushButton* Button6;             // "EXIT": end the program
    platform::SpinEdit* SpinEdit1;    // width in cells, 10..100
    platform::SpinEdit* SpinEdit2;    // height in cells, 10..100
    QPushButton* Button7;             // "Solve2": path from the bottom-left to the top-right cell
    QPushButton* Button8;             // "Show": redraw the maze without markers

    // Builds a W x H maze by Prim into MazeGrid, shown growing when at most
    // 50 x 50 and a maze was held before; hands the grid out through Result.
    void PrimGenerateMaze(int W, int H, core::Maze& Result);
    // Reads the named file into grid, all or nothing, and takes its size as the
    // working and held size. False when there is no such file (its notice
    // shown) or it could not be read (error box shown); a size refusal shows
    // its notice and answers true.
    bool LoadMaze(core::Maze& grid, const std::string& fileName);
    // Writes grid to the named file (the old file stays whole on failure);
    // false, with the error box shown, when it failed.
    bool SaveMaze(const core::Maze& grid, const std::string& fileName);
    // Start colours of the pictures: Screen shows the face colour and keeps a
    // black pen and brush for the path markers.
    void FormCreate();
    // Marks the first path (east, north, west, south) from (xs, ys) to (xg, yg) with black dots.
    void RecursiveSolve(const core::Maze& grid, int xs, int ys, int xg, int yg);
    // Marks a shortest path found by wave tracing, goal first, on Screen. No command calls it.
    void WaveTracingSolve(const core::Maze& Grid, int X1, int Y1, int X2, int Y2);
    // Builds a W x H maze by Kruskal into MazeGrid, shown growing as for Prim.
    void KruskalGenerateMaze(int W, int H, core::Maze& Result);
    // Sets Connected to 1 when the two cells are different and joined.
    void IsConnected3(const core::Maze& grid, int xs, int ys, int xg, int yg);
    void Button1Click();              // "=Prim=" pressed
    void Button2Click();              // "=Kruskal=" pressed
    void Button3Click();              // "Solve" pressed
    void Button3KeyPress(char& Key);  // Esc on "Solve" ends the program
    void Button5Click();              // "SAVE" pressed
    void Button4Click();              // "LOAD" pressed
    void Button6Click();              // "EXIT" pressed
    void SpinEdit2Exit();             // focus left the height field
    void SpinEdit1Exit();             // focus left the width field
    void Button7Click();              // "Solve2" pressed
    void Button8Click();              // "Show" pressed
    void Button1KeyPress(char& Key);  // Esc on "=Prim=" ends the program
    void Button7KeyPress(char& Key);  // Esc on "Solve2" ends the program
    void Button8KeyPress(char& Key);  // Esc on "Show" ends the program
    // The four key handlers are the traced names of the one Esc rule that the
    // control table gives those buttons; the click handlers run only when the
    // table's conditions allow (a maze held, no build growing).

    core::Maze MazeGrid;           // the one wall grid
    int MazeWidth = 20;            // working width in cells
    int MazeHeight = 20;           // working height in cells
    int HeldWidth = 0;             // width of the maze held in MazeGrid
    int HeldHeight = 0;            // height of the maze held in MazeGrid
    int CellSize = 8;              // pixels per cell
    std::uint8_t MazeOffset = 10;  // pixels from the picture's corner to grid point (0, 0)
    bool MazeReady = false;        // a maze is held
    std::uint8_t Connected = 0;    // found-flag of IsConnected3
    std::string MazeFileName =
        core::kMazeFileName;  // the shared maze file, in the current directory

    // A build is running: every command but EXIT, Esc and closing the window is ignored.
    bool Building() const { return building_; }

    // How a build shown growing is drawn. Paced, the program's way: each step
    // redraws the few pixels it changed, the steps are spread over about 1.5 s
    // and messages get through (with a frame) at most once per display refresh.
    // EveryStep: the same drawing, with a message pass after every step and no
    // waiting (tests). EveryStepFullRedraw: the whole grid redrawn after every
    // step, for comparison in benchmarks.
    enum class Growth { Paced, EveryStep, EveryStepFullRedraw };
    void SetGrowth(Growth growth) { growth_ = growth; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void DrawMaze(const core::Maze& grid);
    // Readies the drawing and timing of a W x H build about to start.
    void BeginGrowth(int W, int H);
    // Called after every build step: when shown growing, redraws what the
    // opened wall changed; lets messages through. False when the build must stop.
    bool BuildStep(const mazeloom::WallEntry& opened);
    void RunBuild(void (TForm1::*generate)(int, int, core::Maze&));
    // A build is running or the program is ending: every command the control
    // table does not let run during a build is ignored.
    bool CommandsBlocked() const;

    core::MersenneSource random_;
    bool building_ = false;
    Growth growth_ = Growth::Paced;
    bool shownGrowing_ = false;  // the running build is drawn step by step
    int stepsDone_ = 0;
    std::optional<mazeloom::GrowthPacer> pacer_;
};

}  // namespace mazeloom
