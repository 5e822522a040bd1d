#include "EllerGenerator.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "EllerRepair.h"
#include "RowView.h"

namespace rowmaze {

namespace {

using core::StepKind;

// Tells the build's watcher, if any, of a side of cell c of cell row i.
void TellSide(const EllerState& state, StepKind kind, int c, int i, int side) {
    Tell(state, {kind, static_cast<std::int8_t>(side), {c - 1, i - 1}});
}

// Tells the build's watcher, if any, of the label cell c of cell row i now carries (0: none).
void TellLabel(const EllerState& state, int c, int i, int value) {
    Tell(state, {StepKind::Label, -1, {c - 1, i - 1}, static_cast<std::uint8_t>(value)});
}

// Tells the build's watcher, if any, that the labels of cell row i are no longer the row being
// built.
void TellRowDone(const EllerState& state, int i) {
    if (!state.Watcher) return;
    for (int c = 1; c <= state.MazeWidth; ++c)
        TellLabel(state, c, i, 0);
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
void CloseSouthUnderRuns(EllerState& state, int r) {
    RowTable& rows = state.MazeRows;
    for (int c = state.MazeWidth; c >= 2; --c)
        if (SameLabelAsLeft(rows, r, c)) {
            rows.PutTwo(r + 1, MarkPos(c), "--");
            TellSide(state, StepKind::Close, c, r / 2, core::kSouth);
        }
}

bool HasInnerWestWall(const RowTable& rows, int r, int width) {
    for (int c = 2; c <= width; ++c)
        if (rows.Is(r, WestPos(c), '|')) return true;
    return false;
}

}  // namespace

bool IsBuildableSize(int width, int height) {
    return width >= kMinSide && height >= kMinSide && width <= kMaxSide && height <= kMaxSide;
}

void BuildEllerMaze(EllerState& state, int width, int height, core::RandomSource& random,
                    canvas::Canvas* canvas) {
    if (!IsBuildableSize(width, height))
        throw std::invalid_argument("an Eller maze is " + std::to_string(kMinSide) + " to " +
                                    std::to_string(kMaxSide) + " cells a side, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    state.SolveStep = 0;
    state.MazeWidth = width;
    state.MazeHeight = height;
    state.MazeReady = true;
    BuildFirstRow(state, random);
    // Every other build starts a new random sequence after its first cell row.
    if (!state.ReseedToggle) {
        random.Randomize();
        state.ReseedToggle = true;
    } else {
        state.ReseedToggle = false;
    }
    if (canvas) ClearDrawingArea(*canvas);
    BuildAndRepairRemainingRows(state, random, canvas);
}

void BuildEllerMazeWatched(EllerState& state, int width, int height, core::RandomSource& random,
                           const core::StepFunction& observe) {
    // The watcher is told for this build alone, also when the size is refused.
    struct Watching {
        EllerState& state;
        const core::StepFunction* before;
        ~Watching() { state.Watcher = before; }
    } watching{state, std::exchange(state.Watcher, &observe)};
    BuildEllerMaze(state, width, height, random);
}

void BuildFirstRow(EllerState& state, core::RandomSource& random) {
    const int width = state.MazeWidth;
    state.MazeRows.SetRow(1, Hyphens(width));
    state.CurrentRow = 2;
    PlaceFirstRowWestWalls(state, random);
    state.SetCounter = 0;
    LabelFirstRowRuns(state);
    state.MazeRows.SetRow(3, OpenWallRow(width));
    CloseFirstRowSouthSides(state);
}

void PlaceFirstRowWestWalls(EllerState& state, core::RandomSource& random) {
    std::string row = "|  ";
    for (int c = 2; c <= state.MazeWidth; ++c) {
        const bool wall = random.Random() < 0.55;
        row += wall ? "|  " : "   ";
        if (wall) TellSide(state, StepKind::Close, c, 1, core::kWest);
    }
    row += "|";
    state.MazeRows.SetRow(2, std::move(row));
}

void LabelFirstRowRuns(EllerState& state) {
    RowTable& rows = state.MazeRows;
    ++state.SetCounter;
    PutLabel(rows, 2, 1, state.SetCounter);
    TellLabel(state, 1, 1, state.SetCounter);
    for (int c = 2; c <= state.MazeWidth; ++c) {
        if (rows.Is(2, WestPos(c), '|')) ++state.SetCounter;
        PutLabel(rows, 2, c, state.SetCounter);
        TellLabel(state, c, 1, state.SetCounter);
    }
}

void CloseFirstRowSouthSides(EllerState& state) {
    CloseSouthUnderRuns(state, 2);
}

void BuildAndRepairRemainingRows(EllerState& state, core::RandomSource& random,
                                 canvas::Canvas* canvas) {
    BuildLowerRows(state, random);
    // The repair works on copies without labels.
    RefreshPlainRows(state);
    TellRowDone(state, state.MazeHeight);
    RepairConnectivity(state, random);
    for (int r = 1; r <= 2 * state.MazeHeight; ++r)
        state.MazeRows.SetRow(r, state.FloodRows.Row(r));
    RefreshPlainRows(state);
    if (canvas) DrawMazeRows(state, *canvas);
}

void BuildLowerRows(EllerState& state, core::RandomSource& random) {
    for (int i = 2; i <= state.MazeHeight; ++i)
        BuildCellRow(state, random);
    WriteBottomBorder(state);
    CutColumnOne(state);
}

void BuildCellRow(EllerState& state, core::RandomSource& random) {
    // Odd cell rows from 3 on start their labels at 2 again, which keeps every
    // label at or below 100.
    if (state.CurrentRow % 4 == 0) state.SetCounter = 2;
    StartCellRow(state);
    PlaceWestWallsFirstPass(state, random);
    PlaceWestWallsSecondPass(state, random);
    CloseCellRowSouthSides(state);
}

void StartCellRow(EllerState& state) {
    RowTable& rows = state.MazeRows;
    const int r = state.CurrentRow + 2;
    rows.SetRow(r, rows.Row(r - 2));
    rows.SetRow(r + 1, OpenWallRow(state.MazeWidth));
    state.CurrentRow = r;
    for (int c = 2; c <= state.MazeWidth; ++c)
        if (rows.Is(r, WestPos(c), '|')) rows.Put(r, WestPos(c), ' ');
    TellRowDone(state, r / 2 - 1);
}

void PlaceWestWallsFirstPass(EllerState& state, core::RandomSource& random) {
    for (int c = 2; c <= state.MazeWidth; ++c)
        if (random.Random() < 0.4) {
            state.MazeRows.Put(state.CurrentRow, WestPos(c), '|');
            TellSide(state, StepKind::Close, c, state.CurrentRow / 2, core::kWest);
        }
}

void PlaceWestWallsSecondPass(EllerState& state, core::RandomSource& random) {
    RowTable& rows = state.MazeRows;
    const int r = state.CurrentRow, i = r / 2;
    PutLabel(rows, r, 1, state.SetCounter);
    TellLabel(state, 1, i, state.SetCounter);
    for (int c = 2; c <= state.MazeWidth; ++c) {
        if (random.Random() < 0.32) {
            rows.Put(r, WestPos(c), '|');
            TellSide(state, StepKind::Close, c, i, core::kWest);
        }
        if (rows.Is(r, WestPos(c), '|')) ++state.SetCounter;
        PutLabel(rows, r, c, state.SetCounter);
        TellLabel(state, c, i, state.SetCounter);
    }
}

void CloseCellRowSouthSides(EllerState& state) {
    CloseSouthUnderRuns(state, state.CurrentRow);
}

void WriteBottomBorder(EllerState& state) {
    state.MazeRows.SetRow(2 * state.MazeHeight + 1, Hyphens(state.MazeWidth));
    if (state.Watcher)
        for (int c = 1; c <= state.MazeWidth; ++c)
            TellSide(state, StepKind::Close, c, state.MazeHeight, core::kSouth);
}

void CutColumnOne(EllerState& state) {
    const int cellRow = state.MazeHeight / 2 - 1;
    if (cellRow < 1) return;  // no such row in a maze of fewer than four cell rows
    if (!HasInnerWestWall(state.MazeRows, 2 * cellRow, state.MazeWidth)) return;
    state.MazeRows.PutTwo(2 * cellRow + 1, MarkPos(1), "--");
    TellSide(state, StepKind::Close, 1, cellRow, core::kSouth);
}

}  // namespace rowmaze
