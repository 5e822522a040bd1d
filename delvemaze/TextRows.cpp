/*
 * Carries a carved CellGrid into the wall grid through text rows. WriteTextRows turns the wall
 * positions into " -" and " |" pieces. ReadTextRowsIntoWallGrid reads the rows back character by
 * character into MazeGrid. Both take W and H from MazeWidth and MazeHeight.
 */
#include "TextRows.h"

#include <string_view>

namespace delvemaze {

namespace {

// The character at a position counted from 1, or 0 past the row's end.
char CharAt(std::string_view row, int position) {
    const auto index = static_cast<std::size_t>(position - 1);
    // Position 0 wraps to the largest index, so it reads as past the end as well.
    return index < row.size() ? row[index] : '\0';
}

}  // namespace

void WriteTextRows(DelveState& state) {
    const int width = state.MazeWidth, height = state.MazeHeight;
    const auto& grid = state.CellGrid;
    // Only rows 0..2H + 1 are emptied before being rebuilt.
    for (int row = 0; row <= 2 * height + 1; ++row)
        state.TextRows[row].clear();
    for (int j = 0; j <= height; ++j) {
        std::string& row = state.TextRows[2 * j];
        row += " ";
        for (int k = 0; k <= width; ++k)
            row += grid[2 * k + 1][2 * j] != 0 ? " -" : "  ";
    }
    for (int j = 0; j <= height; ++j) {
        std::string& row = state.TextRows[2 * j + 1];
        for (int k = 0; k <= width; ++k)
            row += grid[2 * k][2 * j + 1] != 0 ? " |" : "  ";
    }
}

void ClearLaby(canvas::Canvas& laby) {
    laby.SetPenColor(canvas::Colour::Blue);
    laby.SetBrushColor(canvas::Colour::BtnFace);
    laby.Rectangle(0, 0, 2000, 2000);
}

void WriteTextRowsAndClearLaby(DelveState& state, canvas::Canvas& laby) {
    WriteTextRows(state);
    ClearLaby(laby);
}

void ReadTextRowsIntoWallGrid(DelveState& state) {
    const int width = state.MazeWidth, height = state.MazeHeight;
    core::Maze& maze = state.MazeGrid;
    // Resizing first sets every cell open, so column 2W, which the loop skips, stays open.
    maze.Resize(2 * width + 1, 2 * height + 1, {0, 0});
    for (int y = 0; y <= 2 * height; ++y)
        for (int x = 0; x < 2 * width; ++x) {
            core::MazeCell& cell = maze(x, y);
            if (y == 2 * height) {
                cell = {1, 1};
                continue;
            }
            // Row 2y starts with " ", and piece x takes positions 2x + 2 and 2x + 3. North of (0,
            // 0) is therefore the "-" at position 3, written from CellGrid[1][0].
            cell.North = CharAt(state.TextRows[2 * y], 2 * x + 3) == '-' ? 1 : 0;
            // Row 2y + 1 has no leading space, so the "|" of piece x falls at position 2x + 2,
            // written from CellGrid[2x][2y + 1].
            cell.West = CharAt(state.TextRows[2 * y + 1], 2 * x + 2) == '|' ? 1 : 0;
        }
}

}  // namespace delvemaze
