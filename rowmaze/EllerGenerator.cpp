#include "EllerGenerator.h"

#include <stdexcept>
#include <string>

#include "EllerRepair.h"
#include "RowView.h"

namespace rowmaze {

namespace {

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
void CloseSouthUnderRuns(RowTable& rows, int r, int width) {
    for (int c = width; c >= 2; --c)
        if (SameLabelAsLeft(rows, r, c)) rows.PutTwo(r + 1, MarkPos(c), "--");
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
    for (int c = 2; c <= state.MazeWidth; ++c)
        row += random.Random() < 0.55 ? "|  " : "   ";
    row += "|";
    state.MazeRows.SetRow(2, std::move(row));
}

void LabelFirstRowRuns(EllerState& state) {
    RowTable& rows = state.MazeRows;
    ++state.SetCounter;
    PutLabel(rows, 2, 1, state.SetCounter);
    for (int c = 2; c <= state.MazeWidth; ++c) {
        if (rows.Is(2, WestPos(c), '|')) ++state.SetCounter;
        PutLabel(rows, 2, c, state.SetCounter);
    }
}

void CloseFirstRowSouthSides(EllerState& state) {
    CloseSouthUnderRuns(state.MazeRows, 2, state.MazeWidth);
}

void BuildAndRepairRemainingRows(EllerState& state, core::RandomSource& random,
                                 canvas::Canvas* canvas) {
    BuildLowerRows(state, random);
    RefreshPlainRows(state);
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
}

void PlaceWestWallsFirstPass(EllerState& state, core::RandomSource& random) {
    for (int c = 2; c <= state.MazeWidth; ++c)
        if (random.Random() < 0.4) state.MazeRows.Put(state.CurrentRow, WestPos(c), '|');
}

void PlaceWestWallsSecondPass(EllerState& state, core::RandomSource& random) {
    RowTable& rows = state.MazeRows;
    const int r = state.CurrentRow;
    PutLabel(rows, r, 1, state.SetCounter);
    for (int c = 2; c <= state.MazeWidth; ++c) {
        if (random.Random() < 0.32) rows.Put(r, WestPos(c), '|');
        if (rows.Is(r, WestPos(c), '|')) ++state.SetCounter;
        PutLabel(rows, r, c, state.SetCounter);
    }
}

void CloseCellRowSouthSides(EllerState& state) {
    CloseSouthUnderRuns(state.MazeRows, state.CurrentRow, state.MazeWidth);
}

void WriteBottomBorder(EllerState& state) {
    state.MazeRows.SetRow(2 * state.MazeHeight + 1, Hyphens(state.MazeWidth));
}

void CutColumnOne(EllerState& state) {
    const int cellRow = state.MazeHeight / 2 - 1;
    if (cellRow < 1) return;  // no such row in a maze of fewer than four cell rows
    if (!HasInnerWestWall(state.MazeRows, 2 * cellRow, state.MazeWidth)) return;
    state.MazeRows.PutTwo(2 * cellRow + 1, MarkPos(1), "--");
}

}  // namespace rowmaze
