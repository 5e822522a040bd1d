// A whole depth-first build, from the sizes to a wall grid ready to draw, solve and store.
#pragma once

#include <string>

#include "Canvas.h"
#include "DelveState.h"
#include "Mask.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace delvemaze {

// Runs one build on the given state, as the generate button does: sets
// MazeWidth and MazeHeight (8..2000 each, odd sizes carved one cell smaller;
// the window offers 8..100), GridWidth and GridHeight, walks, writes the text
// rows and reads them into MazeGrid, growing the working grids first when the
// size needs more than they hold. Afterwards core::FormatMazeText(MazeGrid,
// MazeWidth, MazeHeight) is what SAVE stores. Throws std::invalid_argument
// for a size outside 8..2000.
void BuildMaze(DelveState& state, int width, int height, core::RandomSource& random);

// The same build, clearing the picture between writing and reading the rows.
void BuildMaze(DelveState& state, int width, int height, core::RandomSource& random,
               canvas::Canvas& laby);

// The same build on a mask's inside cells (W x H, one piece, W and H in
// 8..2000): every cell of the W x H grid is carved, an odd side too, the cells
// outside stay closed on every side, and the walk covers the inside cells as
// above, the start pair drawn again while its cell falls outside. Afterwards
// MazeWidth and MazeHeight are the mask's.
void BuildMaze(DelveState& state, const core::Mask& mask, core::RandomSource& random);

// The same build, telling `observe` of every step of the walk (see
// RunWalkWatched). False, and the rows not written, when the observer stopped it.
// A mask, when given, is width x height, and the build is the one on the mask.
bool BuildMazeWatched(DelveState& state, int width, int height, core::RandomSource& random,
                      const core::StepFunction& observe, const core::Mask* mask = nullptr);

// The maze file text that SAVE writes right after one build in a freshly
// started program (byte grid all zero, text rows empty).
std::string FreshBuildText(int width, int height, core::RandomSource& random);

}  // namespace delvemaze
