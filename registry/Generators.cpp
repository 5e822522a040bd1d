#include "Generators.h"

#include <memory>

#include "AldousBroder.h"
#include "BinaryTree.h"
#include "DepthFirstBuild.h"
#include "EllerClassic.h"
#include "EllerGenerator.h"
#include "GrowingTreePick.h"
#include "HuntAndKill.h"
#include "KruskalGenerator.h"
#include "PrimGenerator.h"
#include "RecursiveDivision.h"
#include "RowFile.h"
#include "Sidewinder.h"
#include "Wilson.h"

namespace registry {

namespace {

// The workbench's spin edits hold 10..100, and its SAVE stores the whole grid;
// its builds run here up to kMaxSide.
constexpr int kWorkbenchMinSide = 10;
constexpr int kClassicMinSide = 1;

// A workbench build fills the grid it is given, whose size is the maze's.
template <bool (*Generate)(core::Maze&, int, int, core::RandomSource&, const mazeloom::StepHook&)>
BuiltMaze Workbench(int width, int height, core::RandomSource& random, const BuildOptions&) {
    BuiltMaze maze;
    Generate(maze.grid, width, height, random, {});
    maze.width = maze.grid.Width();
    maze.height = maze.grid.Height();
    return maze;
}

template <bool (*Generate)(core::Maze&, int, int, core::RandomSource&, core::StepCallback)>
BuiltMaze WorkbenchWatched(int width, int height, core::RandomSource& random, const BuildOptions&,
                           const core::StepFunction& observe) {
    BuiltMaze maze;
    Generate(maze.grid, width, height, random, core::StepCallback(observe));
    maze.width = maze.grid.Width();
    maze.height = maze.grid.Height();
    return maze;
}

// A fresh program: the byte grid all zero and the text rows empty. SAVE stores
// the size as asked for, odd or not, from a grid that is larger than that.
// Beyond the window's 100 a side the program's grids grow to fit.
BuiltMaze Depth(int width, int height, core::RandomSource& random, const BuildOptions&) {
    auto state = std::make_unique<delvemaze::DelveState>();
    delvemaze::BuildMaze(*state, width, height, random);
    return {std::move(state->MazeGrid), state->MazeWidth, state->MazeHeight};
}

BuiltMaze DepthWatched(int width, int height, core::RandomSource& random, const BuildOptions&,
                       const core::StepFunction& observe) {
    auto state = std::make_unique<delvemaze::DelveState>();
    delvemaze::BuildMazeWatched(*state, width, height, random, observe);
    return {std::move(state->MazeGrid), state->MazeWidth, state->MazeHeight};
}

// The first =Eller= press of a fresh program, which re-seeds after its first
// row of cells; SAVE stores the rows' walls.
BuiltMaze Eller(int width, int height, core::RandomSource& random, const BuildOptions&) {
    auto state = std::make_unique<rowmaze::EllerState>();
    rowmaze::BuildEllerMaze(*state, width, height, random);
    return {rowmaze::SaveGrid(*state), state->MazeWidth, state->MazeHeight};
}

BuiltMaze EllerWatched(int width, int height, core::RandomSource& random, const BuildOptions&,
                       const core::StepFunction& observe) {
    auto state = std::make_unique<rowmaze::EllerState>();
    rowmaze::BuildEllerMazeWatched(*state, width, height, random, observe);
    return {rowmaze::SaveGrid(*state), state->MazeWidth, state->MazeHeight};
}

// A classic generator fills a grid of the maze's size.
template <void (*Generate)(core::Maze&, int, int, core::RandomSource&)>
BuiltMaze Classic(int width, int height, core::RandomSource& random, const BuildOptions&) {
    BuiltMaze maze{{}, width, height};
    Generate(maze.grid, width, height, random);
    return maze;
}

template <bool (*Generate)(core::Maze&, int, int, core::RandomSource&, core::StepCallback)>
BuiltMaze ClassicWatched(int width, int height, core::RandomSource& random, const BuildOptions&,
                         const core::StepFunction& observe) {
    BuiltMaze maze{{}, width, height};
    Generate(maze.grid, width, height, random, core::StepCallback(observe));
    return maze;
}

BuiltMaze GrowingTree(int width, int height, core::RandomSource& random,
                      const BuildOptions& options) {
    BuiltMaze maze{{}, width, height};
    classic::GrowingTree(maze.grid, width, height, random, options.pick);
    return maze;
}

BuiltMaze GrowingTreeWatched(int width, int height, core::RandomSource& random,
                             const BuildOptions& options, const core::StepFunction& observe) {
    BuiltMaze maze{{}, width, height};
    classic::GrowingTreeWatched(maze.grid, width, height, random, options.pick,
                                core::StepCallback(observe));
    return maze;
}

bool ReadPick(std::string_view value, BuildOptions& options) {
    const std::optional<classic::GrowingTreePick> pick = ParseGrowingTreePick(value);
    if (pick) options.pick = *pick;
    return pick.has_value();
}

const GeneratorOption kPick{
    "pick",
    "HOW",
    "the active cell each step grows from",
    kGrowingTreePickValues,
    "the newest (the default, long corridors), one at random (short dead ends), or the newest "
    "with chance P and otherwise one at random.",
    {"newest", "random", "mixed:0.5"},
    ReadPick};

}  // namespace

const std::vector<Generator>& Generators() {
    // One row a generator; a field left out keeps the default of Generator.
    static const std::vector<Generator> generators = {
        {.name = "prim",
         .character = "the workbench's Prim: grows from one cell, many short dead ends around it",
         .minSide = kWorkbenchMinSide,
         .maxSide = kMaxSide,
         .build = Workbench<mazeloom::PrimGenerateMaze>,
         .buildWatched = WorkbenchWatched<mazeloom::PrimGenerateMazeWatched>},
        {.name = "kruskal",
         .character = "the workbench's Kruskal: walls opened in random order, short dead ends",
         .minSide = kWorkbenchMinSide,
         .maxSide = kMaxSide,
         .build = Workbench<mazeloom::KruskalGenerateMaze>,
         .buildWatched = WorkbenchWatched<mazeloom::KruskalGenerateMazeWatched>},
        {.name = "depth",
         .character = "delvemaze's depth-first walk: long winding corridors, a pull up and right",
         .minSide = delvemaze::kMinSide,
         .maxSide = kMaxSide,
         .warnsOnOddSize = true,
         .build = Depth,
         .buildWatched = DepthWatched},
        {.name = "eller",
         .character = "rowmaze's modified Eller: row by row, its parts joined afterwards",
         .minSide = rowmaze::kMinSide,
         .maxSide = rowmaze::kMaxSide,
         .build = Eller,
         .buildWatched = EllerWatched},
        {.name = "binary-tree",
         .character = "each cell opens north or east: open top row and east column",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::BinaryTree>,
         .buildWatched = ClassicWatched<classic::BinaryTreeWatched>},
        {.name = "sidewinder",
         .character = "runs along each row open north once: open top row, easy ways up",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::Sidewinder>,
         .buildWatched = ClassicWatched<classic::SidewinderWatched>},
        {.name = "aldous-broder",
         .character = "a random walk: every perfect maze equally likely, many dead ends",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::AldousBroder>,
         .buildWatched = ClassicWatched<classic::AldousBroderWatched>},
        {.name = "wilson",
         .character = "loop-erased walks: every perfect maze equally likely, many dead ends",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::Wilson>,
         .buildWatched = ClassicWatched<classic::WilsonWatched>},
        {.name = "hunt-and-kill",
         .character = "a walk that hunts for a new start when stuck: long corridors",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::HuntAndKill>,
         .buildWatched = ClassicWatched<classic::HuntAndKillWatched>},
        {.name = "growing-tree",
         .character = "grows from the newest, a random or a mixed active cell (--pick)",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .options = {kPick},
         .build = GrowingTree,
         .buildWatched = GrowingTreeWatched},
        {.name = "recursive-division",
         .character = "an open area cut by straight walls with one gap: boxy",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::RecursiveDivision>,
         .buildWatched = ClassicWatched<classic::RecursiveDivisionWatched>},
        {.name = "eller-classic",
         .character = "classic Eller, row by row in memory of one row: short east-west runs",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .build = Classic<classic::EllerClassic>,
         .buildWatched = ClassicWatched<classic::EllerClassicWatched>},
    };
    return generators;
}

const Generator* FindGenerator(std::string_view name) {
    for (const Generator& generator : Generators())
        if (name == generator.name) return &generator;
    return nullptr;
}

std::vector<GeneratorVariant> GeneratorVariants() {
    return VariantsOf<GeneratorVariant>(Generators());
}

}  // namespace registry
