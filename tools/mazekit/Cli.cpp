#include "Cli.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <charconv>
#include <cstdint>
#include <memory>
#include <new>

#include "Algorithms.h"
#include "Arguments.h"
#include "Braid.h"
#include "DistanceMap.h"
#include "FileNames.h"
#include "GridView.h"
#include "HeatPalette.h"
#include "Limits.h"
#include "LongestPath.h"
#include "MazeStats.h"
#include "PathSearch.h"
#include "Picture.h"
#include "PrintCommand.h"
#include "PrintableText.h"
#include "SurveyCommand.h"
#include "WaveTracing.h"

namespace mazekit {

namespace {

constexpr int kMinCellPixels = 8;  // the workbench's smallest cells; its dots still fit
constexpr int kMaxCellPixels = 40;

// The maze file's text to standard output, or the file through the safe save.
void WriteMaze(const core::Maze& grid, int width, int height, const QString& fileName,
               std::ostream& out) {
    if (fileName.isEmpty()) {
        out << core::FormatMazeText(grid, width, height);
        return;
    }
    const core::WriteResult result =
        core::WriteMazeFile(EncodeFileName(fileName), grid, width, height);
    if (!result.ok) Fail(result.error);
}

core::CellPos ParseCell(const QString& text, const char* option, int width, int height) {
    const QStringList parts = text.split(u',');
    const std::optional<long long> x =
        parts.size() == 2 ? ParseNumber(parts[0], INT32_MIN, INT32_MAX) : std::nullopt;
    const std::optional<long long> y =
        parts.size() == 2 ? ParseNumber(parts[1], INT32_MIN, INT32_MAX) : std::nullopt;
    if (!x || !y) Fail(std::string(option) + " takes a cell as X,Y, not \"" + Text(text) + "\"");
    const core::CellPos cell{static_cast<int>(*x), static_cast<int>(*y)};
    if (!core::InArea(cell.x, cell.y, width, height))
        Fail(std::string(option) + " " + Text(text) + " lies outside the " + std::to_string(width) +
             " x " + std::to_string(height) + " maze");
    return cell;
}

// ---- generate ----

int Generate(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const SizedAlgorithm sized = line.AlgorithmAndSize();
    const BuildOptions options = ReadBuildOptions(line, *sized.algorithm);
    const QString outputName = line.OutputName();
    const std::unique_ptr<core::RandomSource> random = line.RandomSource();
    const double braid = line.Braid();
    WarnOnOddSize(sized, err);

    BuiltMaze maze;
    try {
        // Each program seeds from the clock when it starts; a fixed seed or a
        // replayed sequence ignores that.
        random->Randomize();
        maze = sized.algorithm->build(sized.width, sized.height, *random, options);
        analysis::Braid(maze.grid, maze.width, maze.height, braid, *random);
    } catch (const core::DrawsExhausted& exhausted) {
        Fail("the draw sequence ran out after " + std::to_string(exhausted.Used()) + " draws",
             kDrawsRanOut);
    }
    WriteMaze(maze.grid, maze.width, maze.height, outputName, out);
    return kSuccess;
}

Command GenerateCommand() {
    return {"generate",
            "Build a maze with one of the algorithms below, as a maze file.",
            "Builds a maze and prints it in the shared maze file format. With the algorithm of "
            "one\nof the windows it is byte for byte what that program's SAVE writes right "
            "after one\nbuild in a freshly started program; prim, kruskal and depth also build "
            "mazes larger\nthan the windows' 100 x 100, up to " +
                QString::number(kMaxSide) + " x " + QString::number(kMaxSide) +
                ". --braid then opens dead ends into loops, drawing on from\nthe same source. "
                "Exit status 3 when the --draws run out.\n\nAlgorithms:\n" +
                QString::fromStdString(AlgorithmList()).chopped(1),
            AlgorithmArguments(),
            {SeedOption(), DrawsOption(), PickOption(), BraidOption()},
            OutputSpec{"maze file", {}, false},
            Generate};
}

// ---- solve ----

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
    const core::CellPos start = line.IsSet("from")
                                    ? ParseCell(line.Value("from"), "--from", width, height)
                                    : core::CellPos{0, 0};
    const core::CellPos goal = line.IsSet("to") ? ParseCell(line.Value("to"), "--to", width, height)
                                                : core::CellPos{width - 1, height - 1};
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

// ---- convert ----

int Convert(const CommandLine& line, std::ostream& out, std::ostream&) {
    const core::ReadResult maze = line.ReadMaze(0);
    WriteMaze(maze.maze, maze.width, maze.height, line.OutputName(), out);
    return kSuccess;
}

Command ConvertCommand() {
    return {"convert",
            "Read a maze file and write it in the shared format.",
            "Reads a maze file with the suite's reader and writes it again in the shared "
            "format\n(CR LF line ends, one \"North  West\" line per cell).",
            {MazeFileArgument("IN")},
            {},
            OutputSpec{"maze file", {}, false},
            Convert};
}

// ---- render ----

int Render(const CommandLine& line, std::ostream&, std::ostream& err) {
    const QString fileName = line.OutputName();
    const PictureFormat format =
        fileName.endsWith(u".svg", Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;

    const core::ReadResult maze = line.ReadMaze(0);
    int cellSize = core::CellSizeFor(maze.width, maze.height);
    if (line.IsSet("cell")) {
        cellSize = ParseInt(line.Value("cell"), "--cell");
        if (cellSize < kMinCellPixels || cellSize > kMaxCellPixels)
            Fail("--cell must lie in " + std::to_string(kMinCellPixels) + ".." +
                 std::to_string(kMaxCellPixels) + ", not " + std::to_string(cellSize));
    }
    const QSize size = PictureSize(maze.width, maze.height, cellSize);
    if (format == PictureFormat::Png &&
        static_cast<long long>(size.width()) * size.height() > kMaxPngPixels)
        Fail("a PNG of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
             " pixels is more than the " + std::to_string(kMaxPngPixels / 1'000'000) +
             " million pixels mazekit draws; write an SVG instead" +
             (cellSize > kMinCellPixels ? " or give a smaller --cell" : ""));
    if (line.IsSet("from") && !line.IsSet("heat")) Fail("--from goes with --heat");
    std::optional<analysis::DistanceMap> heat;
    if (line.IsSet("heat")) {
        const core::CellPos start =
            line.IsSet("from") ? ParseCell(line.Value("from"), "--from", maze.width, maze.height)
                               : core::CellPos{0, 0};
        heat = analysis::DistancesFrom(maze.maze, maze.width, maze.height, start);
    }
    std::vector<core::CellPos> path;
    if (line.IsSet("longest")) {
        const analysis::LongestPath longest =
            analysis::FindLongestPath(maze.maze, maze.width, maze.height);
        if (!longest.exact)
            err << "mazekit: a maze this large with loops gets a long path, not surely the "
                   "longest\n";
        path = analysis::ShortestPath(maze.maze, maze.width, maze.height, longest.from, longest.to);
    } else if (line.IsSet("solve")) {
        path = core::SearchPath(maze.maze, {0, 0}, {maze.width - 1, maze.height - 1});
        if (path.empty())
            err << "mazekit: no path from 0,0 to " << maze.width - 1 << "," << maze.height - 1
                << "; the picture has no dots\n";
    }
    const std::string error =
        WritePicture(fileName, format, maze.maze, path, cellSize, heat ? &*heat : nullptr);
    if (!error.empty()) Fail(error);
    return kSuccess;
}

Command RenderCommand() {
    return {
        "render",
        "Draw a maze, with its corner-to-corner or longest path and a heat map if asked.",
        QStringLiteral(
            "Draws a maze as the workbench does, black walls on white, into a PNG or SVG "
            "picture.\nA PNG may have at most %1 million pixels (a 1000 x 1000 maze at 8 "
            "pixels a cell\nhas 64 million); larger ones are refused with exit status 2. "
            "An SVG has no limit:\nit draws each straight run of walls as one line. --heat "
            "colours each cell by its distance\nin steps from the start cell, dark violet near to "
            "yellow far (viridis, %2 steps;\ncells the start cannot reach are grey), under the "
            "walls and the dots.")
            .arg(kMaxPngPixels / 1'000'000)
            .arg(analysis::kHeatSteps),
        {MazeFileArgument("FILE")},
        {QCommandLineOption(
             "solve", "Mark the path from the top-left to the bottom-right cell with black dots."),
         QCommandLineOption("longest",
                            "Mark the longest path instead: a shortest path between the two "
                            "cells farthest apart."),
         QCommandLineOption("heat",
                            "Fill each cell with the colour of its distance from the "
                            "start cell."),
         QCommandLineOption("from", "The heat map's start cell (default 0,0).", "X,Y"),
         QCommandLineOption("cell",
                            QStringLiteral("Pixels per cell, %1..%2 (default: 16 up to 50 "
                                           "x 50 cells, 11 up to 70 x 70, else 8).")
                                .arg(kMinCellPixels)
                                .arg(kMaxCellPixels),
                            "PIXELS")},
        OutputSpec{"picture", {".png", ".svg"}, true},
        Render};
}

// ---- stats ----

int Stats(const CommandLine& line, std::ostream& out, std::ostream&) {
    const MazeStats stats = ComputeStats(line.ReadMaze(0).maze);
    out << (line.IsSet("json") ? FormatStatsJson(stats) : FormatStats(stats));
    return kSuccess;
}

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

// Every command, in the order mazekit --help lists them. A new command is one
// more line here.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        GenerateCommand(), SolveCommand(),  ConvertCommand(), RenderCommand(),
        StatsCommand(),    SurveyCommand(), PrintCommand(),
    };
    return commands;
}

std::string MainHelp(const QCommandLineParser& parser) {
    std::string text = HelpText(parser);
    text += "\nCommands:\n";
    for (const Command& command : Commands())
        text += "  " + Synopsis(command) + "\n      " + Text(command.summary) + "\n";
    text += "\nAlgorithms (ALGO of generate and print):\n" + AlgorithmList();
    text +=
        "\n'mazekit COMMAND --help' describes one command.\n"
        "Exit status: 0 done, 1 no path (solve), 2 bad arguments or a bad file,\n"
        "3 the draw sequence ran out.\n";
    return text;
}

}  // namespace

