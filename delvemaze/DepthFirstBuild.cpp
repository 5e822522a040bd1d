/*
 * Runs one depth-first build from two sizes to a wall grid. Build checks the size, grows and sizes
 * the working grids, and runs the walk on CellGrid. It then carries the result into MazeGrid
 * through the text rows. The overloads only choose whether the picture is cleared, whether each
 * step is reported and whether a mask limits the cells.
 */
#include "DepthFirstBuild.h"

#include <memory>
#include <stdexcept>

#include "DepthFirstWalk.h"
#include "MazeFile.h"
#include "TextRows.h"

namespace delvemaze {

namespace {

template <class Observer>
bool Build(DelveState& state, int width, int height, core::RandomSource& random,
           canvas::Canvas* laby, Observer observe, const core::Mask* mask = nullptr) {
    // The size is checked before MakeRoomFor or any field is touched, so a refused size leaves
    // state as it was.
    if (width < kMinSide || width > kLargestSide || height < kMinSide || height > kLargestSide)
        throw std::invalid_argument("a depth-first maze is 8 to 2000 cells a side, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    MakeRoomFor(state, width, height);
    state.MazeWidth = width;
    state.MazeHeight = height;
    // A mask says which cells the maze has, so every one is carved, on an odd side too.
    state.GridWidth = mask ? 2 * width : GridExtent(width);
    state.GridHeight = mask ? 2 * height : GridExtent(height);
    // When the observer stops the walk, the rows and MazeGrid keep what the previous build left.
    if (!RunWalkWatched(state, random, observe, mask)) return false;
    if (laby)
        WriteTextRowsAndClearLaby(state, *laby);
    else
        WriteTextRows(state);
    // MazeGrid is rebuilt only from the rows just written, after the picture is cleared.
    ReadTextRowsIntoWallGrid(state);
    return true;
}

}  // namespace

void BuildMaze(DelveState& state, int width, int height, core::RandomSource& random) {
    Build(state, width, height, random, nullptr, core::NoObserver{});
}

void BuildMaze(DelveState& state, int width, int height, core::RandomSource& random,
               canvas::Canvas& laby) {
    Build(state, width, height, random, &laby, core::NoObserver{});
}

void BuildMaze(DelveState& state, const core::Mask& mask, core::RandomSource& random) {
    Build(state, mask.Width(), mask.Height(), random, nullptr, core::NoObserver{}, &mask);
}

bool BuildMazeWatched(DelveState& state, int width, int height, core::RandomSource& random,
                      const core::StepFunction& observe, const core::Mask* mask) {
    return Build(state, width, height, random, nullptr, core::StepCallback(observe), mask);
}

std::string FreshBuildText(int width, int height, core::RandomSource& random) {
    auto state = std::make_unique<DelveState>();
    BuildMaze(*state, width, height, random);
    // The text comes from a state that is new for each call, so it never depends on leftovers from
    // earlier builds.
    return core::FormatMazeText(state->MazeGrid, state->MazeWidth, state->MazeHeight);
}

}  // namespace delvemaze
