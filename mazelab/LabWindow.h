// The lab's window: pick a generator, build, play its record forward and back, show overlays and
// figures of the finished maze, open, save and print it.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "LabPicture.h"
#include "LabSession.h"
#include "LabShape.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QSlider;
class QSpinBox;

namespace platform {
class RecordedCanvas;
}

namespace mazelab {

class MazeView;
struct WorkingLegend;

class LabWindow : public QMainWindow {
    Q_OBJECT

  public:
    // The slider's ends: about one step a second up to the full rate.
    static constexpr int kSlowestRate = 1;
    static constexpr int kFastestRate = 20000;
    static constexpr int kSpeedTicks = 100;
    // A press of + or − moves the slider this many ticks: the rate by about ×1.22.
    static constexpr int kSpeedStepTicks = 2;

    explicit LabWindow(QWidget* parent = nullptr);
    ~LabWindow() override;

    // Builds with the controls' choices, and plays the record from its start.
    void Build();
    // Reads a maze file; a refusal is told in a box and changes nothing.
    bool OpenFile(const QString& path);
    bool SaveFile(const QString& path);
    // Reads a shape from a picture or ASCII art and lays it on the size fields, as mazekit
    // --mask does; a failure is told in a box and keeps the shape held before.
    bool OpenShapeFile(const QString& path);
    // The same for a shape that spells `text` in the suite's font, as mazekit --mask-text.
    bool ShapeFromText(const QString& text);
    // The shape the next build may take, or null.
    const LabShape* Shape() const { return shape_ ? &*shape_ : nullptr; }

    const LabSession& Session() const { return session_; }
    // The solver's run shown over the finished maze; empty when none is.
    const LabSession& SolveSession() const { return solve_; }
    // Runs the chosen solver from the route's start to its goal, and plays its record.
    void Solve();
    // The route's ends, as Shift+click and Ctrl+click set them.
    core::CellPos RouteStart() const { return routeStart_; }
    core::CellPos RouteGoal() const { return routeGoal_; }
    bool Playing() const { return timer_.isActive(); }
    // Steps a second at the slider's position.
    double Rate() const;
    MazeView* View() const { return view_; }
    // The figures shown, once they are computed for the maze shown ("" before).
    QString FiguresText() const;
    const Overlays& ShownOverlays() const { return overlays_; }

  signals:
    // The figures panel caught up with the maze shown.
    void FiguresShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Gives the playback keys to the window unless a field is being typed in, Esc from a control
    // back to the view, and the wheel to a field only when it has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MakeActions();
    void MakePanel();
    void Play();
    void Pause();
    void Tick();
    void ScheduleTick();
    void Step(bool forward);
    void Jump(bool toEnd);
    // The run the controls play: the solver's when one is shown, else the build.
    LabSession& Played() { return solve_.HasMaze() ? solve_ : session_; }
    const LabSession& Played() const { return solve_.HasMaze() ? solve_ : session_; }
    // Drops the solver's run, after a change that makes it stale.
    void DropSolve();
    void SolverChosen();
    const registry::Solver& Solver() const;
    // Points the view at the run played, with the legend that goes with it.
    void ShowPlayed();
    // Tells how the solver's run ended and what it took, once it is played to its end.
    void ShowSolveReport();
    // Drops the record of a build that has not reached its end, after a change
    // that makes it stale.
    void DiscardUnfinished();
    void GeneratorChosen();
    // Offers "build on this shape" while a shape is held and the generator takes one.
    void UpdateShapeBox();
    // Names the shape held with its size, or why it does not lie on the size, and draws it small.
    void ShowShape();
    // The shape the next build takes: the one held, when the shape box is ticked; else none.
    const LabShape* BuildShape() const;
    // Holds `shape`, laid on the size fields; when it gives no mask, tells why in a box and
    // keeps the shape held before.
    bool TakeShape(LabShape shape);
    // When `shape` gives no mask on the size fields but gives one on its own size, which the
    // generator builds, asks whether to take that size; on yes sets the size fields to it and
    // lays the shape there. True when it did.
    bool OfferOwnSize(LabShape& shape);
    // Lays the shape held on the size fields once they change.
    void ShapeResized();
    void OpenShape();
    void AskShapeText();
    void InvertShape();
    void DropShape();
    void MazeChanged();
    void PositionChanged();
    // Shows the step reached and the maze's running counts there.
    void ShowPosition();
    void RefreshOverlays();
    void StartFigures();
    void UpdateControls();
    // The legend of the run played: the solver's marks, or the build's working state.
    WorkingLegend PlayedLegend() const;
    void UpdateLegend();
    void CellClicked(core::CellPos cell, Qt::KeyboardModifiers modifiers);
    const registry::Generator& Generator() const;
    registry::BuildOptions Options() const;
    void Open();
    void Save();
    void SaveAs();
    void ExportPicture();
    void Print();
    void Copy();
    // The whole maze drawn at the view's zoom, for the picture commands.
    std::unique_ptr<platform::RecordedCanvas> Picture() const;
    // The same drawing on any canvas of the picture's size.
    void DrawPicture(canvas::Canvas& canvas) const;
    void LoadSettings();
    void SaveSettings() const;
    // Routes the keys and the wheel of the side panel's controls through eventFilter.
    void WatchControls();
    // The field `widget` is, or belongs to (a spin box's line edit); null for any other.
    QWidget* FieldOf(QObject* widget) const;
    bool IsPlaybackKey(const QKeyEvent& key) const;
    // Names the file in the title and what the maze is in the status bar.
    void ShowMazeName();

