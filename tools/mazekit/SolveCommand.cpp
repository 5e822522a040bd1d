// mazekit solve: the cells of the path a solver marks, one "x y" line each.
#include <charconv>

#include "CommandLine.h"
#include "Commands.h"
#include "WaveTracing.h"

namespace mazekit {

namespace {

// One "x y" line per cell, in the path's order.
std::string CellLines(const std::vector<core::CellPos>& path) {
    std::string text;
    text.reserve(path.size() * 10);
    constexpr int kDigits = 11;  // the longest int, sign included
    char line[2 * kDigits + 2];
    for (const core::CellPos& cell : path) {
        char* end = std::to_chars(line, line + kDigits, cell.x).ptr;
        *end++ = ' ';
        end = std::to_chars(end, end + kDigits, cell.y).ptr;
        *end++ = '\n';
        text.append(line, end);
    }
    return text;
}

int Solve(const CommandLine& line, std::ostream& out, std::ostream&) {
    const core::ReadResult maze = line.ReadMaze(0);
    const int width = maze.width, height = maze.height;
    const core::CellPos start =
        line.IsSet("from") ? line.Cell("from", width, height) : core::CellPos{0, 0};
    const core::CellPos goal =
        line.IsSet("to") ? line.Cell("to", width, height) : core::CellPos{width - 1, height - 1};
    const QString how = line.Value("method");
    std::vector<core::CellPos> path;
    if (how == u"recursive")
        path = core::SearchPath(maze.maze, width, height, start, goal);
    else if (how == u"wave")
        path = mazeloom::WaveTracePath(maze.maze, start, goal);
    else
        Fail("--method is recursive or wave, not \"" + Text(how) + "\"");
    if (path.empty()) return kNoPath;
    out << CellLines(path);
    return kSuccess;
}

}  // namespace

Command SolveCommand() {
    return {"solve",
            "Print the cells of the path the solver marks.",
            "Prints the cells the solver marks, one \"x y\" per line, in the order it marks "
            "them:\nrecursive from the start to the goal, wave from the goal back to the start.\n"
            "Exit status 1 with no output when there is no path.",
            {MazeFileArgument("FILE")},
            {QCommandLineOption("from", "Start cell (default 0,0).", "X,Y"),
             QCommandLineOption("to", "Goal cell (default W-1,H-1).", "X,Y"),
             QCommandLineOption(
                 "method",
                 "recursive (the default: the windows' Solve) or wave (the workbench's Lee "
                 "solver).",
                 "recursive|wave", "recursive")},
            std::nullopt,
            Solve};
}

}  // namespace mazekit
