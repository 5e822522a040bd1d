#include "Cli.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <charconv>
#include <cstdint>
#include <memory>
#include <new>

#include "Algorithms.h"
#include "Arguments.h"
#include "BoundedFile.h"
#include "Draws.h"
#include "FileNames.h"
#include "GridView.h"
#include "Limits.h"
#include "MazeFile.h"
#include "MazeStats.h"
#include "PathSearch.h"
#include "Picture.h"
#include "PrintCommand.h"
#include "PrintableText.h"
#include "SaveMessages.h"
#include "WaveTracing.h"

namespace mazekit {

namespace {

constexpr int kMinCellPixels = 8;  // the workbench's smallest cells; its dots still fit
constexpr int kMaxCellPixels = 40;
constexpr std::uint64_t kMaxDrawsFileBytes = std::uint64_t{256} << 20;

// A file name as the operating system wants it: the bytes the shell passed.
std::string LocalPath(const QString& fileName) {
    return EncodeFileName(fileName);
}

QCommandLineOption HelpOption() {
    return QCommandLineOption({"h", "help"}, "Show this help.");
}

// One command's parser: its name first, then its own arguments.
struct CommandLine {
    QCommandLineParser parser;
    QStringList arguments;  // the positional arguments after the command's name
};

// Parses a command's arguments. Returns false when help was asked for; it has
// then been printed.
bool ParseCommand(CommandLine& line, const QStringList& arguments, const QString& name,
                  const QStringList& argumentNames, std::ostream& out) {
    const std::string see = " (see mazekit " + Text(name) + " --help)";
    QCommandLineParser& parser = line.parser;
    if (!parser.parse(arguments)) Fail(Text(parser.errorText()) + see);
    if (parser.isSet(QStringLiteral("help"))) {
        out << HelpText(parser);
        return false;
    }
    line.arguments = parser.positionalArguments().mid(1);
    if (line.arguments.size() < argumentNames.size())
        Fail(Text(name) + " needs " + Text(argumentNames.join(u' ')) + see);
    if (line.arguments.size() > argumentNames.size())
        Fail("unexpected argument \"" + Text(line.arguments.at(argumentNames.size())) + "\"" + see);
    return true;
}

void Describe(QCommandLineParser& parser, const QString& name, const QString& summary,
              const QList<QPair<QString, QString>>& argumentHelp) {
    parser.setApplicationDescription(summary);
    parser.addOption(HelpOption());
    parser.addPositionalArgument(name, QStringLiteral("The command."), name);
    for (const auto& [argument, help] : argumentHelp)
        parser.addPositionalArgument(argument, help);
}

QStringList Names(const QList<QPair<QString, QString>>& argumentHelp) {
    QStringList names;
    for (const auto& entry : argumentHelp)
        names << entry.first;
    return names;
}

// The maze in a file, read all or nothing by the suite's reader, 1..kMaxSide
// cells a side (the windows take 100 or 50 at most).
core::ReadResult ReadMaze(const QString& fileName) {
    core::ReadResult result = core::ReadMazeFile(LocalPath(fileName), kMaxSide);
    if (!result.Ok()) Fail(core::ReadFailureLine(result, Text(fileName), kMaxSide));
    return result;
}

// The help of a command's maze file argument.
QString MazeFileHelp() {
    return QStringLiteral("A maze file, up to %1 cells a side.").arg(kMaxSide);
}

// The file named by an output option; empty when the option is not given.
QString OutputName(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option)) return {};
    const QString fileName = parser.value(option);
    if (fileName.isEmpty()) Fail("-o needs a file name");
    return fileName;
}

