// The Eller rows to and from the shared maze file, and into the wall grid.
#pragma once

#include <string>

#include "Canvas.h"
#include "EllerState.h"
#include "MazeFile.h"

namespace rowmaze {

// Whether SAVE and SOLVE have a maze to work on.
bool HasMaze(const EllerState& state);

// The W x H cells as SAVE stores them: a north wall where "-" stands over the
// cell in MazeRows, a west wall where "|" stands before it.
core::Maze SaveGrid(const EllerState& state);
// The text SAVE writes for the held maze; empty when there is none.
std::string SaveText(const EllerState& state);
// SAVE: writes the held maze to `path` with the core's safe save (a new file
// renamed into place). Writes nothing when no maze is held.
core::WriteResult SaveMazeFile(const EllerState& state, const std::string& path);

// Reads the maze file for LOAD, refusing sides above 50 and below 1.
core::ReadResult ReadEllerFile(const std::string& path);
// LOAD of a file read whole (`file` must be Ok): the rows of PlainRows and
// FloodRows, then MazeRows with a closed bottom border; the new size, a held
// maze and the SOLVE cycle at its start. Given a canvas, clears the drawing
// area and draws the maze. Only a flag of 1 is a wall.
void LoadRows(EllerState& state, const core::ReadResult& file, canvas::Canvas* canvas = nullptr);

// Refreshes the plain copies and fills MazeGrid from FloodRows, border cells closed.
void FillWallGridFromEllerRows(EllerState& state);

// The traced names, each an alias of the routine it stands for.
inline constexpr auto& ploh15_ = FillWallGridFromEllerRows;

}  // namespace rowmaze
