// mazekit stats: a maze file's figures, as lines or as JSON.
#include "CommandLine.h"
#include "Commands.h"
#include "LongestPath.h"
#include "MazeStats.h"

namespace mazekit {

namespace {

int Stats(const CommandLine& line, std::ostream& out, std::ostream&) {
    const analysis::MazeStats stats = analysis::ComputeStats(line.ReadMaze(0).maze);
    out << (line.IsSet("json") ? analysis::FormatStatsJson(stats) : analysis::FormatStats(stats));
    return kSuccess;
}

}  // namespace

Command StatsCommand() {
    return {"stats",
            "Count cells, walls, parts, loops, dead ends, junctions, corridors, the longest path.",
            QStringLiteral(
                "Prints \"key: value\" lines: size, cells, open inner walls, all joined, parts,\n"
                "loops (open inner walls - cells + parts), dead ends, and the length in cells of\n"
                "the path the solvers mark from the top-left to the bottom-right cell; then the\n"
                "share of dead ends, the junctions of 3 and of 4 open sides, the straight and\n"
                "turning corridor cells, the longest path (cells on the largest shortest path\n"
                "between two cells) with its ends and whether it is exact (a maze with loops of\n"
                "more than %1 cells gets a lower bound), and the average steps from a dead end\n"
                "to the first junction. Shares are of all cells.")
                .arg(analysis::kExactLongestPathCells),
            {MazeFileArgument("FILE")},
            {QCommandLineOption("json",
                                "One JSON object with the same keys: counts as integers, shares "
                                "as numbers 0..1, yes and no as true and false, none as null.")},
            std::nullopt,
            Stats};
}

}  // namespace mazekit