// The maze file's text to standard output, or the file through the safe save.
void WriteMaze(const core::Maze& grid, int width, int height, const QString& fileName,
               std::ostream& out) {
    if (fileName.isEmpty()) {
        out << core::FormatMazeText(grid, width, height);
        return;
    }
    const std::string path = LocalPath(fileName);
    const core::WriteResult result = core::WriteMazeFile(path, grid, width, height);
    if (!result.ok) Fail(SaveFailureLine(result.failure, path));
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

// The draws: the default source seeded from the clock, a fixed seed, or a replayed sequence.
std::unique_ptr<core::RandomSource> MakeSource(const QCommandLineParser& parser,
                                               const QCommandLineOption& seed,
                                               const QCommandLineOption& draws) {
    if (parser.isSet(seed) && parser.isSet(draws)) Fail("give --seed or --draws, not both");
    if (parser.isSet(seed)) {
        return std::make_unique<core::MersenneSource>(ParseSeed(parser.value(seed)));
    }
    if (parser.isSet(draws)) {
        const QString fileName = parser.value(draws);
        const core::WholeFile file = core::ReadWholeFile(LocalPath(fileName), kMaxDrawsFileBytes);
        if (file.status != core::FileStatus::Ok)
            Fail("cannot read the draws file \"" + Text(fileName) + "\": " +
                 core::FileStatusReason(file.status, file.error, file.size, kMaxDrawsFileBytes));
        DrawsParse parsed = ParseDraws(file.text);
        if (!parsed.ok)
            Fail("the draws file \"" + Text(fileName) + "\", line " + std::to_string(parsed.line) +
                 ": \"" + parsed.token + "\" is not a number 0..4294967295");
        return std::make_unique<core::SequenceSource>(std::move(parsed.values));
    }
    return std::make_unique<core::MersenneSource>();
}

// "10..2000 for prim and kruskal, 8..100 for depth, 8..50 for eller": the
// ranges in the table's order, algorithms with the same range named together.
std::string AlgorithmRanges() {
    std::string text;
    const std::vector<Algorithm>& algorithms = Algorithms();
    for (std::size_t i = 0; i < algorithms.size();) {
        std::size_t end = i + 1;
        while (end < algorithms.size() && algorithms[end].minSide == algorithms[i].minSide &&
               algorithms[end].maxSide == algorithms[i].maxSide)
            ++end;
        text += (i > 0 ? ", " : "") + std::to_string(algorithms[i].minSide) + ".." +
                std::to_string(algorithms[i].maxSide) + " for ";
        for (std::size_t k = i; k < end; ++k)
            text += std::string(k == i ? "" : k + 1 == end ? " and " : ", ") + algorithms[k].name;
        i = end;
    }
    return text;
}

int Generate(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    CommandLine line;
    const QList<QPair<QString, QString>> help = {
        {"ALGO", QString::fromStdString(AlgorithmNames()) + "."},
        {"W", QString::fromStdString("Width in cells: " + AlgorithmRanges() + ".")},
        {"H", "Height in cells, in the same range."}};
    Describe(line.parser, "generate",
             "Builds a maze with the algorithm of one of the windows and prints it in the shared "
             "maze\nfile format: byte for byte what that program's SAVE writes right after one "
             "build\nin a freshly started program. Prim and kruskal also build mazes larger than "
             "the\nworkbench's 100 x 100, up to " +
                 QString::number(kMaxSide) + " x " + QString::number(kMaxSide) +
                 ". Exit status 3 when the --draws run out.",
             help);
    const QCommandLineOption seed(
        "seed", "Seed the default random source with N: the same maze on every machine.", "N");
    const QCommandLineOption draws(
        "draws",
        "Replay the draws in FILE, unsigned 32-bit decimals between blanks or line ends; each "
        "draw takes the next one.",
        "FILE");
    const QCommandLineOption output({"o", "output"},
                                    "Write to FILE (replaced only when all of it is written) "
                                    "instead of standard output.",
                                    "FILE");
    line.parser.addOptions({seed, draws, output});
    if (!ParseCommand(line, arguments, "generate", Names(help), out)) return kSuccess;

    const Algorithm* algorithm = FindAlgorithm(Text(line.arguments[0]));
    if (!algorithm)
        Fail("unknown algorithm \"" + Text(line.arguments[0]) + "\"; use " + AlgorithmNames());
    const int width = ParseInt(line.arguments[1], "W");
    const int height = ParseInt(line.arguments[2], "H");
    if (width < algorithm->minSide || width > algorithm->maxSide || height < algorithm->minSide ||
        height > algorithm->maxSide)
        Fail(std::string(algorithm->name) + " builds mazes of " +
             std::to_string(algorithm->minSide) + ".." + std::to_string(algorithm->maxSide) +
             " cells a side; " + std::to_string(width) + " x " + std::to_string(height) +
             " is outside that range");
    const QString outputName = OutputName(line.parser, output);
    const std::unique_ptr<core::RandomSource> random = MakeSource(line.parser, seed, draws);
    if (algorithm->warnsOnOddSize && (width % 2 != 0 || height % 2 != 0))
        err << "mazekit: " << kOddSizeWarning << '\n';

    BuiltMaze maze;
    try {
        // Each program seeds from the clock when it starts; a fixed seed or a
        // replayed sequence ignores that.
        random->Randomize();
        maze = algorithm->build(width, height, *random);
    } catch (const core::DrawsExhausted& exhausted) {
        Fail("the draw sequence ran out after " + std::to_string(exhausted.Used()) + " draws",
             kDrawsRanOut);
    }
    WriteMaze(maze.grid, maze.width, maze.height, outputName, out);
    return kSuccess;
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

int Solve(const QStringList& arguments, std::ostream& out, std::ostream&) {
    CommandLine line;
    const QList<QPair<QString, QString>> help = {{"FILE", MazeFileHelp()}};
    Describe(line.parser, "solve",
             "Prints the cells the solver marks, one \"x y\" per line, in the order it marks "
             "them:\nrecursive from the start to the goal, wave from the goal back to the start.\n"
             "Exit status 1 with no output when there is no path.",
             help);
    const QCommandLineOption from("from", "Start cell (default 0,0).", "X,Y");
    const QCommandLineOption to("to", "Goal cell (default W-1,H-1).", "X,Y");
    const QCommandLineOption method(
        "method",
        "recursive (the default: the windows' Solve) or wave (the workbench's Lee solver).",
        "METHOD", "recursive");
    line.parser.addOptions({from, to, method});
    if (!ParseCommand(line, arguments, "solve", Names(help), out)) return kSuccess;

    const core::ReadResult maze = ReadMaze(line.arguments[0]);
    const int width = maze.width, height = maze.height;
    const core::CellPos start = line.parser.isSet(from)
                                    ? ParseCell(line.parser.value(from), "--from", width, height)
                                    : core::CellPos{0, 0};
    const core::CellPos goal = line.parser.isSet(to)
                                   ? ParseCell(line.parser.value(to), "--to", width, height)
                                   : core::CellPos{width - 1, height - 1};
    const QString how = line.parser.value(method);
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

// ---- convert ----

int Convert(const QStringList& arguments, std::ostream& out, std::ostream&) {
    CommandLine line;
    const QList<QPair<QString, QString>> help = {{"IN", MazeFileHelp()}};
    Describe(line.parser, "convert",
             "Reads a maze file with the suite's reader and writes it again in the shared "
             "format\n(CR LF line ends, one \"North  West\" line per cell).",
             help);
    const QCommandLineOption output({"o", "output"},
                                    "Write to OUT (replaced only when all of it is written) "
                                    "instead of standard output.",
                                    "OUT");
    line.parser.addOption(output);
    if (!ParseCommand(line, arguments, "convert", Names(help), out)) return kSuccess;

    const core::ReadResult maze = ReadMaze(line.arguments[0]);
    WriteMaze(maze.maze, maze.width, maze.height, OutputName(line.parser, output), out);
    return kSuccess;
}

// ---- render ----

int Render(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    CommandLine line;
    const QList<QPair<QString, QString>> help = {{"FILE", MazeFileHelp()}};
    Describe(line.parser, "render",
             QStringLiteral(
                 "Draws a maze as the workbench does, black walls on white, into a PNG or SVG "
                 "picture.\nA PNG may have at most %1 million pixels (a 1000 x 1000 maze at 8 "
                 "pixels a cell\nhas 64 million); larger ones are refused with exit status 2. "
                 "An SVG has no limit:\nit draws each straight run of walls as one line.")
                 .arg(kMaxPngPixels / 1'000'000),
             help);
    const QCommandLineOption output({"o", "output"}, "The picture to write: OUT.png or OUT.svg.",
                                    "OUT");
    const QCommandLineOption solve(
        "solve", "Mark the path from the top-left to the bottom-right cell with black dots.");
    const QCommandLineOption cell("cell",
                                  QStringLiteral("Pixels per cell, %1..%2 (default: 16 up to 50 "
                                                 "x 50 cells, 11 up to 70 x 70, else 8).")
                                      .arg(kMinCellPixels)
                                      .arg(kMaxCellPixels),
                                  "PIXELS");
    line.parser.addOptions({output, solve, cell});
    if (!ParseCommand(line, arguments, "render", Names(help), out)) return kSuccess;

    const QString fileName = OutputName(line.parser, output);
    PictureFormat format = PictureFormat::Png;
    if (fileName.endsWith(u".png", Qt::CaseInsensitive))
        format = PictureFormat::Png;
    else if (fileName.endsWith(u".svg", Qt::CaseInsensitive))
        format = PictureFormat::Svg;
    else if (fileName.isEmpty())
        Fail("render needs -o OUT.png or -o OUT.svg");
    else
        Fail("the picture's name must end in .png or .svg, not \"" + Text(fileName) + "\"");

    const core::ReadResult maze = ReadMaze(line.arguments[0]);
    int cellSize = core::CellSizeFor(maze.width, maze.height);
    if (line.parser.isSet(cell)) {
        cellSize = ParseInt(line.parser.value(cell), "--cell");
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
    std::vector<core::CellPos> path;
    if (line.parser.isSet(solve)) {
        path = core::SearchPath(maze.maze, {0, 0}, {maze.width - 1, maze.height - 1});
        if (path.empty())
            err << "mazekit: no path from 0,0 to " << maze.width - 1 << "," << maze.height - 1
                << "; the picture has no dots\n";
    }
    const std::string picture = LocalPath(fileName);
    const core::SaveResult saved = WritePicture(picture, format, maze.maze, path, cellSize);
    if (!saved.ok) Fail(SaveFailureLine(saved.failure, picture));
    return kSuccess;
}

// ---- stats ----

int Stats(const QStringList& arguments, std::ostream& out, std::ostream&) {
    CommandLine line;
    const QList<QPair<QString, QString>> help = {{"FILE", MazeFileHelp()}};
    Describe(line.parser, "stats",
             "Prints \"key: value\" lines: size, cells, open inner walls, all joined, parts,\n"
             "loops (open inner walls - cells + parts), dead ends, and the length in cells of\n"
             "the path the solvers mark from the top-left to the bottom-right cell.",
             help);
    if (!ParseCommand(line, arguments, "stats", Names(help), out)) return kSuccess;
    const core::ReadResult maze = ReadMaze(line.arguments[0]);
    out << FormatStats(ComputeStats(maze.maze));
    return kSuccess;
}

struct Command {
    const char* name;
    const char* synopsis;
    const char* summary;
    int (*run)(const QStringList&, std::ostream&, std::ostream&);
};

const Command kCommands[] = {
    {"generate", "generate ALGO W H [--seed N | --draws FILE] [-o FILE]",
     "Build a maze with prim, kruskal, depth or eller, as a maze file.", Generate},
    {"solve", "solve FILE [--from X,Y] [--to X,Y] [--method recursive|wave]",
     "Print the cells of the path the solver marks.", Solve},
    {"convert", "convert IN [-o OUT]", "Read a maze file and write it in the shared format.",
     Convert},
    {"render", "render FILE -o OUT.png|OUT.svg [--solve] [--cell PIXELS]",
     "Draw a maze, with its corner-to-corner path if asked.", Render},
    {"stats", "stats FILE", "Count cells, open walls, parts, loops and dead ends.", Stats},
    {"print",
     "print ALGO W H [--seed N] [--count K] [--per-page 1|2|4] [--paper a4|letter] -o OUT.pdf",
     "Print mazes and their answer key on PDF pages.", Print},
};

std::string MainHelp(const QCommandLineParser& parser) {
    std::string text = HelpText(parser);
    text += "\nCommands:\n";
    for (const Command& command : kCommands)
        text += std::string("  ") + command.synopsis + "\n      " + command.summary + "\n";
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
        for (const Command& command : kCommands)
            if (rest.first() == QLatin1String(command.name))
                return command.run(QStringList{arguments.value(0)} + rest, out, err);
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