int Run(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    try {
        QCommandLineParser parser;
        parser.setApplicationDescription(
            "Runs the maze suite's algorithms without a window: the same code the windows run.");
        parser.addOption(HelpOption());
        parser.addPositionalArgument("command", "The command to run (see below).",
                                     "COMMAND [ARGUMENTS]");
        parser.setOptionsAfterPositionalArgumentsMode(
            QCommandLineParser::ParseAsPositionalArguments);
        if (!parser.parse(arguments)) Fail(Text(parser.errorText()) + " (see mazekit --help)");
        const QStringList rest = parser.positionalArguments();
        if (parser.isSet(QStringLiteral("help"))) {
            out << MainHelp(parser);
            return kSuccess;
        }
        if (rest.isEmpty()) Fail("no command given (see mazekit --help)");
        for (const Command& command : Commands()) {
            if (rest.first() != command.name) continue;
            CommandLine line(command);
            if (!line.Parse(QStringList{arguments.value(0)} + rest, out)) return kSuccess;
            return command.run(line, out, err);
        }
        Fail("unknown command \"" + Text(rest.first()) + "\" (see mazekit --help)");
    } catch (const Failure& failure) {
        // Names and tokens come from outside: nothing in them may steer the terminal.
        err << "mazekit: " << core::PrintableText(failure.what()) << '\n';
        return failure.Status();
    } catch (const std::bad_alloc&) {
        err << "mazekit: not enough memory\n";
        return kBadInput;
    }
}

}  // namespace mazekit
