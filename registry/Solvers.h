// The solvers every program, test and benchmark follows, one row each. One list names them again,
// kept in step by a test that fails on a solver it lacks: the lab's words for them
// (mazelab/LabNotes.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Option.h"
#include "RandomSource.h"
#include "Solution.h"
#include "StepObserver.h"
#include "WallFollower.h"

namespace registry {

// What a run may be told besides its task; each field belongs to one option below.
struct SolveOptions {
    solvers::Hand hand = solvers::Hand::Left;
};

// An option a solver takes besides its task: the wall follower's --hand.
using SolverOption = Option<SolveOptions>;

// An older name a solver still answers to.
struct SolverAlias {
    const char* name;
    // Under this name the path is told from the goal back to the start: the workbench's wave,
    // as mazekit always printed it.
    bool goalFirst;
};

struct Solver {
    const char* name;
    const char* character;  // one line on how it goes about it
    std::vector<SolverAlias> aliases = {};
    bool draws = false;  // it walks on the random source (--seed); the others never draw
    std::vector<SolverOption> options = {};
    // One run; `observer`, when given, is told every step.
    solvers::Solution (*solve)(const solvers::Task& task, const SolveOptions& options,
                               core::RandomSource& random, const core::StepFunction* observer);
};

// Every solver, in the order the help lists them; the first is the default.
const std::vector<Solver>& Solvers();
// The solver of that name or alias, or nullptr.
const Solver* FindSolver(std::string_view name);
// The alias of that name, or nullptr.
const SolverAlias* FindSolverAlias(std::string_view name);

// A solver with one choice of its options, for tables that must cover them all.
struct SolverVariant {
    const Solver* solver;
    std::string label;  // "tremaux", "wall-follower --hand right"
    SolveOptions options;
};

// Every solver with its default options, then once more for each sample value after the first
// of each of its options.
std::vector<SolverVariant> SolverVariants();

}  // namespace registry
