#include "Algorithms.h"

#include <memory>

#include "DepthFirstBuild.h"
#include "EllerGenerator.h"
#include "KruskalGenerator.h"
#include "Limits.h"
#include "PrimGenerator.h"
#include "RowFile.h"

namespace mazekit {

namespace {

// The workbench's spin edits hold 10..100, and its SAVE stores the whole grid;
// mazekit runs its builds up to kMaxSide.
constexpr int kWorkbenchMinSide = 10;

// A workbench build fills the grid it is given, whose size is the maze's.
template <bool (*Generate)(core::Maze&, int, int, core::RandomSource&, const mazeloom::StepHook&)>
BuiltMaze Workbench(int width, int height, core::RandomSource& random) {
    BuiltMaze maze;
    Generate(maze.grid, width, height, random, {});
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
        {"prim", kWorkbenchMinSide, kMaxSide, false, Workbench<mazeloom::PrimGenerateMaze>},
        {"kruskal", kWorkbenchMinSide, kMaxSide, false, Workbench<mazeloom::KruskalGenerateMaze>},
        {"depth", delvemaze::kMinSide, delvemaze::kMaxSide, true, Depth},
        {"eller", rowmaze::kMinSide, rowmaze::kMaxSide, false, Eller},
    };
    return algorithms;
}

const Algorithm* FindAlgorithm(std::string_view name) {
    for (const Algorithm& algorithm : Algorithms())
        if (name == algorithm.name) return &algorithm;
    return nullptr;
}

}  // namespace mazekit
