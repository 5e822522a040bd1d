/*
 * Registers every maze generator as one row of a static table that pairs a name, a size range,
 * mask support and options with two plain function pointers: one for a quiet build and one that
 * reports each step. The adapters in the anonymous namespace bridge each algorithm's own signature
 * to the shared BuiltMaze signature. Templates over function-pointer parameters wrap the
 * grid-filling generators, while dedicated functions wrap the delvemaze and rowmaze builders,
 * which keep their own state objects. Each adapter checks the mask first through TakeMask or
 * RefuseMask, so a mask reaches only rows marked takesMask. Lookup and variant listing all scan
 * the same table in its order.
 */
#include "Generators.h"

#include <memory>
#include <stdexcept>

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
// The whole-rectangle classic generators and the classic walks accept any side from a single cell
// up, while the depth and eller rows take their minimum from their own programs.
constexpr int kClassicMinSide = 1;

// The mask a build is given, checked, with the build's size set to the mask's.
// Every generator that takes a mask walks from one cell to all the others, so
// a mask whose cells fall apart (or that has none) would never finish.
const core::Mask* TakeMask(const BuildOptions& options, int& width, int& height) {
    // With no mask, width and height stay as asked, and the null return tells the generator to
    // fill the whole rectangle.
    if (!options.mask) return nullptr;
    // Exactly one piece is required: an empty mask (zero pieces) and a split one (two or more)
    // both throw before any grid is built.
    if (core::CountPieces(*options.mask) != 1)
        throw std::invalid_argument("a maze is built on a mask whose cells form one piece");
    // The caller's sizes are overwritten through the references, so the grid is sized to the mask
    // whatever was asked; a 30 x 20 request on a 12 x 8 mask builds 12 x 8.
    width = options.mask->Width();
    height = options.mask->Height();
    return options.mask;
}

// A generator that needs the whole rectangle refuses a mask rather than build past it.
void RefuseMask(const BuildOptions& options) {
    // The throw comes before any grid or state is made, so a refused build leaves nothing behind.
    if (options.mask)
        throw std::invalid_argument("this generator builds on a whole rectangle only");
}

// A generator that builds on any connected set of cells (the workbench's and
// the classic walks) fills a grid of the maze's size, or of the mask's.
template <class Observer>
using AreaGenerate = bool (*)(core::Maze&, int, int, core::RandomSource&, Observer,
                              const core::Mask*);

// The template parameter is the generator's own function, so each generator gets its own
// instantiation with no captured state, and the table's build field can hold a plain function
// pointer to it.
template <AreaGenerate<core::NoObserver> Generate>
BuiltMaze OnArea(int width, int height, core::RandomSource& random, const BuildOptions& options) {
    // TakeMask must run before the BuiltMaze is made, because it may change the width and height
    // the maze records.
    const core::Mask* mask = TakeMask(options, width, height);
    BuiltMaze maze{{}, width, height};
    Generate(maze.grid, width, height, random, core::NoObserver{}, mask);
    return maze;
}

// The same shape as OnArea, but it needs the StepCallback instantiation of the generator, which
// the table names as a separate template argument.
template <AreaGenerate<core::StepCallback> Generate>
BuiltMaze OnAreaWatched(int width, int height, core::RandomSource& random,
                        const BuildOptions& options, const core::StepFunction& observe) {
    const core::Mask* mask = TakeMask(options, width, height);
    BuiltMaze maze{{}, width, height};
    Generate(maze.grid, width, height, random, core::StepCallback(observe), mask);
    return maze;
}

// A fresh program: the byte grid all zero and the text rows empty. SAVE stores
// the size as asked for, odd or not, from a grid that is larger than that.
// Beyond the window's 100 a side the program's grids grow to fit.
BuiltMaze Depth(int width, int height, core::RandomSource& random, const BuildOptions& options) {
    // A fresh state for every build means no earlier build's grids or rows carry into this one;
    // the state is dropped when the function returns.
    auto state = std::make_unique<delvemaze::DelveState>();
    if (const core::Mask* mask = TakeMask(options, width, height))
        delvemaze::BuildMaze(*state, *mask, random);
    else
        delvemaze::BuildMaze(*state, width, height, random);
    // The size returned is the state's own MazeWidth and MazeHeight, not the arguments, so SAVE
    // stores whatever the builder recorded; the grid is moved out because the state dies at
    // return.
    return {std::move(state->MazeGrid), state->MazeWidth, state->MazeHeight};
}

