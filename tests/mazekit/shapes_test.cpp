// mazekit's masks and difficulty: the options' refusals, a masked maze through the file and
// back, and mazes picked by difficulty, in band and the same for the same arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "Difficulty.h"
#include "Generators.h"
#include "MazeChecks.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "Picking.h"
#include "ToolRun.h"

using mazekit_test::IsOneLine;
using mazekit_test::ReadFile;
using mazekit_test::RunProgram;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// The algorithms whose registry row takes a mask.
std::vector<std::string> MaskTakers() {
    std::vector<std::string> names;
    for (const registry::Generator* generator : registry::GeneratorsTakingMask())
        names.push_back(generator->name);
    return names;
}

// ASCII art of `rows`, each row `row` but where `change` puts another line.
std::string Art(int rows, const std::string& row, std::map<int, std::string> change = {}) {
    std::string text;
    for (int y = 0; y < rows; ++y)
        text += (change.count(y) ? change[y] : row) + "\n";
    return text;
}

// A 12 x 10 ring one cell wide with a gap in its bottom row: from its first cell to its last
// the one way runs along the top and down the east side, 12 + 10 - 1 cells.
const std::string kRing = Art(10, ".XXXXXXXXXX.", {{0, "............"}, {9, ".....X......"}});

}  // namespace

// Each case runs the tool with options that cannot go together, or that lack what a mask or a
// difficulty needs, and expects exit status 2 with a message on one line that contains the needle.
TEST(MazekitMask, OptionsThatCannotGiveAMaskAreRefusedInOneLine) {
    QTemporaryDir dir;
    const QString ring = WriteFile(dir, "ring.txt", kRing);
    struct Case {
        QStringList arguments;
        std::string needle;
    };
    // Needles are fragments matched with find, so the list of mask takers that follows the
    // binary-tree refusal need not be spelled out here.
    const std::vector<Case> cases = {
        {{"generate", "binary-tree", "12", "10", "--mask", ring},
         "binary-tree builds only whole rectangles, not on a mask; "},
        {{"generate", "prim", "10", "10", "--mask", ring, "--mask-text", "A"},
         "give --mask or --mask-text, not both"},
        {{"print", "prim", "10", "10", "--mask-invert", "-o", dir.filePath("a.pdf")},
         "--mask-invert needs --mask or --mask-text"},
        {{"generate", "prim", "10", "10", "--difficulty", "tricky"},
         "--difficulty is easy, medium or hard, not \"tricky\""},
        {{"generate", "prim", "10", "10", "--difficulty", "hard", "--draws", ring},
         "--difficulty builds from seeds, not --draws"},
    };
    for (const Case& c : cases) {
        const ToolResult result = RunTool(c.arguments);
        // Streaming the needle into the failure message shows which case failed.
        EXPECT_EQ(result.status, 2) << c.needle;
        EXPECT_TRUE(IsOneLine(result.err)) << result.err;
        EXPECT_NE(result.err.find(c.needle), std::string::npos) << result.err;
    }
    // The refusal names every algorithm that takes a mask, from the registry.
    const ToolResult refused = RunTool({"generate", "sidewinder", "12", "10", "--mask", ring});
    for (const std::string& name : MaskTakers())
        EXPECT_NE(refused.err.find(name), std::string::npos) << refused.err;
}

TEST(MazekitMask, BadSourcesAreRefusedWithWhy) {
    const std::vector<std::string> takers = MaskTakers();
    // The assertion guards takers.front() below, which would be undefined on an empty list.
    ASSERT_FALSE(takers.empty()) << "no generator takes a mask";
    const QString taker = QString::fromStdString(takers.front());
    QTemporaryDir dir;
    // Each row has inside cells in columns 0 to 3 and 8 to 11, with four outside columns between
    // them, so the mask splits into two pieces.
    const QString two = WriteFile(dir, "two.txt", Art(10, "....XXXX...."));
    const QString bad = WriteFile(dir, "bad.txt", Art(10, "............", {{2, "..o........."}}));
    const QString wide =
        WriteFile(dir, "wide.txt", Art(10, "............", {{4, "............."}}));
    // The inverted all-black picture has no inside cell, so without --mask-invert black reads as
    // inside.
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString picture = dir.filePath("black.png");
    ASSERT_TRUE(black.save(picture));
    // The file starts like a PNG but its body cannot be decoded, so the expected error is the
    // unreadable-picture one and not the missing-file one.
    const QString broken = WriteFile(dir, "broken.png", "\x89PNG\r\n\x1a\nnoise");
    struct Case {
        QStringList arguments;
        std::string needle;
    };
    const std::vector<Case> cases = {
        {{"--mask", two}, "two.txt\" falls into 2 pieces; a maze needs its cells in one"},
        {{"--mask", bad}, "bad.txt\", line 3, column 3: \"o\" (U+006F) is not X, # (outside)"},
        {{"--mask", wide}, "wide.txt\", line 5: 13 cells, more than the 12 of the maze's width"},
        {{"--mask", picture, "--mask-invert"}, "black.png\" has no cell inside"},
        {{"--mask", broken}, "broken.png\" is not a picture that can be read: "},
        {{"--mask", dir.filePath("none.png")}, "cannot read the mask \""},
        {{"--mask-text", "ANNA"},
         "--mask-text \"ANNA\" is too long for a 12 x 10 maze: it needs "
         "at least 23 x 8 cells"},
        {{"--mask-text", "A\u00e9"}, "the font has no \"\u00e9\" (U+00E9)"},
        {{"--mask-text", "   "}, "--mask-text needs at least one character other than a space"},
    };
    for (const Case& c : cases) {
        // Every case appends its mask options to the same 12 x 10 generate command for the first
        // mask taker.
        const ToolResult result =
            RunProgram(QStringList{"generate", taker, "12", "10"} + c.arguments);
        EXPECT_EQ(result.status, 2) << c.needle;
        EXPECT_TRUE(IsOneLine(result.err)) << result.err;
        EXPECT_NE(result.err.find(c.needle), std::string::npos) << result.err;
    }
}

