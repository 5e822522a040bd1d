// A solver of the registry run as solve and render run it: chosen by --method, with its options
// and draws, and its outcome in English.
#pragma once

#include <string>

#include "CommandLine.h"

namespace mazekit {

struct SolverRun {
    ChosenSolver chosen;
    solvers::Solution solution;
};

// The solver --method names, its options given checked against it, or the command fails.
ChosenSolver CheckedSolver(const CommandLine& line);

// Runs the solver --method names on the task with its options (--hand) and, for a solver that
// draws, --seed or --draws (else the clock); the command fails when it is given an option that
// is not the solver's, or when the draws run out.
SolverRun RunSolver(const CommandLine& line, const solvers::Task& task);

// The cell an option names ("X,Y"): one of the maze's cells, on a mask one of
// the mask's, or the command fails. `fallback` when the option is not given.
core::CellPos CellOption(const CommandLine& line, const QString& option,
                         const core::ReadResult& maze, core::CellPos fallback);

// The outcome as solve --stats tells it: "reached", "no way", "circling", "step limit".
const char* OutcomeWords(solvers::Outcome outcome);

// Why the run stopped short of the goal, for standard error: the wall follower circling or the
// mouse at its limit. Empty when it reached the goal or searched all it could reach.
std::string ShortfallNote(const SolverRun& run, const solvers::Task& task);

}  // namespace mazekit
