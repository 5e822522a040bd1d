/*
 * Registers every maze solver as one row of a static table holding its name, aliases, options,
 * whether it draws random numbers, and a solve lambda. Each lambda forwards to its solver through
 * Watched, which picks the observer type at run time from a nullable pointer, so one row serves
 * both quiet and observed runs. Lookup accepts a solver's name or any of its aliases, and the
 * variant list expands the hand option the same way the generators' pick option is expanded.
 */
#include "Solvers.h"

#include "AStar.h"
#include "Bidirectional.h"
#include "BreadthFirst.h"
#include "DeadEndFilling.h"
#include "DepthFirst.h"
#include "RandomMouse.h"
#include "Tremaux.h"

namespace registry {

namespace {

using solvers::Solution;
using solvers::Task;

// Runs `solve` with an observer over the caller's function, or with none, which costs nothing.
template <class Solve>
Solution Watched(const core::StepFunction* observer, Solve solve) {
    // The generic lambda is instantiated twice, once with StepCallback and once with NoObserver,
    // so each solver is compiled for both; both calls must return Solution for the conditional to
    // compile.
    return observer ? solve(core::StepCallback(*observer)) : solve(core::NoObserver{});
}

// An unknown value leaves options.hand as it was and returns false.
bool ReadHand(std::string_view value, SolveOptions& options) {
    if (value == "left")
        options.hand = solvers::Hand::Left;
    else if (value == "right")
        options.hand = solvers::Hand::Right;
    else
        return false;
    return true;
}

// "left" is the first sample and so the default; SolverVariants adds only "wall-follower --hand
// right".
const SolverOption kHand{"hand",
                         "left|right",
                         "the hand it keeps on the wall",
                         "left or right",
                         "left (the default) turns left wherever it can, right turns right.",
                         {"left", "right"},
                         ReadHand};

}  // namespace

// Built once on the first call and never changed, so pointers handed out by FindSolver and
// FindSolverAlias stay valid. Each lambda captures nothing and takes every input as a parameter,
// ignoring the options and random source it does not need. Designated initializers must keep
// Solver's field order.
const std::vector<Solver>& Solvers() {
    // One row a solver; a field left out keeps the default of Solver.
    static const std::vector<Solver> solvers = {
        {.name = "depth-first",
         .character = "the windows' Solve: goes deep, backs out of dead ends",
         .aliases = {{"recursive", false}},
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource&,
                const core::StepFunction* observer) {
                 // The inner lambda captures task by reference and is called inside Watched,
                 // before the outer lambda returns.
                 return Watched(observer,
                                [&](auto watch) { return solvers::DepthFirst(task, watch); });
             }},
        {.name = "breadth-first",
         .character = "the workbench's wave, spread out from the start: a shortest path",
         .aliases = {{"wave", true}},
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource&,
                const core::StepFunction* observer) {
                 return Watched(observer,
                                [&](auto watch) { return solvers::BreadthFirst(task, watch); });
             }},
        {.name = "wall-follower",
         .character = "one hand on the wall: no memory, lost when the goal stands on an island",
         .options = {kHand},
         .solve =
             [](const Task& task, const SolveOptions& options, core::RandomSource&,
                const core::StepFunction* observer) {
                 // Wall-follower is the only row that reads options, taking the hand ReadHand set,
                 // or the default of SolveOptions.
                 return Watched(observer, [&](auto watch) {
                     return solvers::WallFollower(task, options.hand, watch);
                 });
             }},
        {.name = "tremaux",
         .character = "chalk marks on passages, none walked more than twice: depth first on foot",
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource&,
                const core::StepFunction* observer) {
                 return Watched(observer,
                                [&](auto watch) { return solvers::Tremaux(task, watch); });
             }},
        {.name = "dead-end-filling",
         .character = "no walker: fills in dead ends until only the ways between the ends remain",
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource&,
                const core::StepFunction* observer) {
                 return Watched(observer,
                                [&](auto watch) { return solvers::DeadEndFilling(task, watch); });
             }},
        {.name = "random-mouse",
         .character = "turns at random, back only at dead ends; gives up after 100 steps a cell",
         .draws = true,
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource& random,
                const core::StepFunction* observer) {
                 // Random-mouse is the only row marked draws, and it is the only one whose lambda
                 // passes the RandomSource on to its solver.
                 return Watched(observer, [&](auto watch) {
                     return solvers::RandomMouse(task, random, watch);
                 });
             }},
        {.name = "a-star",
         .character = "a search drawn towards the goal by the Manhattan distance: a shortest path",
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource&,
                const core::StepFunction* observer) {
                 return Watched(observer, [&](auto watch) { return solvers::AStar(task, watch); });
             }},
        {.name = "bidirectional",
         .character = "two waves, from the start and the goal, meeting halfway: a shortest path",
         .solve =
             [](const Task& task, const SolveOptions&, core::RandomSource&,
                const core::StepFunction* observer) {
                 return Watched(observer,
                                [&](auto watch) { return solvers::Bidirectional(task, watch); });
             }},
    };
    return solvers;
}

// Within each row the name is checked before the aliases, with rows taken in order; "recursive"
// finds depth-first and "wave" finds breadth-first.
const Solver* FindSolver(std::string_view name) {
    for (const Solver& solver : Solvers()) {
        if (name == solver.name) return &solver;
        for (const SolverAlias& alias : solver.aliases)
            if (name == alias.name) return &solver;
    }
    return nullptr;
}

// The alias entry itself is returned rather than its solver, so the caller can read the alias's
// own flag; a main name such as "depth-first" gives nullptr.
const SolverAlias* FindSolverAlias(std::string_view name) {
    for (const Solver& solver : Solvers())
        for (const SolverAlias& alias : solver.aliases)
            if (name == alias.name) return &alias;
    return nullptr;
}

// With these rows this gives 9 variants: the 8 solvers with default options, plus wall-follower
// with --hand right.
std::vector<SolverVariant> SolverVariants() {
    return VariantsOf<SolverVariant>(Solvers());
}

}  // namespace registry