TEST(MazekitMask, AMaskedMazeGoesThroughTheFileAndBack) {
    const std::vector<std::string> takers = MaskTakers();
    ASSERT_FALSE(takers.empty()) << "no generator takes a mask";
    QTemporaryDir dir;
    const QString ring = WriteFile(dir, "ring.txt", kRing);
    // For each taker, a seeded maze is written to a file and read back. Its mask must match kRing
    // cell by cell, the maze must be perfect on the ring, and a second run must print the same
    // bytes.
    for (const std::string& name : takers) {
        const QString out = dir.filePath(QString::fromStdString(name) + ".txt");
        const ToolResult made = RunTool({"generate", QString::fromStdString(name), "12", "10",
                                         "--mask", ring, "--seed", "3", "-o", out});
        ASSERT_EQ(made.status, 0) << name << ": " << made.err;
        const core::ReadResult read =
            core::ReadMazeFile(out.toStdString(), 100, core::MaskSection::Read);
        // The cell-by-cell check below relies on the reader returning the mask along with the
        // maze.
        ASSERT_TRUE(read.Ok()) << name;
        ASSERT_EQ(read.mask.Width(), 12) << name;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                EXPECT_EQ(read.mask.Inside(x, y),
                          kRing[static_cast<std::size_t>(y * 13 + x)] == '.')
                    << name << " at " << x << "," << y;
        // Perfect on the ring's 39 cells: 38 open sides, and the one way round.
        EXPECT_EQ(testing_support::OpenInnerWalls(read.maze, 12, 10), 38) << name;
        // Cells (0, 0) and (11, 9) are the ring's first and last cells, and the 21 cells are the
        // kRing comment's 12 + 10 - 1.
        EXPECT_EQ(core::SearchPath(read.maze, 12, 10, {0, 0}, {11, 9}).size(), 21u)
            << name << ": the ring's one way round";
        // The same arguments give the same file.
        const ToolResult again = RunTool(
            {"generate", QString::fromStdString(name), "12", "10", "--mask", ring, "--seed", "3"});
        EXPECT_EQ(again.out, ReadFile(out)) << name;
    }
}

TEST(MazekitDifficulty, PickedMazesAreTheFirstInTheirBand) {
    // Each generator is paired with one band, and three mazes are picked starting at seed 7.
    for (const auto& [name, band] : {std::pair{"kruskal", analysis::DifficultyBand::Easy},
                                     std::pair{"wilson", analysis::DifficultyBand::Medium},
                                     std::pair{"depth", analysis::DifficultyBand::Hard}}) {
        const mazekit::MazeRecipe recipe{registry::FindGenerator(name), 30, 20, {}};
        const std::vector<mazekit::PickedMaze> picked = mazekit::PickMazes(recipe, 7, 3, band);
        ASSERT_EQ(picked.size(), 3u) << name;
        // The walker starts at the first seed and moves past each pick in turn, so every gap
        // between picks is checked once and the picks must come in rising seed order.
        std::uint32_t seed = 7;
        for (const mazekit::PickedMaze& maze : picked) {
            EXPECT_EQ(analysis::BandOf(maze.difficulty.figure), band) << name;
            // Every seed passed over is outside the band.
            for (; seed < maze.seed; ++seed)
                EXPECT_NE(analysis::BandOf(mazekit::BuildFromSeed(recipe, seed).difficulty.figure),
                          band)
                    << name << " seed " << seed;
            ++seed;
            // The figure is measured between the corners.
            EXPECT_EQ(maze.path.front(), (core::CellPos{0, 0}));
            EXPECT_EQ(maze.path.back(), (core::CellPos{29, 19}));
            // The figure uses integer division; for example, 49 path cells over a longest path of
            // 200 gives 24.
            EXPECT_EQ(maze.difficulty.figure,
                      100 * maze.difficulty.pathCells / maze.difficulty.longestCells);
        }
    }
}

