/*
 * Runs the SOLVE button's four-step cycle. Each press rebuilds MazeGrid from the text rows, clears
 * and redraws the maze, then marks one corner path, both, the other one, or none. SolveStep
 * carries the position from one press to the next.
 */
#include "EllerSolve.h"

#include "EllerMarkers.h"
#include "PathSearch.h"
#include "RowFile.h"
#include "RowView.h"

namespace rowmaze {

void RecursiveSolve(const EllerState& state, canvas::Canvas& canvas, int xs, int ys, int xg,
                    int yg) {
    const std::vector<core::CellPos> path =
        core::SearchPath(state.MazeGrid, core::CellPos{xs, ys}, core::CellPos{xg, yg});
    MarkPath(canvas, path, state.CellSize, state.MazeOffset);
}

std::string SolvePress(EllerState& state, canvas::Canvas& canvas) {
    if (!HasMaze(state)) return {};
    // These are the last zero-based cell indices; a 10 x 8 maze gives corners (0, 0), (9, 7) and
    // (0, 7).
    const int right = state.MazeWidth - 1, bottom = state.MazeHeight - 1;
    // RecursiveSolve searches MazeGrid, so the grid must match the rows before any step marks a
    // path.
    FillWallGridFromEllerRows(state);
    ClearDrawingArea(canvas);
    ++state.SolveStep;
    DrawMazeRows(state, canvas);
    // A fifth press raises 4 to 5, which is set back to 1, so presses run 1, 2, 3, 4, 1, and so
    // on; step 4 falls to default and shows no path.
    if (state.SolveStep == 5) state.SolveStep = 1;
    switch (state.SolveStep) {
        case 1:
            RecursiveSolve(state, canvas, 0, 0, right, bottom);
            return "SOLVE+";
        case 2:
            RecursiveSolve(state, canvas, 0, 0, right, bottom);
            RecursiveSolve(state, canvas, 0, bottom, right, 0);
            return "SOLVE2";
        case 3:
            RecursiveSolve(state, canvas, 0, bottom, right, 0);
            return "SHOW";
        default:
            return kSolveCaption;
    }
}

}  // namespace rowmaze
