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
        {"prim", "mazeloom", kWorkbenchMinSide, kWorkbenchMaxSide, false,
         Workbench<mazeloom::PrimGenerateMaze>},
        {"kruskal", "mazeloom", kWorkbenchMinSide, kWorkbenchMaxSide, false,
         Workbench<mazeloom::KruskalGenerateMaze>},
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
