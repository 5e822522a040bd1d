// The generators every program, test and benchmark follows, one row each. Two lists name them
// again, each kept in step by a test that fails on a generator it lacks: the lab's words for
// them (mazelab/LabNotes.cpp) and the statistics test's expected shares of dead ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GrowingTree.h"
#include "Mask.h"
#include "Maze.h"
#include "Option.h"
#include "RandomSource.h"
#include "StepObserver.h"

namespace registry {

// The largest side any generator builds and any maze file is read at.
inline constexpr int kMaxSide = 2000;

// A built maze as the program's SAVE stores it: the file holds the first
// `width` x `height` cells of `grid`.
struct BuiltMaze {
    core::Maze grid;
    int width = 0;
    int height = 0;
};

// What a build may be told besides its size; each field belongs to one option below.
struct BuildOptions {
    classic::GrowingTreePick pick;
    // The cells the maze is built on, one piece; null for the whole rectangle.
    // A build on a mask is the mask's W x H, whatever size it is asked for. A
    // mask of several pieces or none, or one given to a generator that does not
    // take a mask, throws std::invalid_argument.
    const core::Mask* mask = nullptr;
};

// An option a generator takes besides its size: growing-tree's --pick.
using GeneratorOption = Option<BuildOptions>;

struct Generator {
    const char* name;
    const char* character;  // one line on the mazes it makes
    int minSide;            // the sizes it builds: a window's own, or larger
    int maxSide;
    // Its window warns about an odd size and builds all the same, one cell short on that side:
    // the last column or row stays apart (see LeavesCellsApart).
    bool warnsOnOddSize = false;
    bool takesMask = false;  // it builds on any connected set of cells, not only a rectangle
    std::vector<GeneratorOption> options = {};
    // One build (for a window's algorithm: in a freshly started program), drawing from `random`.
    BuiltMaze (*build)(int width, int height, core::RandomSource& random,
                       const BuildOptions& options);
    // The same build, telling `observe` of every step; the same draws and the
    // same maze when the observer lets it run to its end. Null for a
    // generator that tells nothing of its steps.
    BuiltMaze (*buildWatched)(int width, int height, core::RandomSource& random,
                              const BuildOptions& options,
                              const core::StepFunction& observe) = nullptr;
};

// Every generator, in the order the help lists them.
const std::vector<Generator>& Generators();
// The generators that build on a mask, in the same order.
std::vector<const Generator*> GeneratorsTakingMask();
// The generator of that name, or nullptr.
const Generator* FindGenerator(std::string_view name);

// Whether a width x height build on the whole rectangle leaves cells its walk never reaches, so
// the far corner lies apart from the first cell: the depth-first walk carves an odd side one cell
// short. A build on a mask carves every cell of it and is never apart.
bool LeavesCellsApart(const Generator& generator, int width, int height);

// A generator with one choice of its options, for tables that must cover them all.
struct GeneratorVariant {
    const Generator* generator;
    std::string label;  // "prim", "growing-tree --pick random"
    BuildOptions options;
};

// Every generator with its default options, then once more for each sample
// value after the first of each of its options.
std::vector<GeneratorVariant> GeneratorVariants();

}  // namespace registry