BuiltMaze DepthWatched(int width, int height, core::RandomSource& random,
                       const BuildOptions& options, const core::StepFunction& observe) {
    auto state = std::make_unique<delvemaze::DelveState>();
    const core::Mask* mask = TakeMask(options, width, height);
    // Unlike Depth, the watched builder takes the sizes and the possibly null mask in one call;
    // TakeMask has already set the sizes to the mask's when there is one.
    delvemaze::BuildMazeWatched(*state, width, height, random, observe, mask);
    return {std::move(state->MazeGrid), state->MazeWidth, state->MazeHeight};
}

// The first =Eller= press of a fresh program, which re-seeds after its first
// row of cells; SAVE stores the rows' walls.
BuiltMaze Eller(int width, int height, core::RandomSource& random, const BuildOptions& options) {
    // Rowmaze builds whole rows of the rectangle, so a mask is refused before any state exists.
    RefuseMask(options);
    auto state = std::make_unique<rowmaze::EllerState>();
    rowmaze::BuildEllerMaze(*state, width, height, random);
    // The braced list is evaluated left to right, so SaveGrid reads the finished state before the
    // sizes are taken from the same state.
    return {rowmaze::SaveGrid(*state), state->MazeWidth, state->MazeHeight};
}

BuiltMaze EllerWatched(int width, int height, core::RandomSource& random,
                       const BuildOptions& options, const core::StepFunction& observe) {
    RefuseMask(options);
    auto state = std::make_unique<rowmaze::EllerState>();
    rowmaze::BuildEllerMazeWatched(*state, width, height, random, observe);
    return {rowmaze::SaveGrid(*state), state->MazeWidth, state->MazeHeight};
}

// A classic generator of the whole rectangle fills a grid of the maze's size.
template <void (*Generate)(core::Maze&, int, int, core::RandomSource&)>
BuiltMaze Classic(int width, int height, core::RandomSource& random, const BuildOptions& options) {
    // Every classic row has takesMask false, and this check makes a mask given anyway throw
    // instead of being ignored.
    RefuseMask(options);
    BuiltMaze maze{{}, width, height};
    Generate(maze.grid, width, height, random);
    return maze;
}

// The watched form takes a different function from Classic's: the bool-returning Watched variant
// that accepts a StepCallback. The table therefore names both, as with BinaryTree and
// BinaryTreeWatched.
template <bool (*Generate)(core::Maze&, int, int, core::RandomSource&, core::StepCallback)>
BuiltMaze ClassicWatched(int width, int height, core::RandomSource& random,
                         const BuildOptions& options, const core::StepFunction& observe) {
    RefuseMask(options);
    BuiltMaze maze{{}, width, height};
    Generate(maze.grid, width, height, random, core::StepCallback(observe));
    return maze;
}

// Growing tree has only the watched function, so the quiet build runs it with NoObserver;
// options.pick chooses the active cell, and a default BuildOptions passes GrowingTreePick's own
// default.
BuiltMaze GrowingTree(int width, int height, core::RandomSource& random,
                      const BuildOptions& options) {
    const core::Mask* mask = TakeMask(options, width, height);
    BuiltMaze maze{{}, width, height};
    classic::GrowingTreeWatched(maze.grid, width, height, random, options.pick, core::NoObserver{},
                                mask);
    return maze;
}

BuiltMaze GrowingTreeWatched(int width, int height, core::RandomSource& random,
                             const BuildOptions& options, const core::StepFunction& observe) {
    const core::Mask* mask = TakeMask(options, width, height);
    BuiltMaze maze{{}, width, height};
    classic::GrowingTreeWatched(maze.grid, width, height, random, options.pick,
                                core::StepCallback(observe), mask);
    return maze;
}

