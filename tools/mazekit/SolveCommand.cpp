// mazekit solve: the cells of the path a solver marks, one "x y" line each, and what it took.
#include <algorithm>
#include <charconv>

#include "CommandLine.h"
#include "Commands.h"
#include "KeyValues.h"
#include "Solving.h"

namespace mazekit {

namespace {

using analysis::CellJson;
using analysis::Count;
using analysis::Entries;
using analysis::EntriesJson;
using analysis::EntriesText;
using analysis::Real;
using analysis::Value;
using analysis::Words;

// One "x y" line per cell, in the path's order.
std::string CellLines(const std::vector<core::CellPos>& path) {
    // Each cell becomes an "x y" line. For example, cell (12, -3) becomes "12 -3" followed by a
    // line end, six bytes. An empty path gives an empty string, so nothing is printed.
    std::string text;
    // Ten bytes a cell is only a first guess at the size; append grows the string past it where
    // the numbers are longer.
    text.reserve(path.size() * 10);
    // Each to_chars call gets exactly kDigits bytes of room. Together, the buffer holds two such
    // numbers, the space and the line end: 2 × 11 + 2 = 24 bytes.
    constexpr int kDigits = 11;  // the longest int, sign included
    char line[2 * kDigits + 2];
    for (const core::CellPos& cell : path) {
        // to_chars writes no terminator; its ptr points just past the last digit, so the space
        // goes right after the number.
        char* end = std::to_chars(line, line + kDigits, cell.x).ptr;
        *end++ = ' ';
        end = std::to_chars(end, end + kDigits, cell.y).ptr;
        *end++ = '\n';
        // Only the bytes written so far are copied, not the whole buffer.
        text.append(line, end);
    }
    return text;
}

// "[[x, y], ...]"
std::string CellsJson(const std::vector<core::CellPos>& cells) {
    // No cells give "[]", with no separator before the first cell.
    std::string json = "[";
    for (std::size_t i = 0; i < cells.size(); ++i)
        json += (i > 0 ? ", " : "") + CellJson(cells[i]);
    return json + "]";
}

// What the run took: the figures --stats prints, with the cells themselves in JSON.
Entries RunEntries(const SolverRun& run, const std::vector<core::CellPos>& path, int cells,
                   bool withCells) {
    // The shares divide by `cells`, the maze's own cells. For example, 50 visited cells in a 10 ×
    // 10 maze give a visited share of 0.5000, to four places.
    const solvers::Solution& solution = run.solution;
    Entries entries = {
        {"solver", Words(run.chosen.solver->name)},
        {"outcome", Words(OutcomeWords(solution.outcome))},
        {"path length",
         path.empty() ? Value{"none", "null"} : Count(static_cast<long long>(path.size()))},
        {"visited cells", Count(static_cast<long long>(solution.visited.size()))},
        {"visited share", Real(static_cast<double>(solution.visited.size()) / cells, 4)},
        {"cells entered", Count(solution.entered)},
        {"entered per cell", Real(static_cast<double>(solution.entered) / cells, 4)},
    };
    if (withCells) {
        // These lists have an empty text form and only a JSON form, so they are added only for
        // --json.
        entries.push_back({"path", {{}, CellsJson(path)}});
        entries.push_back({"visited", {{}, CellsJson(solution.visited)}});
    }
    return entries;
}

int Solve(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const core::ReadResult maze = line.ReadMaze(0);
    const int width = maze.width, height = maze.height;
    // Without --from or --to, the ends are the mask's first and last cells in row order. A given
    // cell outside the mask makes the command fail.
    const core::CellPos start = CellOption(line, "from", maze, core::FirstMazeCell(maze.mask));
    const core::CellPos goal =
        CellOption(line, "to", maze, core::LastMazeCell(maze.mask, width, height));
    // This check runs after the maze is read, so an unreadable file is reported before a misused
    // --json.
    if (line.IsSet("json") && !line.IsSet("stats")) Fail("--json goes with --stats");
    // The task points at maze.mask, so `maze` must stay alive until the run is done.
    const solvers::Task task{maze.maze, width, height, start, goal, &maze.mask};
    const SolverRun run = RunSolver(line, task);
    std::vector<core::CellPos> path = run.solution.path;
    // The wave marks its path from the goal back.
    if (run.chosen.alias && run.chosen.alias->goalFirst) std::reverse(path.begin(), path.end());
    // The note goes to standard error, so standard output stays a plain path or one JSON object.
    if (const std::string note = ShortfallNote(run, task); !note.empty())
        err << "mazekit: " << note << '\n';
    const int cells = static_cast<int>(core::MazeCellCount(maze.mask, width, height));
    if (line.IsSet("json")) {
        out << EntriesJson(RunEntries(run, path, cells, true));
    } else {
        out << CellLines(path);
        if (line.IsSet("stats")) out << EntriesText(RunEntries(run, path, cells, false));
    }
    // Exit status kNoPath whenever the final path is empty, including after a wall follower
    // circles or the mouse hits its step limit.
    return path.empty() ? kNoPath : kSuccess;
}

}  // namespace

Command SolveCommand() {
    // The description ends with the solver list, minus its last character.
    return {"solve",
            "Print the cells of the path a solver finds, and with --stats what it took.",
            "Prints the cells of the path the solver ends with, one \"x y\" per line, from the "
            "start\nto the goal (wave, the old name of breadth-first, from the goal back to the "
            "start).\nExit status 1 with no path printed when it finds none; why the wall "
            "follower or the\nrandom mouse gave up goes to standard error. --stats adds what "
            "the run took: the\nsolver, its outcome, the path's length, the cells it visited and "
            "the cells it entered\n(a walker's steps, a search's cells taken from its queue, the "
            "cells dead-end filling\nfills), each also per cell of the maze.\n\nSolvers:\n" +
                QString::fromStdString(SolverList()).chopped(1),
            {MazeFileArgument("FILE")},
            QList{QCommandLineOption("from",
                                     "Start cell (default 0,0; on a mask its first cell in "
                                     "row order).",
                                     "X,Y"),
                  QCommandLineOption("to",
                                     "Goal cell (default W-1,H-1; on a mask its last cell in "
                                     "row order).",
                                     "X,Y"),
                  MethodOption()} +
                SolverOptions() +
                QList{SeedOption("walk"), DrawsOption(),
                      QCommandLineOption("stats",
                                         "Also print what the run took, one \"key: "
                                         "value\" line each, after the path."),
                      QCommandLineOption("json",
                                         "With --stats: one JSON object with the same keys "
                                         "instead, and the path and the visited cells as "
                                         "lists of [x, y].")},
            std::nullopt,
            Solve};
}

}  // namespace mazekit
