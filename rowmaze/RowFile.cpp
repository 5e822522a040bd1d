/*
 * Converts between the held text rows and the core's wall grid. SaveGrid reads MazeRows for SAVE,
 * LoadRows writes all three row tables from a read file, and FillWallGridFromEllerRows builds
 * MazeGrid for the solver from FloodRows. Cell c of cell row i, both counted from 1, takes its
 * north side from row 2i - 1 and its west side from row 2i.
 */
#include "RowFile.h"

#include "RowView.h"

namespace rowmaze {

bool HasMaze(const EllerState& state) {
    return state.MazeReady && state.MazeWidth != 0 && state.MazeHeight != 0;
}

core::Maze SaveGrid(const EllerState& state) {
    const int width = state.MazeWidth, height = state.MazeHeight;
    const RowTable& rows = state.MazeRows;
    // The grid is one cell wider and taller than the maze; only the W x H cells are written below,
    // so the extra column and row keep the value given to the constructor.
    core::Maze grid(width + 1, height + 1, {1, 1});
    for (int i = 1; i <= height; ++i)
        for (int c = 1; c <= width; ++c) {
            core::MazeCell& cell = grid(c - 1, i - 1);
            // For c = 2, i = 1: north is read at row 1, position 5 (MarkPos), and west at row 2,
            // position 4 (WestPos).
            cell.North = rows.Is(2 * i - 1, MarkPos(c), '-') ? 1 : 0;
            cell.West = rows.Is(2 * i, WestPos(c), '|') ? 1 : 0;
        }
    return grid;
}

std::string SaveText(const EllerState& state) {
    if (!HasMaze(state)) return {};
    return core::FormatMazeText(SaveGrid(state), state.MazeWidth, state.MazeHeight);
}

core::WriteResult SaveMazeFile(const EllerState& state, const std::string& path) {
    if (!HasMaze(state)) return {};
    return core::WriteMazeFile(path, SaveGrid(state), state.MazeWidth, state.MazeHeight);
}

core::ReadResult ReadEllerFile(const std::string& path) {
    return core::ReadMazeFile(path, kMaxSide);
}

void LoadRows(EllerState& state, const core::ReadResult& file, canvas::Canvas* canvas) {
    const int width = file.width, height = file.height;
    state.MazeWidth = width;
    state.MazeHeight = height;
    for (int i = 1; i <= height; ++i) {
        std::string north, west;
        for (int c = 1; c <= width; ++c) {
            const core::MazeCell& cell = file.maze(c - 1, i - 1);
            // Each cell adds three characters, so the closing "|" brings a row to 3W + 1.
            north += cell.North == 1 ? " --" : "   ";
            west += cell.West == 1 ? "|  " : "   ";
        }
        north += "|";
        west += "|";
        state.PlainRows.SetRow(2 * i - 1, north);
        state.FloodRows.SetRow(2 * i - 1, north);
        state.PlainRows.SetRow(2 * i, west);
        state.FloodRows.SetRow(2 * i, west);
    }
    state.MazeReady = true;
    // MazeRows takes the label-free rows; its row 2H + 1 is then made all hyphens, since the file
    // supplies no row for the bottom border.
    for (int r = 1; r <= 2 * height; ++r)
        state.MazeRows.SetRow(r, state.PlainRows.Row(r));
    state.MazeRows.SetRow(2 * height + 1, Hyphens(width));
    // Setting SolveStep to 0 makes the next SOLVE press start at step 1.
    state.SolveStep = 0;
    if (canvas) {
        ClearDrawingArea(*canvas);
        DrawMazeRows(state, *canvas);
    }
}

void FillWallGridFromEllerRows(EllerState& state) {
    // The refresh comes first so that the grid follows MazeRows rather than whatever FloodRows
    // last held.
    RefreshPlainRows(state);
    const int width = state.MazeWidth, height = state.MazeHeight;
    const RowTable& rows = state.FloodRows;
    state.MazeGrid.Resize(width + 1, height + 1);
    for (int y = 0; y <= height; ++y)
        for (int x = 0; x <= width; ++x) {
            core::MazeCell& cell = state.MazeGrid(x, y);
            // The extra column x = W and the extra row y = H are closed on both sides.
            if (y == height || x == width) {
                cell = {1, 1};
                continue;
            }
            // In zero-based x these are MarkPos(x + 1) and WestPos(x + 1); x = 0, y = 0 reads row
            // 1, position 2 and row 2, position 1.
            cell.North = rows.Is(2 * y + 1, 3 * x + 2, '-') ? 1 : 0;
            cell.West = rows.Is(2 * y + 2, 3 * x + 1, '|') ? 1 : 0;
        }
}

}  // namespace rowmaze
