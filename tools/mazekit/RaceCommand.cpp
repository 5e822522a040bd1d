// mazekit race: every solver on the same mazes of each algorithm, side by side.
#include "Batch.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Progress.h"
#include "Race.h"

namespace mazekit {

namespace {

// The solvers named, each with every choice of its options, or every solver so.
std::vector<registry::SolverVariant> ChosenSolvers(const CommandLine& line) {
    // SolverVariants gives each solver once for every choice of its options, so with no SOLVER
    // arguments every variant of every solver is raced.
    const std::vector<registry::SolverVariant> variants = registry::SolverVariants();
    if (line.ArgumentCount() == 0) return variants;
    std::vector<registry::SolverVariant> chosen;
    for (int i = 0; i < line.ArgumentCount(); ++i) {
        // Each argument is looked up by name; an unknown one goes to Fail with the list of known
        // solver names.
        const registry::Solver* solver = registry::FindSolver(Text(line.Argument(i)));
        if (!solver)
            Fail("unknown solver \"" + Text(line.Argument(i)) + "\"; use " + SolverNames());
        // Every variant of the named solver is kept in the registry's order, so "wall-follower"
        // brings in both hands; a solver named twice is raced twice.
        for (const registry::SolverVariant& variant : variants)
            if (variant.solver == solver) chosen.push_back(variant);
    }
    return chosen;
}

// Reads the batch settings, braid and jobs, picks the solvers and plans the algorithms before any
// maze is built, then prints the figures and optionally writes the chart.
int Race(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const BatchSettings settings = ReadBatchSettings(line);
    const double braid = line.Braid();
    const int jobs = line.Jobs();
    const std::vector<registry::SolverVariant> solvers = ChosenSolvers(line);
    // The option's value is split on spaces with empty words dropped, so repeated spaces add
    // nothing; without --algorithms the list is empty and PlanAlgorithms decides what that plans.
    const QStringList algorithms = line.IsSet("algorithms")
                                       ? line.Value("algorithms").split(u' ', Qt::SkipEmptyParts)
                                       : QStringList();
    const std::vector<PlannedAlgorithm> plan = PlanAlgorithms(algorithms, settings, "race", err);
    // Progress goes to err, so out carries only the table or the CSV.
    Progress progress(err);
    const RaceResult race = RunRace(
        plan, solvers, settings.seeds, braid, jobs,
        [&](std::size_t done, std::size_t total) {
            // Reports each finished maze as "maze N of TOTAL", using the counts RunRace passes.
            progress.Show("maze " + std::to_string(done) + " of " + std::to_string(total));
        },
        settings.mask.mask);
    // Cleared before printing, so the progress line on err is gone before the figures appear when
    // both streams share a terminal.
    progress.Clear();
    // --csv switches the whole output to CSV; otherwise it is the people's table.
    out << (line.IsSet("csv") ? RaceCsv(race) : RaceTable(race));
    // The chart is extra to the printed figures and is written only when the batch settings name a
    // chart file.
    if (!settings.chart.isEmpty()) WriteChart(settings.chart, RaceChartSvg(race));
    return kSuccess;
}

}  // namespace

Command RaceCommand() {
    Command command{
        "race",
        "Race the solvers on the same mazes: cells entered and visited, path lengths.",
        "Builds N mazes of W x H cells with each algorithm of --algorithms (every one when it\n"
        "is not given), seeds 1..N, each as `mazekit generate ALGO W H --seed S --braid P`\n"
        "builds it, runs each solver named (every one when none is; the wall follower with\n"
        "each hand, the random mouse with seed S) from the top-left to the bottom-right cell,\n"
        "and prints one row per algorithm and solver with the mean and the standard deviation\n"
        "of: the cells it entered per cell of the maze (a walker's steps, a search's cells\n"
        "taken from its queue, the cells dead-end filling fills), the share of cells it\n"
        "visited, and its path's length against the shortest. Runs that did not reach the\n"
        "goal (the wall follower circling, the mouse at its limit) are left out of the means\n"
        "and counted as failed. Algorithms are planned as survey plans them. On a mask\n"
        "(--mask, --mask-text) the mazes are built and braided on it by the algorithms that\n"
        "take one (every one of them when --algorithms is not given), the solvers run from\n"
        "its first cell to its last in row order, and the cells entered per cell and the\n"
        "share visited count its cells only.",
        {{"SOLVER", QString::fromStdString(SolverNames()) + "; none: all of them."}},
        QList{QCommandLineOption("algorithms",
                                 "The algorithms whose mazes the solvers race on, every word up "
                                 "to the next option: " +
                                     QString::fromStdString(AlgorithmNames()) +
                                     " (default: all of them).",
                                 "ALGO ...")} +
            BatchOptions("the cells entered per cell as a grid of squares, one row per "
                         "algorithm and one column per solver,") +
            QList{BraidOption()},
        std::nullopt,
        Race};
    // Lets the last argument, SOLVER, be given any number of times, including none, which
    // ChosenSolvers relies on when it loops over every argument or takes all solvers.
    command.repeatLast = Command::Repeat::NoneOrMore;
    return command;
}

}  // namespace mazekit
