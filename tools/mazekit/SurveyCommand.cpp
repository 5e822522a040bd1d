/*
 * Implements the survey subcommand. SurveyCommand builds its Command entry, with the help text,
 * the batch options and Survey as the handler. Survey reads the batch settings and the job count,
 * and turns the named algorithms into a plan. It then runs the survey while showing progress on
 * the error stream. Finally it prints a table, or CSV, to the output stream and can also write an
 * SVG chart.
 */
#include "Batch.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Progress.h"
#include "Survey.h"

namespace mazekit {

namespace {

int Survey(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const BatchSettings settings = ReadBatchSettings(line);
    const int jobs = line.Jobs();
    QStringList names;
    for (int i = 0; i < line.ArgumentCount(); ++i)
        names << line.Argument(i);
    const std::vector<PlannedAlgorithm> plan = PlanAlgorithms(names, settings, "survey", err);
    Progress progress(err);
    const std::vector<SurveyRow> rows = RunSurvey(
        plan, settings.seeds, jobs,
        [&](std::size_t done, std::size_t total) {
            // The counts cover mazes across the whole plan: three algorithms with 100 seeds each
            // give a total of 300.
            progress.Show("maze " + std::to_string(done) + " of " + std::to_string(total));
        },
        settings.mask.mask);
    // Clearing the progress line here keeps it from lingering on the error stream once the results
    // are printed.
    progress.Clear();
    out << (line.IsSet("csv") ? SurveyCsv(rows) : SurveyTable(rows));
    // The chart is written only when a chart path was given, and it comes on top of the text
    // output, not in place of it.
    if (!settings.chart.isEmpty()) WriteChart(settings.chart, SurveyChartSvg(rows));
    return kSuccess;
}

}  // namespace

Command SurveyCommand() {
    Command command{
        "survey",
        "Compare the algorithms' mazes: dead ends, junctions, corridors, path lengths.",
        "Builds N mazes of W x H cells with each algorithm named (every one when none is),\n"
        "seeds 1..N, each as `mazekit generate ALGO W H --seed S` builds it, and prints one\n"
        "row per algorithm with the mean and the standard deviation of: the share of dead\n"
        "ends, of junctions (3 or 4 open sides) and of straight corridor cells, and the\n"
        "longest path and the corner-to-corner path, in cells per cell of the maze. An\n"
        "algorithm whose sizes leave W x H out is left out with a note; depth is surveyed\n"
        "at the even size below an odd one. On a mask (--mask, --mask-text) the mazes are\n"
        "built on it by the algorithms that take one (every one of them when none is named),\n"
        "the shares are of its cells and the corner path runs from its first cell to its\n"
        "last in row order.",
        {{"ALGO", QString::fromStdString(AlgorithmNames()) + "; none: all of them."}},
        BatchOptions("the figures as a grouped bar chart, one group per algorithm,"),
        std::nullopt,
        Survey};
    // This lets ALGO be given zero or more times; with none, every algorithm is surveyed.
    command.repeatLast = Command::Repeat::NoneOrMore;
    return command;
}

}  // namespace mazekit