    LabSession session_;
    LabSession solve_;
    Overlays overlays_;
    std::optional<analysis::DistanceMap> heat_;
    core::CellPos heatFrom_{0, 0};
    core::CellPos routeStart_{-1, -1};
    core::CellPos routeGoal_{-1, -1};
    QString fileName_;
    // What built the maze shown ("wilson, 12 × 9, seed 5"); empty for a maze read from a file.
    QString builtWith_;
    // The field the user is typing in: it keeps the keys it edits with until Enter, Esc or
    // leaving it.
    QWidget* typingIn_ = nullptr;
    std::optional<LabShape> shape_;
    unsigned mazeVersion_ = 0;  // counts the mazes shown, so late figures are dropped
    QString figures_;

    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer labelClock_;    // when the step count was last shown
    std::size_t playedFrom_ = 0;  // the position when the clock started

    MazeView* view_ = nullptr;
    QComboBox* algorithm_ = nullptr;
    QLabel* optionLabel_ = nullptr;
    QComboBox* option_ = nullptr;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QDoubleSpinBox* braid_ = nullptr;
    QCheckBox* shapeBox_ = nullptr;
    QLabel* shapeName_ = nullptr;
    QLabel* shapePreview_ = nullptr;
    QLabel* about_ = nullptr;
    QLabel* position_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* legend_ = nullptr;
    QComboBox* solver_ = nullptr;
    QLabel* solverOptionLabel_ = nullptr;
    QComboBox* solverOption_ = nullptr;
    QLabel* solverAbout_ = nullptr;
    QLabel* solveReport_ = nullptr;
    QCheckBox* heatBox_ = nullptr;
    QCheckBox* longestBox_ = nullptr;
    QCheckBox* routeBox_ = nullptr;
    QCheckBox* deadEndBox_ = nullptr;
    QPlainTextEdit* figuresView_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* mazeName_ = nullptr;

    QAction* build_ = nullptr;
    QAction* newSeed_ = nullptr;
    QAction* solveAction_ = nullptr;
    QAction* dropSolve_ = nullptr;
    QAction* invertShape_ = nullptr;
    QAction* dropShape_ = nullptr;
    QAction* play_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* back_ = nullptr;
    QAction* toStart_ = nullptr;
    QAction* toEnd_ = nullptr;
    QAction* faster_ = nullptr;
    QAction* slower_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* export_ = nullptr;
    QAction* print_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* fit_ = nullptr;
};

}  // namespace mazelab