// Two runs with --difficulty must print the same maze. The seed reported on standard error must
// rebuild that maze with a plain generate. Two print runs must write identical PDFs, each
// labelling both pages medium.
TEST(MazekitDifficulty, TheSameArgumentsGiveTheSameMazeAndSheet) {
    QTemporaryDir dir;
    const QStringList generate = {"generate", "kruskal", "20",           "20",
                                  "--seed",   "11",      "--difficulty", "hard"};
    const ToolResult first = RunTool(generate), second = RunTool(generate);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // The seed taken is said, and its maze is the one generate builds from it.
    ASSERT_EQ(first.err.rfind("mazekit: seed ", 0), 0u) << first.err;
    // The prefix "mazekit: seed " is 14 characters, so the seed runs from index 14 up to the first
    // comma; "mazekit: seed 12, ..." yields "12".
    const QString seed = QString::fromStdString(first.err.substr(14, first.err.find(',') - 14));
    EXPECT_EQ(RunTool({"generate", "kruskal", "20", "20", "--seed", seed}).out, first.out);

    // Both runs use the same arguments and differ only in the output file, so their bytes can be
    // compared.
    const auto print = [&](const QString& name) {
        return RunTool({"print", "depth", "20", "20", "--seed", "3", "--count", "2", "--difficulty",
                        "medium", "-o", dir.filePath(name)});
    };
    ASSERT_EQ(print("a.pdf").status, 0);
    ASSERT_EQ(print("b.pdf").status, 0);
    const std::string bytes = ReadFile(dir.filePath("a.pdf"));
    EXPECT_FALSE(bytes.empty());
    // EXPECT_TRUE rather than EXPECT_EQ keeps the PDF bytes out of the failure message.
    EXPECT_TRUE(bytes == ReadFile(dir.filePath("b.pdf"))) << "two runs differ";
    QProcess text;
    // With "-" as its output, pdftotext writes the text to standard output. The program must be on
    // the PATH, or waitForFinished returns false and the assertion fails.
    text.start("pdftotext", {dir.filePath("a.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(-1));
    // simplified collapses runs of whitespace, so " (medium)" matches however the pages break
    // their lines.
    const QString pages = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_EQ(pages.count(QStringLiteral(" (medium)")), 2) << pages.toStdString();
}

TEST(MazekitDifficulty, ABandOutOfReachIsRefusedWithTheCounts) {
    // One cell wide, the way from end to end is the whole maze and the longest: always 100.
    const ToolResult result =
        RunTool({"generate", "binary-tree", "1", "20", "--seed", "1", "--difficulty", "easy"});
    EXPECT_EQ(result.status, 2);
    // The message must match exactly, newline included: starting at --seed 1, 200 seeds are tried,
    // and with every figure at 100 each one counts as hard.
    EXPECT_EQ(result.err,
              "mazekit: only 0 of the 200 mazes from seeds 1..200 are easy, 1 wanted (0 easy, 0 "
              "medium, 200 hard); try another --seed or band\n");
}

TEST(MazekitMask, ASurveyOnAMaskMeasuresItsCellsWithEveryTaker) {
    QTemporaryDir dir;
    const QString ring = WriteFile(dir, "ring.txt", kRing);
    // The survey names no algorithm, and its output is expected to hold a row for each mask taker.
    const ToolResult surveyed =
        RunTool({"survey", "--size", "12", "10", "--seeds", "3", "--mask", ring, "--csv"});
    ASSERT_EQ(surveyed.status, 0) << surveyed.err;
    const std::vector<std::string> rows = mazekit_test::Lines(surveyed.out);
    const std::vector<std::string> takers = MaskTakers();
    // The output is one header row followed by one row per taker, in registry order, which the
    // field-by-field checks below rely on.
    ASSERT_EQ(rows.size(), takers.size() + 1);
    // On the ring every maze is the ring: two dead ends by the gap, no junction, the longest
    // path all 39 cells, from the first cell to the last 21.
    for (std::size_t i = 0; i < takers.size(); ++i) {
        const std::vector<std::string> fields = mazekit_test::Fields(rows[i + 1]);
        EXPECT_EQ(fields[0], takers[i]);
        // The expected values are the ring comment's counts over its 39 cells: 2/39 = 0.051282,
        // 39/39 = 1.000000 and 21/39 = 0.538462.
        EXPECT_EQ(fields[4], "0.051282") << takers[i];
        EXPECT_EQ(fields[6], "0.000000") << takers[i];
        EXPECT_EQ(fields[10], "1.000000") << takers[i];
        EXPECT_EQ(fields[12], "0.538462") << takers[i];
    }
    const ToolResult refused =
        RunTool({"survey", "sidewinder", "--size", "12", "10", "--mask", ring});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("sidewinder builds only whole rectangles"), std::string::npos);
}
