/*
 * Turns the solver chosen by --method into a checked run of a registry solver, and its result into
 * English. CheckedSolver rejects options that do not belong to that solver before anything runs.
 * RunSolver calls it first, then builds the options and the random source and runs the solver,
 * turning exhausted draws into a failure with status kDrawsRanOut. CellOption reads the start and
 * goal cells, while OutcomeWords and ShortfallNote describe the outcome for standard output and
 * standard error.
 */
#include "Solving.h"

#include "RandomMouse.h"

namespace mazekit {

ChosenSolver CheckedSolver(const CommandLine& line) {
    const ChosenSolver chosen = line.Solver();
    const registry::Solver& solver = *chosen.solver;
    // This call is made for its checks only; RunSolver builds the options again.
    line.SolveOptions(solver);
    if (!solver.draws &&
        (line.IsSet(QStringLiteral("seed")) || line.IsSet(QStringLiteral("draws")))) {
        // The message names every solver that draws, joined by " and ".
        QStringList drawing;
        for (const registry::Solver& other : registry::Solvers())
            if (other.draws) drawing << other.name;
        Fail("--seed and --draws are for " + Text(Listed(drawing, QStringLiteral(" and "))) +
             ", not " + solver.name);
    }
    return chosen;
}

SolverRun RunSolver(const CommandLine& line, const solvers::Task& task) {
    SolverRun run{CheckedSolver(line), {}};
    const registry::Solver& solver = *run.chosen.solver;
    const registry::SolveOptions options = line.SolveOptions(solver);
    const std::unique_ptr<core::RandomSource> random = line.RandomSource();
    try {
        // Running out of draws anywhere in the solve becomes a command failure that states how
        // many draws were used.
        random->Randomize();
        run.solution = solver.solve(task, options, *random, nullptr);
    } catch (const core::DrawsExhausted& exhausted) {
        Fail("the draw sequence ran out after " + std::to_string(exhausted.Used()) + " draws",
             kDrawsRanOut);
    }
    return run;
}

core::CellPos CellOption(const CommandLine& line, const QString& option,
                         const core::ReadResult& maze, core::CellPos fallback) {
    if (!line.IsSet(option)) return fallback;
    const core::CellPos cell = line.Cell(option, maze.width, maze.height);
    // line.Cell is given the maze's sides; this check also turns away cells the mask leaves
    // outside.
    if (!core::InMaze(maze.mask, cell.x, cell.y))
        Fail("--" + Text(option) + " " + Text(line.Value(option)) +
             " lies outside the maze's mask");
    return cell;
}

const char* OutcomeWords(solvers::Outcome outcome) {
    switch (outcome) {
        case solvers::Outcome::Reached:
            return "reached";
        case solvers::Outcome::NoWay:
            return "no way";
        case solvers::Outcome::Circling:
            return "circling";
        case solvers::Outcome::StepLimit:
            return "step limit";
        case solvers::Outcome::Stopped:
            // Stopped, and any value the switch does not name, reads "stopped".
            break;
    }
    return "stopped";
}

std::string ShortfallNote(const SolverRun& run, const solvers::Task& task) {
    // The goal as "x,y", e.g. "4,7".
    const std::string goal = std::to_string(task.goal.x) + "," + std::to_string(task.goal.y);
    switch (run.solution.outcome) {
        case solvers::Outcome::Circling:
            return std::string("the wall follower came back to its first step after ") +
                   std::to_string(run.solution.entered) + " steps: " + goal +
                   " cannot be reached with that hand on the wall";
        case solvers::Outcome::StepLimit:
            return "the random mouse gave up after " + std::to_string(run.solution.entered) +
                   " steps (" + std::to_string(solvers::kMouseStepsPerCell) +
                   " a cell) without reaching " + goal;
        // Reached, NoWay and Stopped need no note and give an empty string.
        default:
            return {};
    }
}

}  // namespace mazekit
