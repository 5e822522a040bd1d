// mazekit stats: the figures of one maze file or of many, as lines or as JSON.
#include "CommandLine.h"
#include "Commands.h"
#include "KeyValues.h"
#include "MazeStats.h"
#include "PrintableText.h"
#include "Solving.h"

namespace mazekit {

namespace {

// One file's block among several: its name first, then its figures, or why it
// was not read.
std::string FileBlock(const std::string& name, const std::string& figures,
                      const std::string& failure, bool json) {
    if (json) {
        const std::string head = "{\n  \"file\": " + analysis::JsonString(name) + ",";
        if (!failure.empty())
            return head + "\n  \"error\": " + analysis::JsonString(failure) + "\n}";
        return head + figures.substr(1, figures.size() - 2);  // without its braces' line end
    }
    const std::string head = "file: " + core::PrintableText(name) + "\n";
    return head + (failure.empty() ? figures : "error: " + core::PrintableText(failure) + "\n");
}

// The figures of one maze; with --method the path is that solver's, not the shortest way.
std::string Figures(const CommandLine& line, const core::ReadResult& maze, bool json) {
    analysis::MazeStats stats = analysis::ComputeStats(maze.maze, maze.mask);
    if (line.IsSet("method")) {
        const solvers::Task task{maze.maze,
                                 maze.width,
                                 maze.height,
                                 core::FirstMazeCell(maze.mask),
                                 core::LastMazeCell(maze.mask, maze.width, maze.height),
                                 &maze.mask};
        stats.pathLength = static_cast<int>(RunSolver(line, task).solution.path.size());
    }
    return json ? analysis::FormatStatsJson(stats) : analysis::FormatStats(stats);
}

int Stats(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const bool json = line.IsSet("json");
    if ((line.IsSet("hand") || line.IsSet("seed") || line.IsSet("draws")) && !line.IsSet("method"))
        Fail("--hand, --seed and --draws go with --method");
    // Checked once, not in the block of every file.
    if (line.IsSet("method")) {
        CheckedSolver(line);
        line.RandomSource();
    }
    if (line.ArgumentCount() == 1) {
        out << Figures(line, line.ReadMaze(0), json);
        return kSuccess;
    }
    // Many files in one process: each in its block, in the order given; one
    // that cannot be read is told in its block and on standard error, and the
    // others are measured all the same.
    int status = kSuccess;
    out << (json ? "[\n" : "");
    for (int i = 0; i < line.ArgumentCount(); ++i) {
        std::string figures, failure;
        try {
            figures = Figures(line, line.ReadMaze(i), json);
        } catch (const Failure& refused) {
            failure = refused.what();
            err << "mazekit: " << core::PrintableText(failure) << '\n';
            status = refused.Status();
        }
        out << (i > 0 ? (json ? ",\n" : "\n") : "")
            << FileBlock(Text(line.Argument(i)), figures, failure, json);
    }
    out << (json ? "\n]\n" : "");
    return status;
}

}  // namespace

Command StatsCommand() {
    Command command{
        "stats",
        "Count cells, walls, parts, loops, dead ends, junctions, corridors, the longest path.",
        QStringLiteral(
            "Prints \"key: value\" lines: size, cells, open inner walls, all joined, parts,\n"
            "loops (open inner walls - cells + parts), dead ends, and the length in cells of\n"
            "the shortest way from the top-left to the bottom-right cell (with --method, of\n"
            "the path that solver ends with); then the share of dead ends, the junctions of 3\n"
            "and of 4 open sides, the straight and turning corridor cells, the longest path\n"
            "(cells on the largest shortest path between two cells) with its ends, whether it\n"
            "is exact (always, at every size) and the breadth-first sweeps it took, and the\n"
            "average steps from a dead end to the first junction (none without a dead end).\n"
            "Shares are of all cells. On a maze file with a mask the cells are the mask's:\n"
            "the outside ones count nowhere, and the path runs from its first cell to its\n"
            "last in row order.\n\n"
            "Given several files, it measures them all in one run: one block each, in their\n"
            "order, headed \"file: NAME\" and parted by a blank line (with --json an array of\n"
            "objects, each with its \"file\"). A file that cannot be read gets \"error: WHY\"\n"
            "in its block, the reason on standard error and exit status 2; the rest are\n"
            "measured all the same."),
        {MazeFileArgument("FILE")},
        QList{QCommandLineOption("json",
                                 "One JSON object with the same keys: counts as integers, shares "
                                 "as numbers 0..1, yes and no as true and false, none as null."),
              MethodOption(QStringLiteral("the shortest way"))} +
            SolverOptions() + QList{SeedOption("walk"), DrawsOption()},
        std::nullopt,
        Stats};
    command.repeatLast = Command::Repeat::OneOrMore;
    return command;
}

}  // namespace mazekit
