#include "EllerGenerator.h"

#include <stdexcept>
#include <string>

#include "EllerRepair.h"
#include "RowView.h"
#include "StepReport.h"

namespace rowmaze {

namespace {

using core::StepKind;
constexpr int kWest = 2, kSouth = 3;

// Tells the observer of a side of cell c of cell row i.
template <class Observer>
void TellSide(Observer& observe, StepKind kind, int c, int i, int side) {
    core::Report(observe, kind, c - 1, i - 1, side);
}

// Tells the observer of the label cell c of cell row i now carries (0: none).
template <class Observer>
void TellLabel(Observer& observe, int c, int i, int value) {
    observe(core::Step{StepKind::Label, -1, {c - 1, i - 1}, static_cast<std::uint8_t>(value)});
}

// Tells the observer that the labels of cell row i are no longer the row being built.
template <class Observer>
void TellRowDone(Observer& observe, int i, int width) {
    if constexpr (core::kWatched<Observer>)
        for (int c = 1; c <= width; ++c)
            TellLabel(observe, c, i, 0);
}

void PutLabel(RowTable& rows, int r, int c, int value) {
    rows.PutTwo(r, MarkPos(c), SetLabel(value));
}

// Whether cells c - 1 and c of row r carry the same label.
bool SameLabelAsLeft(const RowTable& rows, int r, int c) {
    return rows.At(r, MarkPos(c)) == rows.At(r, MarkPos(c - 1)) &&
           rows.At(r, MarkPos(c) + 1) == rows.At(r, MarkPos(c - 1) + 1);
}

// Closes the south side of every cell of row r + 1 that has the label of its
// left neighbour, from the right end to the left.
template <class Observer>
void CloseSouthUnderRuns(RowTable& rows, int r, int width, Observer& observe) {
    for (int c = width; c >= 2; --c)
        if (SameLabelAsLeft(rows, r, c)) {
            rows.PutTwo(r + 1, MarkPos(c), "--");
            TellSide(observe, StepKind::Close, c, r / 2, kSouth);
        }
}

bool HasInnerWestWall(const RowTable& rows, int r, int width) {
    for (int c = 2; c <= width; ++c)
        if (rows.Is(r, WestPos(c), '|')) return true;
    return false;
}

template <class Observer>
void PlaceFirstRowWestWalls(EllerState& state, core::RandomSource& random, Observer& observe) {
    std::string row = "|  ";
    for (int c = 2; c <= state.MazeWidth; ++c) {
        const bool wall = random.Random() < 0.55;
        row += wall ? "|  " : "   ";
        if (wall) TellSide(observe, StepKind::Close, c, 1, kWest);
    }
    row += "|";
    state.MazeRows.SetRow(2, std::move(row));
}

template <class Observer>
void LabelFirstRowRuns(EllerState& state, Observer& observe) {
    RowTable& rows = state.MazeRows;
    ++state.SetCounter;
    PutLabel(rows, 2, 1, state.SetCounter);
    TellLabel(observe, 1, 1, state.SetCounter);
    for (int c = 2; c <= state.MazeWidth; ++c) {
        if (rows.Is(2, WestPos(c), '|')) ++state.SetCounter;
        PutLabel(rows, 2, c, state.SetCounter);
        TellLabel(observe, c, 1, state.SetCounter);
    }
}

template <class Observer>
void BuildFirstRow(EllerState& state, core::RandomSource& random, Observer& observe) {
    const int width = state.MazeWidth;
    state.MazeRows.SetRow(1, Hyphens(width));
    state.CurrentRow = 2;
    PlaceFirstRowWestWalls(state, random, observe);
    state.SetCounter = 0;
    LabelFirstRowRuns(state, observe);
    state.MazeRows.SetRow(3, OpenWallRow(width));
    CloseSouthUnderRuns(state.MazeRows, 2, width, observe);
}

template <class Observer>
void StartCellRow(EllerState& state, Observer& observe) {
    RowTable& rows = state.MazeRows;
    const int r = state.CurrentRow + 2;
    rows.SetRow(r, rows.Row(r - 2));
    rows.SetRow(r + 1, OpenWallRow(state.MazeWidth));
    state.CurrentRow = r;
    for (int c = 2; c <= state.MazeWidth; ++c)
        if (rows.Is(r, WestPos(c), '|')) rows.Put(r, WestPos(c), ' ');
    TellRowDone(observe, r / 2 - 1, state.MazeWidth);
}

template <class Observer>
void PlaceWestWallsFirstPass(EllerState& state, core::RandomSource& random, Observer& observe) {
    for (int c = 2; c <= state.MazeWidth; ++c)
        if (random.Random() < 0.4) {
            state.MazeRows.Put(state.CurrentRow, WestPos(c), '|');
            TellSide(observe, StepKind::Close, c, state.CurrentRow / 2, kWest);
        }
}

template <class Observer>
void PlaceWestWallsSecondPass(EllerState& state, core::RandomSource& random, Observer& observe) {
    RowTable& rows = state.MazeRows;
    const int r = state.CurrentRow, i = r / 2;
    PutLabel(rows, r, 1, state.SetCounter);
    TellLabel(observe, 1, i, state.SetCounter);
    for (int c = 2; c <= state.MazeWidth; ++c) {
        if (random.Random() < 0.32) {
            rows.Put(r, WestPos(c), '|');
            TellSide(observe, StepKind::Close, c, i, kWest);
        }
        if (rows.Is(r, WestPos(c), '|')) ++state.SetCounter;
        PutLabel(rows, r, c, state.SetCounter);
        TellLabel(observe, c, i, state.SetCounter);
    }
}

template <class Observer>
void BuildCellRow(EllerState& state, core::RandomSource& random, Observer& observe) {
    // Odd cell rows from 3 on start their labels at 2 again, which keeps every
    // label at or below 100.
    if (state.CurrentRow % 4 == 0) state.SetCounter = 2;
    StartCellRow(state, observe);
    PlaceWestWallsFirstPass(state, random, observe);
    PlaceWestWallsSecondPass(state, random, observe);
    CloseSouthUnderRuns(state.MazeRows, state.CurrentRow, state.MazeWidth, observe);
}

template <class Observer>
void WriteBottomBorder(EllerState& state, Observer& observe) {
    state.MazeRows.SetRow(2 * state.MazeHeight + 1, Hyphens(state.MazeWidth));
    if constexpr (core::kWatched<Observer>)
        for (int c = 1; c <= state.MazeWidth; ++c)
            TellSide(observe, StepKind::Close, c, state.MazeHeight, kSouth);
}

template <class Observer>
void CutColumnOne(EllerState& state, Observer& observe) {
    const int cellRow = state.MazeHeight / 2 - 1;
    if (cellRow < 1) return;  // no such row in a maze of fewer than four cell rows
    if (!HasInnerWestWall(state.MazeRows, 2 * cellRow, state.MazeWidth)) return;
    state.MazeRows.PutTwo(2 * cellRow + 1, MarkPos(1), "--");
    TellSide(observe, StepKind::Close, 1, cellRow, kSouth);
}

template <class Observer>
void BuildLowerRows(EllerState& state, core::RandomSource& random, Observer& observe) {
    for (int i = 2; i <= state.MazeHeight; ++i)
        BuildCellRow(state, random, observe);
    WriteBottomBorder(state, observe);
    CutColumnOne(state, observe);
}

template <class Observer>
void BuildAndRepairRemainingRows(EllerState& state, core::RandomSource& random,
                                 canvas::Canvas* canvas, Observer& observe) {
    BuildLowerRows(state, random, observe);
    // The repair works on copies without labels.
    RefreshPlainRows(state);
    TellRowDone(observe, state.MazeHeight, state.MazeWidth);
    RepairConnectivityWatched(state, random, observe);
    for (int r = 1; r <= 2 * state.MazeHeight; ++r)
        state.MazeRows.SetRow(r, state.FloodRows.Row(r));
    RefreshPlainRows(state);
    if (canvas) DrawMazeRows(state, *canvas);
}

template <class Observer>
void BuildEllerMaze(EllerState& state, int width, int height, core::RandomSource& random,
                    canvas::Canvas* canvas, Observer& observe) {
    if (!IsBuildableSize(width, height))
        throw std::invalid_argument("an Eller maze is " + std::to_string(kMinSide) + " to " +
                                    std::to_string(kMaxSide) + " cells a side, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    state.SolveStep = 0;
    state.MazeWidth = width;
    state.MazeHeight = height;
    state.MazeReady = true;
    BuildFirstRow(state, random, observe);
    // Every other build starts a new random sequence after its first cell row.
    if (!state.ReseedToggle) {
        random.Randomize();
        state.ReseedToggle = true;
    } else {
        state.ReseedToggle = false;
    }
    if (canvas) ClearDrawingArea(*canvas);
    BuildAndRepairRemainingRows(state, random, canvas, observe);
}

// The plain build's observer: nobody, at no cost.
constexpr core::NoObserver kUnwatched;

}  // namespace

bool IsBuildableSize(int width, int height) {
    return width >= kMinSide && height >= kMinSide && width <= kMaxSide && height <= kMaxSide;
}

void BuildEllerMaze(EllerState& state, int width, int height, core::RandomSource& random,
                    canvas::Canvas* canvas) {
    BuildEllerMaze(state, width, height, random, canvas, kUnwatched);
}

void BuildEllerMazeWatched(EllerState& state, int width, int height, core::RandomSource& random,
                           const core::StepFunction& observe) {
    core::StepCallback callback(observe);
    BuildEllerMaze(state, width, height, random, nullptr, callback);
}

void BuildFirstRow(EllerState& state, core::RandomSource& random) {
    BuildFirstRow(state, random, kUnwatched);
}

void PlaceFirstRowWestWalls(EllerState& state, core::RandomSource& random) {
    PlaceFirstRowWestWalls(state, random, kUnwatched);
}

void LabelFirstRowRuns(EllerState& state) {
    LabelFirstRowRuns(state, kUnwatched);
}

void CloseFirstRowSouthSides(EllerState& state) {
    CloseSouthUnderRuns(state.MazeRows, 2, state.MazeWidth, kUnwatched);
}

void BuildAndRepairRemainingRows(EllerState& state, core::RandomSource& random,
                                 canvas::Canvas* canvas) {
    BuildAndRepairRemainingRows(state, random, canvas, kUnwatched);
}

void BuildLowerRows(EllerState& state, core::RandomSource& random) {
    BuildLowerRows(state, random, kUnwatched);
}

void BuildCellRow(EllerState& state, core::RandomSource& random) {
    BuildCellRow(state, random, kUnwatched);
}

void StartCellRow(EllerState& state) {
    StartCellRow(state, kUnwatched);
}

void PlaceWestWallsFirstPass(EllerState& state, core::RandomSource& random) {
    PlaceWestWallsFirstPass(state, random, kUnwatched);
}

void PlaceWestWallsSecondPass(EllerState& state, core::RandomSource& random) {
    PlaceWestWallsSecondPass(state, random, kUnwatched);
}

void CloseCellRowSouthSides(EllerState& state) {
    CloseSouthUnderRuns(state.MazeRows, state.CurrentRow, state.MazeWidth, kUnwatched);
}

void WriteBottomBorder(EllerState& state) {
    WriteBottomBorder(state, kUnwatched);
}

void CutColumnOne(EllerState& state) {
    CutColumnOne(state, kUnwatched);
}

}  // namespace rowmaze
