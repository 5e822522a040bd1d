// Everything the Eller program holds for the whole run, owned by its window.
#pragma once

#include <string>

#include "EllerRows.h"
#include "Maze.h"
#include "MazeFile.h"
#include "StepObserver.h"

namespace rowmaze {

// Sizes the program works with: the spin edits offer 8..50, and the row
// tables hold at most 2 * 50 + 1 rows.
inline constexpr int kMinSide = 8;
inline constexpr int kMaxSide = 50;

struct EllerState {
    int MazeWidth = 0;       // W, in cells
    int MazeHeight = 0;      // H, in cells
    bool MazeReady = false;  // a maze has been built or loaded
    std::string MazeFileName = core::kMazeFileName;

    int SetCounter = 0;  // the last set label written by the generator
    int CurrentRow = 0;  // the row number of the cell row last built

    RowTable MazeRows;   // the maze as built or loaded, drawn and saved
    RowTable PlainRows;  // MazeRows without labels and marks
    RowTable FloodRows;  // the same, where the repair floods and opens walls

    int ExitReached = 0;       // the flood still ran at its pass limit with the far corner marked
    int BreakAll = 0;          // the repair opens every wall it finds in a scan
    int MarkedCells = 0;       // cells marked by the flood, counted by CountMarkedCells
    int RepairIterations = 0;  // iterations the last build's repair made (1..264)

    int SolveStep = 0;          // position in the SOLVE cycle, 0..4
    bool ReseedToggle = false;  // flipped by every build; a build that finds it false re-seeds
    int CellSize = 14;          // pixels per cell for the path markers
    int MazeOffset = 10;        // pixels from the drawing area's corner to the maze

    core::Maze MazeGrid;  // the wall grid made from the rows for each search

    // Who is told of the steps of the build under way (BuildEllerMazeWatched sets it for one
    // build); none for the window's builds, which then tell nobody.
    const core::StepFunction* Watcher = nullptr;
};

// Tells the state's watcher, if any, of one step of the build.
inline void Tell(const EllerState& state, const core::Step& step) {
    if (state.Watcher) (*state.Watcher)(step);
}

// Refreshes PlainRows and FloodRows from MazeRows: bars and hyphens are kept,
// every other character (labels, marks) becomes a blank.
void RefreshPlainRows(EllerState& state);

// The traced names, each an alias of the routine it stands for.
inline constexpr auto& labe01_ = RefreshPlainRows;

}  // namespace rowmaze