// On text that does not parse, options.pick is left untouched and false is returned, so the caller
// can report the value.
bool ReadPick(std::string_view value, BuildOptions& options) {
    const std::optional<classic::GrowingTreePick> pick = ParseGrowingTreePick(value);
    if (pick) options.pick = *pick;
    return pick.has_value();
}

// The first sample, "newest", counts as the default and gets no variant of its own; VariantsOf
// adds only growing-tree rows for "random" and "mixed:0.5".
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

// The function-local static is built once, on the first call, and never changed, so pointers into
// it from FindGenerator and the other lookups stay valid for the whole run. Designated
// initializers must follow Generator's field order (name, character, minSide, maxSide,
// warnsOnOddSize, takesMask, options, build, buildWatched), or a row fails to compile.
const std::vector<Generator>& Generators() {
    // One row a generator; a field left out keeps the default of Generator.
    static const std::vector<Generator> generators = {
        {.name = "prim",
         .character = "the workbench's Prim: grows from one cell, many short dead ends around it",
         .minSide = kWorkbenchMinSide,
         .maxSide = kMaxSide,
         .takesMask = true,
         .build = OnArea<mazeloom::PrimGenerateMazeWatched>,
         .buildWatched = OnAreaWatched<mazeloom::PrimGenerateMazeWatched>},
        {.name = "kruskal",
         .character = "the workbench's Kruskal: walls opened in random order, short dead ends",
         .minSide = kWorkbenchMinSide,
         .maxSide = kMaxSide,
         .takesMask = true,
         .build = OnArea<mazeloom::KruskalGenerateMazeWatched>,
         .buildWatched = OnAreaWatched<mazeloom::KruskalGenerateMazeWatched>},
        {.name = "depth",
         .character = "delvemaze's depth-first walk: long winding corridors, a pull up and right",
         .minSide = delvemaze::kMinSide,
         .maxSide = kMaxSide,
         .warnsOnOddSize = true,
         .takesMask = true,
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
         .takesMask = true,
         .build = OnArea<classic::AldousBroderWatched>,
         .buildWatched = OnAreaWatched<classic::AldousBroderWatched>},
        {.name = "wilson",
         .character = "loop-erased walks: every perfect maze equally likely, many dead ends",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .takesMask = true,
         .build = OnArea<classic::WilsonWatched>,
         .buildWatched = OnAreaWatched<classic::WilsonWatched>},
        {.name = "hunt-and-kill",
         .character = "a walk that hunts for a new start when stuck: long corridors",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .takesMask = true,
         .build = OnArea<classic::HuntAndKillWatched>,
         .buildWatched = OnAreaWatched<classic::HuntAndKillWatched>},
        {.name = "growing-tree",
         .character = "grows from the newest, a random or a mixed active cell (--pick)",
         .minSide = kClassicMinSide,
         .maxSide = kMaxSide,
         .takesMask = true,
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

// The pointers come from the static table, in table order; with these rows they are prim, kruskal,
// depth, aldous-broder, wilson, hunt-and-kill and growing-tree.
std::vector<const Generator*> GeneratorsTakingMask() {
    std::vector<const Generator*> taking;
    for (const Generator& generator : Generators())
        if (generator.takesMask) taking.push_back(&generator);
    return taking;
}

// The match is exact and case-sensitive, and generators have no aliases, unlike FindSolver.
const Generator* FindGenerator(std::string_view name) {
    for (const Generator& generator : Generators())
        if (name == generator.name) return &generator;
    return nullptr;
}

// Only the depth row sets warnsOnOddSize, so this is true only for depth with an odd side: 21 x 20
// gives true, 20 x 20 gives false. A mask is not consulted here.
bool LeavesCellsApart(const Generator& generator, int width, int height) {
    return generator.warnsOnOddSize && (width % 2 != 0 || height % 2 != 0);
}

// With these rows this gives 14 variants: the 12 generators with default options, plus
// growing-tree with --pick random and with --pick mixed:0.5.
std::vector<GeneratorVariant> GeneratorVariants() {
    return VariantsOf<GeneratorVariant>(Generators());
}

}  // namespace registry
