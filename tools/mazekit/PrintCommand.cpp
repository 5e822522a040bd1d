#include "PrintCommand.h"

#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>

#include "Algorithms.h"
#include "Arguments.h"
#include "Failure.h"
#include "FileNames.h"
#include "SaveMessages.h"
#include "Sheet.h"

namespace mazekit {

namespace {

constexpr int kMaxCount = 1000;
const char kSee[] = " (see mazekit print --help)";

// One line on standard error that rewrites itself, only when that is a terminal.
class Progress {
  public:
    explicit Progress(std::ostream& err) : err_(err), shown_(&err == &std::cerr && isatty(2)) {}
    ~Progress() { Clear(); }
    void Show(const std::string& text) {
        if (shown_) err_ << "\rmazekit: " << text << "\x1b[K" << std::flush;
    }
    void Clear() {
        if (shown_) err_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }

  private:
    std::ostream& err_;
    bool shown_;
};

}  // namespace

int Print(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints K mazes on PDF pages, each under a title line (algorithm, size, seed) with an\n"
        "arrow into the top-left cell and one out of the bottom-right cell, then the answer\n"
        "pages with each maze's path marked. Maze i (from 0) is the one `mazekit generate\n"
        "ALGO W H --seed N+i` builds, so the same seed prints the same sheet. A maze whose\n"
        "cells would come out under 3 mm on paper is refused.");
    parser.addOption(QCommandLineOption({"h", "help"}, "Show this help."));
    parser.addPositionalArgument("print", "The command.", "print");
    parser.addPositionalArgument("ALGO", QString::fromStdString(AlgorithmNames()) + ".");
    parser.addPositionalArgument("W", "Width in cells, as mazekit generate takes it.");
    parser.addPositionalArgument("H", "Height in cells, in the same range.");
    const QCommandLineOption seedOption(
        "seed", "Seed of the first maze (default: from the clock); each next maze takes N+1.", "N");
    const QCommandLineOption countOption(
        "count", QStringLiteral("How many mazes, 1..%1 (default 1).").arg(kMaxCount), "K", "1");
    const QCommandLineOption perPageOption("per-page", "Mazes on a page: 1, 2 or 4 (default 1).",
                                           "1|2|4", "1");
    const QCommandLineOption paperOption("paper", "a4 (the default) or letter.", "a4|letter", "a4");
    const QCommandLineOption outputOption(
        {"o", "output"}, "The PDF to write (replaced only when all of it is written).", "OUT.pdf");
    parser.addOptions({seedOption, countOption, perPageOption, paperOption, outputOption});
    if (!parser.parse(arguments)) Fail(Text(parser.errorText()) + kSee);
    if (parser.isSet(QStringLiteral("help"))) {
        out << HelpText(parser);
        return kSuccess;
    }
    const QStringList positional = parser.positionalArguments().mid(1);
    if (positional.size() < 3) Fail(std::string("print needs ALGO W H") + kSee);
    if (positional.size() > 3) Fail("unexpected argument \"" + Text(positional[3]) + "\"" + kSee);

    const Algorithm* algorithm = FindAlgorithm(Text(positional[0]));
    if (!algorithm)
        Fail("unknown algorithm \"" + Text(positional[0]) + "\"; use " + AlgorithmNames());
    const int width = ParseInt(positional[1], "W");
    const int height = ParseInt(positional[2], "H");
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < algorithm->minSide || width > algorithm->maxSide || height < algorithm->minSide ||
        height > algorithm->maxSide)
        Fail(std::string(algorithm->name) + " builds mazes of " +
             std::to_string(algorithm->minSide) + ".." + std::to_string(algorithm->maxSide) +
             " cells a side; " + size + " is outside that range");

    const QString fileName = parser.value(outputOption);
    if (!parser.isSet(outputOption)) Fail("print needs -o OUT.pdf");
    if (fileName.isEmpty()) Fail("-o needs a file name");
    if (!fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        Fail("the sheet's name must end in .pdf, not \"" + Text(fileName) + "\"");

    const std::optional<long long> count = ParseNumber(parser.value(countOption), 1, kMaxCount);
    if (!count)
        Fail("--count takes a number 1.." + std::to_string(kMaxCount) + ", not \"" +
             Text(parser.value(countOption)) + "\"");
    SheetSetup setup;
    const QString perPage = parser.value(perPageOption);
    if (perPage != u"1" && perPage != u"2" && perPage != u"4")
        Fail("--per-page is 1, 2 or 4, not \"" + Text(perPage) + "\"");
    setup.perPage = perPage.toInt();
    const QString paper = parser.value(paperOption);
    if (paper == u"a4")
        setup.paper = Paper::A4;
    else if (paper == u"letter")
        setup.paper = Paper::Letter;
    else
        Fail("--paper is a4 or letter, not \"" + Text(paper) + "\"");

    std::uint32_t firstSeed = std::random_device{}();
    if (parser.isSet(seedOption)) {
        firstSeed = ParseSeed(parser.value(seedOption));
    }

    const QSize largest = LargestReadable(setup);
    if (width > largest.width() || height > largest.height()) {
        const int fitWidth = std::min(largest.width(), algorithm->maxSide);
        const int fitHeight = std::min(largest.height(), algorithm->maxSide);
        Fail("a " + size + " maze is too small to read at " + Text(perPage) + " per page on " +
             Text(paper) + " (cells under 3 mm); the largest that fits is " +
             std::to_string(fitWidth) + " x " + std::to_string(fitHeight));
    }
    if (algorithm->warnsOnOddSize && (width % 2 != 0 || height % 2 != 0))
        err << "mazekit: " << kOddSizeWarning << '\n';

    Progress progress(err);
    std::vector<SheetMaze> mazes(static_cast<std::size_t>(*count));
    for (std::size_t i = 0; i < mazes.size(); ++i) {
        progress.Show("building maze " + std::to_string(i + 1) + " of " +
                      std::to_string(mazes.size()));
        // Wraps past 4294967295 to 0, as an unsigned seed does.
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
        core::MersenneSource random(seed);
        random.Randomize();
        BuiltMaze built = algorithm->build(width, height, random);
        SheetMaze& maze = mazes[i];
        maze.title = QStringLiteral("%1 %2 × %3, seed %4")
                         .arg(QString::fromUtf8(algorithm->name))
                         .arg(width)
                         .arg(height)
                         .arg(seed);
        maze.grid = std::move(built.grid);
        maze.width = built.width;
        maze.height = built.height;
        maze.path =
            core::SearchPath(maze.grid, maze.width, maze.height, {0, 0}, {width - 1, height - 1});
    }
    const std::string path = EncodeFileName(fileName);
    const core::SaveResult saved = WriteSheet(path, setup, mazes, [&](int done, int pages) {
        progress.Show("page " + std::to_string(done) + " of " + std::to_string(pages));
    });
    progress.Clear();
    if (!saved.ok) Fail(SaveFailureLine(saved.failure, path));
    return kSuccess;
}

}  // namespace mazekit
