#include "Algorithms.h"

#include <memory>

#include "DepthFirstBuild.h"
#include "EllerGenerator.h"
#include "KruskalGenerator.h"
#include "PrimGenerator.h"
#include "RowFile.h"

namespace mazekit {

namespace {

// The workbench's spin edits hold 10..100; its SAVE stores the whole grid.
constexpr int kWorkbenchMinSide = 10;
constexpr int kWorkbenchMaxSide = 100;

BuiltMaze Prim(int width, int height, core::RandomSource& random) {
    BuiltMaze maze;
    mazeloom::PrimGenerateMaze(maze.grid, width, height, random);
    maze.width = maze.grid.Width();
    maze.height = maze.grid.Height();
    return maze;
}

BuiltMaze Kruskal(int width, int height, core::RandomSource& random) {
    BuiltMaze maze;
    mazeloom::KruskalGenerateMaze(maze.grid, width, height, random);
    maze.width = maze.grid.Width();
    maze.height = maze.grid.Height();
    return maze;
}

// A fresh program: the byte grid all zero and the text rows empty. SAVE stores
// the size as asked for, odd or not, from a grid that is larger than that.
BuiltMaze Depth(int width, int height, core::RandomSource& random) {
    auto state = std::make_unique<delvemaze::DelveState>();
    delvemaze::BuildMaze(*state, width, height, random);
    return {std::move(state->MazeGrid), state->MazeWidth, state->MazeHeight};
}

// The first =Eller= press of a fresh program, which re-seeds after its first
// row of cells; SAVE stores the rows' walls.
BuiltMaze Eller(int width, int height, core::RandomSource& random) {
    auto state = std::make_unique<rowmaze::EllerState>();
    rowmaze::BuildEllerMaze(*state, width, height, random);
    return {rowmaze::SaveGrid(*state), state->MazeWidth, state->MazeHeight};
}

}  // namespace

const std::vector<Algorithm>& Algorithms() {
    static const std::vector<Algorithm> algorithms = {
        {"prim", "mazeloom", kWorkbenchMinSide, kWorkbenchMaxSide, false, Prim},
        {"kruskal", "mazeloom", kWorkbenchMinSide, kWorkbenchMaxSide, false, Kruskal},
        {"depth", "delvemaze", delvemaze::kMinSide, delvemaze::kMaxSide, true, Depth},
        {"eller", "rowmaze", rowmaze::kMinSide, rowmaze::kMaxSide, false, Eller},
    };
    return algorithms;
}

const Algorithm* FindAlgorithm(std::string_view name) {
    for (const Algorithm& algorithm : Algorithms())
        if (name == algorithm.name) return &algorithm;
    return nullptr;
}

}  // namespace mazekit
