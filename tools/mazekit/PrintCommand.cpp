/*
 * Implements the print command. Print reads and checks the count, per-page, paper and ends
 * options, then builds a MazeRecipe and a SheetSetup from them; a mask forces given ends and
 * decides whether the arrows go inside. It refuses a size whose cells would be too small to read
 * on paper, and picks the mazes with PickMazes from the first seed. It fills one SheetMaze per
 * picked maze with its title, grid, ends and path, and writes the sheet with WriteSheet. One
 * Progress line on the error stream covers both the building and the writing. PrintCommand ties
 * Print to its help text and options and asks for fonts.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

#include "CommandLine.h"
#include "Commands.h"
#include "FileNames.h"
#include "Picking.h"
#include "Progress.h"
#include "SaveMessages.h"
#include "Sheet.h"

namespace mazekit {

namespace {

// Upper bound for --count, used both by the parser and by the error and help texts.
constexpr int kMaxCount = 1000;

// Whether no cell of the mask's outer ring is inside.
bool RingOutside(const core::Mask& mask) {
    // Visits every cell but tests only those on the first or last row or column. For a 5 x 5 mask
    // whose inside cells are the inner 3 x 3, no test succeeds and the result is true.
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if ((x == 0 || y == 0 || x == mask.Width() - 1 || y == mask.Height() - 1) &&
                mask.Inside(x, y))
                return false;
    // Also reached by a mask with no rows or columns, since neither loop runs.
    return true;
}

// Only err is used: it carries the progress line and the size warning.
int Print(const CommandLine& line, std::ostream&, std::ostream& err) {
    const SizedAlgorithm sized = line.AlgorithmAndSize();
    const registry::Generator& algorithm = *sized.algorithm;
    const int width = sized.width, height = sized.height;
    const QString fileName = line.OutputName();

    // ParseNumber gives no value for text outside 1..kMaxCount, which leads to the message below.
    const std::optional<long long> count = ParseNumber(line.Value("count"), 1, kMaxCount);
    if (!count)
        Fail("--count takes a number 1.." + std::to_string(kMaxCount) + ", not \"" +
             Text(line.Value("count")) + "\"");
    SheetSetup setup;
    const QString perPage = line.Value("per-page");
    // Only the exact strings "1", "2" and "4" pass, so toInt below always sees one of them.
    if (perPage != u"1" && perPage != u"2" && perPage != u"4")
        Fail("--per-page is 1, 2 or 4, not \"" + Text(perPage) + "\"");
    setup.perPage = perPage.toInt();
    const QString paper = line.Value("paper");
    if (paper == u"a4")
        setup.paper = Paper::A4;
    else if (paper == u"letter")
        setup.paper = Paper::Letter;
    else
        Fail("--paper is a4 or letter, not \"" + Text(paper) + "\"");
    const QString ends = line.Value("ends");
    // Both ends settings are checked against the same string; with corners, setup.ends keeps the
    // SheetSetup default.
    if (ends == u"farthest")
        setup.ends = Ends::Given;
    else if (ends != u"corners")
        Fail("--ends is corners or farthest, not \"" + Text(ends) + "\"");
    const double braid = line.Braid();

    // value_or takes its argument already evaluated, so a random device is read even when --seed
    // is given; its number is used only without one.
    const std::uint32_t firstSeed = line.Seed().value_or(std::random_device{}());
    MazeRecipe recipe{&algorithm, width, height, line.BuildOptions(algorithm), braid};
    recipe.farthest = ends == u"farthest";
    const ChosenMask mask = line.Mask(width, height, &algorithm);
    // A null pointer here means no mask, and the test below relies on that.
    recipe.options.mask = mask.Pointer();
    // On a mask the ends may lie on any side, facing an outside cell or the border.
    if (recipe.options.mask) {
        setup.ends = Ends::Given;
        // Arrows are drawn inside only when every cell of the mask's outer ring is outside the
        // shape, since then there is room for them within the mask's frame.
        setup.arrowsInside = RingOutside(mask.mask);
    }
    const std::optional<analysis::DifficultyBand> band = line.Difficulty();
    // Each maze's title: "kruskal 30 × 30, seed 4", a growing tree picked otherwise than by
    // default and the braid saying so, a shape's name (the one piece that may be shortened).
    const auto titleOf = [&](std::uint32_t seed) {
        // Example: kruskal, 30 x 30, seed 4 and no mask gives the pieces "kruskal", "30 × 30," and
        // "seed 4". With braid 0.5 the seed piece gains a comma and "braid 0.5" follows.
        std::vector<TitlePiece> title{{QString::fromUtf8(algorithm.name)}};
        if (line.IsSet(QStringLiteral("pick"))) title.push_back({line.Value("pick")});
        title.push_back({QStringLiteral("%1 × %2").arg(width).arg(height)});
        if (!mask.source.isEmpty()) {
            title.push_back({QStringLiteral("on")});
            // The true flag marks the shape's name as the piece that may be shortened.
            title.push_back({mask.source + u',', true});
        } else {
            // Without a mask the comma goes on the size piece, so exactly one comma precedes the
            // seed either way.
            title.back().text += u',';
        }
        title.push_back({QStringLiteral("seed %1").arg(seed)});
        if (braid > 0) {
            title.back().text += u',';
            title.push_back({QStringLiteral("braid %1").arg(braid)});
        }
        return title;
    };
    // Room for the longest title any seed gives: every seed's digits are as wide.
    setup.titleLines = TitleLinesFor(setup, titleOf(UINT32_MAX), static_cast<int>(*count));

    const QSize largest = LargestReadable(setup);
    if (width > largest.width() || height > largest.height()) {
        // The suggested size is also capped by what the algorithm can build, so the advice never
        // names a size it would refuse.
        const int fitWidth = std::min(largest.width(), algorithm.maxSide);
        const int fitHeight = std::min(largest.height(), algorithm.maxSide);
        Fail("a " + std::to_string(width) + " x " + std::to_string(height) +
             " maze is too small to read at " + Text(perPage) + " per page on " + Text(paper) +
             " (cells under 3 mm); the largest that fits is " + std::to_string(fitWidth) + " x " +
             std::to_string(fitHeight));
    }
    WarnOnOddSize(sized, err);

    Progress progress(err);
    // count is within 1..kMaxCount, so this narrowing is exact.
    const int wanted = static_cast<int>(*count);
    std::vector<PickedMaze> picked =
        PickMazes(recipe, firstSeed, wanted, band, [&](int built, int found) {
            // built is zero-based, hence the +1. With a difficulty band, several candidates may be
            // built per maze kept, so the found count is shown too.
            progress.Show(band ? "building candidate " + std::to_string(built + 1) + ", " +
                                     std::to_string(found) + " of " + std::to_string(wanted) +
                                     " found"
                               : "building maze " + std::to_string(built + 1) + " of " +
                                     std::to_string(wanted));
        });
    std::vector<SheetMaze> mazes(picked.size());
    for (std::size_t i = 0; i < mazes.size(); ++i) {
        PickedMaze& built = picked[i];
        SheetMaze& maze = mazes[i];
        maze.title = titleOf(built.seed);
        // The grid and the path are moved out, since picked is not read after this loop.
        maze.grid = std::move(built.built.grid);
        maze.width = built.built.width;
        maze.height = built.built.height;
        // Every maze holds its own copy of the one mask chosen for the run.
        maze.mask = mask.mask;
        maze.entrance = built.entrance;
        maze.exit = built.exit;
        maze.path = std::move(built.path);
        maze.difficulty = built.difficulty.figure;
    }
    // The same encoded bytes are written to and named in the failure message.
    const std::string path = EncodeFileName(fileName);
    const core::SaveResult saved = WriteSheet(path, setup, mazes, [&](int done, int pages) {
        progress.Show("page " + std::to_string(done) + " of " + std::to_string(pages));
    });
    // The progress line is cleared before any failure message, so that message starts on a clean
    // line.
    progress.Clear();
    if (!saved.ok) Fail(SaveFailureLine(saved.failure, path));
    return kSuccess;
}

}  // namespace

// Each option's default ("1", "1", "a4", "corners") is a value Print accepts, so leaving an option
// out passes its check.
Command PrintCommand() {
    Command command{
        "print",
        "Print mazes and their answer key on PDF pages.",
        "Prints K mazes on PDF pages, each under a title (number, algorithm, size, seed), its\n"
        "entrance and exit gaps in the outer wall, an arrow in through the one at the top-left\n"
        "cell and out through the one at the bottom-right cell, then the answer pages with each\n"
        "maze's path marked. A long title goes on over more lines; a long shape name loses its\n"
        "middle to \"…\", the number and the difficulty never. Maze i (from 0) is the one "
        "`mazekit\n"
        "generate ALGO W H --seed N+i [--braid P]` builds, so the same seed prints the same\n"
        "sheet; --seed N is the first maze's. A maze whose cells would come out under 3 mm on\n"
        "paper is refused. With --ends farthest the ends are the two cells of the outer edge\n"
        "farthest apart by the maze's ways; a maze with loops shows its shortest path. On a mask\n"
        "(--mask, --mask-text) nothing is drawn outside it; the ends are its first and last\n"
        "cells in row order, or with --ends farthest its two edge cells (a side on the border or\n"
        "on an outside cell) farthest apart; a gap faces the space around the shape rather than\n"
        "a hole in it where it can. Each answer shows the maze's difficulty (see --difficulty);\n"
        "with --difficulty they are the first K of the band among seeds N, N+1, ..., so the same\n"
        "arguments still print the same sheet.",
        AlgorithmArguments(),
        QList{
            SeedOption(),
            QCommandLineOption("count",
                               QStringLiteral("How many mazes, 1..%1 (default 1).").arg(kMaxCount),
                               "K", "1"),
            QCommandLineOption("per-page", "Mazes on a page: 1, 2 or 4 (default 1).", "1|2|4", "1"),
            QCommandLineOption("paper", "a4 (the default) or letter.", "a4|letter", "a4")} +
            GeneratorOptions() +
            QList{QCommandLineOption(
                      "ends",
                      "Entrance and exit: corners (the default: top-left and bottom-right) "
                      "or farthest (the two edge cells with the longest shortest path "
                      "between them).",
                      "corners|farthest", "corners"),
                  BraidOption()} +
            MaskOptions() + QList{DifficultyOption(QStringLiteral("the first K mazes"))},
        OutputSpec{"sheet", {".pdf"}, true},
        Print};
    // Print's titles and arrows are set in type on the pages.
    command.needsFonts = true;
    return command;
}

}  // namespace mazekit
