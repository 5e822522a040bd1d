// mazekit generate: the same bytes as each program's own build, seeds, draw files, ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "DepthFirstBuild.h"
#include "EllerGenerator.h"
#include "Generators.h"
#include "KruskalGenerator.h"
#include "MazeChecks.h"
#include "MazeFile.h"
#include "PrimGenerator.h"
#include "RowFile.h"
#include "ToolRun.h"

using mazekit_test::IsOneLine;
using mazekit_test::ReadFile;
using mazekit_test::RunProgram;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// What each program's SAVE writes after one build in a fresh program, built
// here straight from the program's library.
using OwnBuild = std::function<std::string(int, int, core::RandomSource&)>;

// The first =Eller= press of a fresh rowmaze, then its SAVE.
std::string EllerText(int width, int height, core::RandomSource& random) {
    // Each call starts from a new EllerState, so no earlier build's rows carry into the text;
    // BuildEllerMaze draws from the given source and SaveText gives the bytes compared against
    // mazekit's output.
    auto state = std::make_unique<rowmaze::EllerState>();
    rowmaze::BuildEllerMaze(*state, width, height, random);
    return rowmaze::SaveText(*state);
}

// The prim flag picks PrimGenerateMaze, otherwise KruskalGenerateMaze; both fill an empty grid
// from the same random source, so the source's order of draws decides the maze.
std::string WorkbenchText(bool prim, int width, int height, core::RandomSource& random) {
    core::Maze grid;
    if (prim)
        mazeloom::PrimGenerateMaze(grid, width, height, random);
    else
        mazeloom::KruskalGenerateMaze(grid, width, height, random);
    // The grid's own Width and Height are used here rather than the requested sides, so the text
    // shows the size the generator actually gave the grid.
    return core::FormatMazeText(grid, grid.Width(), grid.Height());
}

// One entry of the table: the name mazekit takes on its command line, a function giving the
// expected bytes from a random source, and the side limit later passed to ReadMazeFile when the
// saved file is checked.
struct Program {
    std::string algorithm;
    OwnBuild build;
    int limit;  // the largest side the program's own loader takes
};

// The windows' algorithms, each against its program's own build and SAVE,
// then every other generator of the registry, which fills a grid of the
// maze's size that the workbench's writer stores.
const std::vector<Program>& Programs() {
    // Built once on first use by an immediately invoked lambda and kept for the whole run, so
    // every test sees one order: the four fixed programs at indices 0 to 3, then the registry's
    // other generators in registry order.
    static const std::vector<Program> programs = [] {
        std::vector<Program> list = {
            {"prim",
             [](int w, int h, core::RandomSource& r) { return WorkbenchText(true, w, h, r); }, 100},
            {"kruskal",
             [](int w, int h, core::RandomSource& r) { return WorkbenchText(false, w, h, r); },
             100},
            {"depth", delvemaze::FreshBuildText, 100},
            {"eller", EllerText, 50},
        };
        // A registry entry whose name equals one of the first four is skipped, so each name
        // appears once; only begin() to begin()+4 is searched, the entries fixed above.
        for (const registry::Generator& generator : registry::Generators()) {
            if (std::any_of(list.begin(), list.begin() + 4,
                            [&](const Program& p) { return p.algorithm == generator.name; }))
                continue;
            // The other generators get an empty options argument, their grid is formatted at the
            // requested width and height, and their files are checked with a limit of 100 cells a
            // side.
            list.push_back({generator.name,
                            [&generator](int w, int h, core::RandomSource& r) {
                                return core::FormatMazeText(generator.build(w, h, r, {}).grid, w,
                                                            h);
                            },
                            100});
        }
        return list;
    }();
    return programs;
}

// A linear search by name; an unknown name throws invalid_argument carrying the name, which gtest
// reports as a failure of the calling test.
const Program& ProgramFor(const std::string& algorithm) {
    for (const Program& program : Programs())
        if (algorithm == program.algorithm) return program;
    throw std::invalid_argument(algorithm);
}

// The same values go both into the draw file and, through SequenceSource, into the in-process
// build, so mazekit and the expected build consume one sequence.
std::vector<std::uint32_t> Draws(std::uint32_t seed, std::size_t count) {
    core::MersenneSource source(seed);
    std::vector<std::uint32_t> values(count);
    for (std::uint32_t& value : values)
        value = source.Next();
    return values;
}

// Seven numbers per line, spaces between, each seventh followed by CRLF; e.g. nine values give "v0
// ... v6\r\nv7 v8 ", with a trailing space and no final line break.
std::string DrawsText(const std::vector<std::uint32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += std::to_string(values[i]) + (i % 7 == 6 ? "\r\n" : " ");
    return text;
}

// One build to compare: the algorithm, its sides, the seed given to Draws and how many draws per
// cell the file holds.
struct Size {
    std::string algorithm;
    int width, height;
    std::uint32_t seed;
    int drawsPerCell = 4;  // enough for the build; the random walks need many
};

// Fixed cases for the four programs first, including odd depth sides and sides past the windows'
// own limits, then one case for each registry generator from index 4 on.
std::vector<Size> Sizes() {
    std::vector<Size> sizes = {
        {"prim", 10, 10, 1},      {"prim", 37, 12, 2},   {"kruskal", 10, 10, 3},
        {"kruskal", 64, 20, 4},   {"depth", 8, 8, 5},    {"depth", 30, 16, 6},
        {"depth", 9, 8, 7},       {"depth", 100, 11, 8}, {"prim", 130, 10, 9},
        {"kruskal", 10, 101, 10},  // beyond the workbench's spin edits
        {"depth", 120, 9, 11},     // beyond the depth-first window's
        {"eller", 12, 9, 20},
    };
    // The other generators build from one cell up: each gets one of these in
    // turn, with draws enough for a random walk.
    const std::pair<int, int> small[] = {{1, 1},  {13, 1}, {9, 7},   {1, 12},
                                         {17, 6}, {2, 2},  {25, 25}, {21, 8}};
    const std::vector<Program>& programs = Programs();
    // Program i takes small[(i - 4) mod 8] with seed 8 + i and 400 draws per cell; e.g. i = 12
    // wraps back to 1 x 1 with seed 20, so the sizes repeat when more than eight other generators
    // exist.
    for (std::size_t i = 4; i < programs.size(); ++i) {
        const auto [w, h] = small[(i - 4) % std::size(small)];
        sizes.push_back({programs[i].algorithm, w, h, static_cast<std::uint32_t>(8 + i), 400});
    }
    return sizes;
}

}  // namespace

// Three sets are compared: the lines printed by "--list algorithms", the names in Programs() and
// the names in Sizes(); sets drop order and duplicates, so depth's four entries in Sizes count
// once.
TEST(MazekitGenerate, EveryAlgorithmMazekitListsHasABuildAndASizeHere) {
    // The windows' algorithms are kept here apart from the registry: each one
    // mazekit lists must be found, with a size to build it at.
    std::set<std::string> listed, programs, sized;
    const ToolResult list = RunTool({"--list", "algorithms"});
    ASSERT_EQ(list.status, 0) << list.err;
    std::istringstream names(list.out);
    for (std::string name; std::getline(names, name);)
        listed.insert(name);
    for (const Program& program : Programs())
        programs.insert(program.algorithm);
    for (const Size& size : Sizes())
        sized.insert(size.algorithm);
    EXPECT_EQ(programs, listed);
    EXPECT_EQ(sized, listed);
}

// For every Size: write the draws, build the expected text in process from the same values, run
// generate with --draws, and expect identical bytes, a clean stderr and a maze that reads back.
TEST(MazekitGenerate, DrawsGiveTheProgramsOwnBytes) {
    QTemporaryDir dir;
    for (const Size& size : Sizes()) {
        const std::string what =
            size.algorithm + " " + std::to_string(size.width) + " x " + std::to_string(size.height);
        // The draw count is drawsPerCell times the cells plus 16; e.g. prim 10 x 10 with 4 per
        // cell gives 4 * 100 + 16 = 416 values.
        const std::vector<std::uint32_t> values = Draws(
            size.seed, static_cast<std::size_t>(size.drawsPerCell * size.width * size.height) + 16);
        // Every case rewrites the same file name in the one temporary folder, so each run reads
        // only its own draws.
        const QString draws = WriteFile(dir, "draws.txt", DrawsText(values));
        core::SequenceSource sequence(values);
        const std::string expected =
            ProgramFor(size.algorithm).build(size.width, size.height, sequence);

        const ToolResult result =
            RunTool({"generate", QString::fromStdString(size.algorithm),
                     QString::number(size.width), QString::number(size.height), "--draws", draws});
        // The depth-first window warns about an odd side and carves one cell less, cutting its
        // far corner off: mazekit refuses that maze.
        if (registry::LeavesCellsApart(*registry::FindGenerator(size.algorithm), size.width,
                                       size.height)) {
            // A size the registry marks as leaving cells apart must be refused with status 2, one
            // line of error and nothing on stdout; the expected text built above goes unused for
            // it.
            EXPECT_EQ(result.status, 2) << what;
            EXPECT_TRUE(IsOneLine(result.err)) << what << ": " << result.err;
            EXPECT_EQ(result.out, "") << what;
            continue;
        }
        EXPECT_EQ(result.status, 0) << what << ": " << result.err;
        EXPECT_EQ(result.out, expected) << what;
        EXPECT_EQ(result.err, "") << what;

        // The output is parsed back with a side limit of 2000, the largest side the generate
        // ranges allow, and must report the requested width; the height is not compared here.
        const core::ReadResult loaded = core::ParseMazeText(result.out, 2000);
        ASSERT_TRUE(loaded.Ok()) << what;
        EXPECT_EQ(loaded.width, size.width) << what;
        // The Eller repair may stop before every part is joined.
        if (size.algorithm != "eller") {
            EXPECT_TRUE(testing_support::IsPerfectMaze(loaded.maze)) << what;
        }
    }
}

// For every program at 20 x 14, seed 7 must give the same bytes on two runs and match the
// in-process build, and seed 8 must give different bytes.
TEST(MazekitGenerate, ASeedGivesTheSameMazeEveryTime) {
    QTemporaryDir dir;
    for (const Program& program : Programs()) {
        const QStringList arguments = {
            "generate", QString::fromStdString(program.algorithm), "20", "14", "--seed", "7"};
        const ToolResult first = RunTool(arguments);
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(RunTool(arguments).out, first.out) << program.algorithm;
        // A fresh MersenneSource seeded with 7 must reproduce mazekit's output, so --seed N feeds
        // the build exactly the generator seeded with N.
        core::MersenneSource seven(7);
        EXPECT_EQ(first.out, program.build(20, 14, seven)) << program.algorithm;
        EXPECT_NE(RunTool({"generate", QString::fromStdString(program.algorithm), "20", "14",
                           "--seed", "8"})
                      .out,
                  first.out)
            << program.algorithm;

        // The same bytes through the safe save, and from the built program.
        const QString file = dir.filePath(QString::fromStdString(program.algorithm) + ".txt");
        // With -o the maze goes to the file and stdout stays empty; the file must hold the bytes
        // printed before and load within the program's own side limit.
        const ToolResult saved = RunTool(arguments + QStringList{"-o", file});
        EXPECT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.out, "");
        EXPECT_EQ(ReadFile(file), first.out);
        EXPECT_TRUE(core::ReadMazeFile(file.toStdString(), program.limit).Ok());
        // RunProgram with the same arguments is held to the same printed bytes as RunTool.
        EXPECT_EQ(RunProgram(arguments).out, first.out) << program.algorithm;
    }
}

// Without --seed the tool's one stderr line is "mazekit: seed N"; N is cut out and given back with
// --seed, which must rebuild the same maze and print nothing on stderr.
TEST(MazekitGenerate, WithoutASeedItSaysTheSeedItDrewWhichBuildsTheSameMazeAgain) {
    // The wilson case carries --braid 0.5 into both runs, so the drawn seed must reproduce the
    // maze together with the other options.
    const QStringList cases[] = {{"kruskal", "20", "14"}, {"wilson", "12", "9", "--braid", "0.5"}};
    for (const QStringList& arguments : cases) {
        const std::string what = arguments.join(' ').toStdString();
        const ToolResult drawn = RunTool(QStringList{"generate"} + arguments);
        ASSERT_EQ(drawn.status, 0) << what << ": " << drawn.err;
        const std::string said = "mazekit: seed ";
        ASSERT_TRUE(IsOneLine(drawn.err)) << what << ": " << drawn.err;
        // rfind with position 0 only matches at the start, so this checks that the line begins
        // with the prefix.
        ASSERT_EQ(drawn.err.rfind(said, 0), 0u) << what << ": " << drawn.err;
        // The substring drops the prefix and the last character, the newline IsOneLine required;
        // e.g. "mazekit: seed 42\n" leaves "42".
        const QString seed = QString::fromStdString(
            drawn.err.substr(said.size(), drawn.err.size() - said.size() - 1));
        const ToolResult again =
            RunTool(QStringList{"generate"} + arguments + QStringList{"--seed", seed});
        EXPECT_EQ(again.status, 0) << what << ": " << again.err;
        EXPECT_EQ(again.err, "") << what;  // a seed given is not told back
        EXPECT_EQ(again.out, drawn.out) << what << " seed " << seed.toStdString();
    }
}

// Each program's output at 24 x 18, seed 3, must load through ReadMazeFile and through rowmaze's
// ReadEllerFile and LoadRows, and each save must equal the file byte for byte.
TEST(MazekitGenerate, AGeneratedFileLoadsInEveryProgram) {
    QTemporaryDir dir;
    for (const Program& program : Programs()) {
        // All programs write over the same file name; each round reads it back before the next
        // round overwrites it.
        const QString file = dir.filePath("mazeloom.txt");
        const ToolResult result = RunTool({"generate", QString::fromStdString(program.algorithm),
                                           "24", "18", "--seed", "3", "-o", file});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string text = ReadFile(file);

        // The workbench's and the depth-first program's loader, then their SAVE.
        const core::ReadResult wallGrid = core::ReadMazeFile(file.toStdString());
        ASSERT_TRUE(wallGrid.Ok()) << program.algorithm;
        EXPECT_EQ(core::FormatMazeText(wallGrid.maze, 24, 18), text) << program.algorithm;

        // rowmaze's LOAD into its rows, then its SAVE.
        const core::ReadResult forRows = rowmaze::ReadEllerFile(file.toStdString());
        ASSERT_TRUE(forRows.Ok()) << program.algorithm;
        // A new EllerState per program, so the rows loaded for one algorithm never mix with the
        // previous one's.
        auto state = std::make_unique<rowmaze::EllerState>();
        rowmaze::LoadRows(*state, forRows);
        EXPECT_EQ(rowmaze::SaveText(*state), text) << program.algorithm;
    }
    // rowmaze takes files up to 50 cells a side only.
    const QString large = dir.filePath("large.txt");
    // At 51 cells wide, one past rowmaze's 50, the file loads with ReadMazeFile's default limit
    // while ReadEllerFile reports TooLarge.
    ASSERT_EQ(RunTool({"generate", "prim", "51", "10", "--seed", "1", "-o", large}).status, 0);
    EXPECT_TRUE(core::ReadMazeFile(large.toStdString()).Ok());
    EXPECT_EQ(rowmaze::ReadEllerFile(large.toStdString()).status, core::ReadStatus::TooLarge);
}

// Five numbers over two lines are too few for any program at 10 x 10, so every run must stop with
// status 3 and report the count 5.
TEST(MazekitGenerate, ARunOutSequenceStopsWithStatus3AndTheCount) {
    QTemporaryDir dir;
    const QString draws = WriteFile(dir, "five.txt", "1 2 3\n4 5\n");
    // The -o target already holds "keep me" and must still hold it after all runs, so a build that
    // runs out of draws leaves an existing output file unchanged.
    const QString out = WriteFile(dir, "old.txt", "keep me");
    for (const Program& program : Programs()) {
        const ToolResult result = RunTool({"generate", QString::fromStdString(program.algorithm),
                                           "10", "10", "--draws", draws, "-o", out});
        EXPECT_EQ(result.status, 3) << program.algorithm;
        EXPECT_EQ(result.err, "mazekit: the draw sequence ran out after 5 draws\n");
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(ReadFile(out), "keep me");
    // An empty draw file runs out at zero draws, with the same status and message form.
    const ToolResult empty =
        RunTool({"generate", "prim", "10", "10", "--draws", WriteFile(dir, "none.txt", "")});
    EXPECT_EQ(empty.status, 3);
    EXPECT_EQ(empty.err, "mazekit: the draw sequence ran out after 0 draws\n");
}

// Each case must end with status 2, one line on stderr containing its needle, and nothing on
// stdout.
TEST(MazekitGenerate, BadSizesMasksAndDrawsAreRefused) {
    QTemporaryDir dir;
    const QString badDraws = WriteFile(dir, "bad.txt", "1 2\n3 -4\n");
    struct Case {
        QStringList arguments;
        std::string needle;
    };
    // The needles give each family's side range, 10..2000 for prim and kruskal, 8..2000 for depth,
    // 1..2000 for wilson and eller-classic, 8..50 for eller, and each bound is probed one step
    // outside; for an odd depth side the message offers both even neighbours, e.g. 9 x 1999 gives
    // 8 x 1998 or 10 x 2000.
    const Case cases[] = {
        {{"prim", "9", "10"}, "10..2000"},
        {{"prim", "10", "2001"}, "10..2000"},
        {{"kruskal", "2001", "10"}, "10..2000"},
        {{"kruskal", "100", "9"}, "10..2000"},
        {{"depth", "7", "8"}, "8..2000"},
        {{"depth", "8", "2001"}, "8..2000"},
        // A negative number is a size, not an option.
        {{"kruskal", "-5", "10"},
         "kruskal builds mazes of 10..2000 cells a side; -5 x 10 is outside that range"},
        {{"depth", "8", "-8"}, "-8 is outside that range"},
        // An odd side would cut the far corner off, whatever else is asked.
        {{"depth", "21", "21", "--seed", "3"},
         "mazekit: depth builds even sizes only: at 21 x 21 its far corner would be cut off "
         "from the start, with no way through; try 20 x 20 or 22 x 22\n"},
        {{"depth", "9", "1999", "--braid", "1"}, "try 8 x 1998 or 10 x 2000"},
        {{"depth", "21", "20", "--difficulty", "easy"}, "at 21 x 20"},
        {{"wilson", "40", "40", "--mask-text", "   "},
         "--mask-text needs at least one character other than a space"},
        {{"wilson", "0", "8"}, "1..2000"},
        {{"eller-classic", "2001", "8"}, "1..2000"},
        {{"growing-tree", "5", "5", "--pick", "mixed:2"}, "--pick is newest, random or mixed:P"},
        {{"growing-tree", "5", "5", "--pick", "oldest"}, "not \"oldest\""},
        {{"sidewinder", "5", "5", "--pick", "random"}, "--pick is for growing-tree"},
        {{"eller", "51", "8"}, "8..50"},
        {{"eller", "8", "7"}, "8..50"},
        {{"maze", "10", "10"}, "unknown algorithm \"maze\""},
        {{"prim", "ten", "10"}, "W must be a whole number"},
        {{"prim", "10", "10", "--seed", "-1"}, "--seed"},
        {{"prim", "10", "10", "--seed", "4294967296"}, "--seed"},
        {{"prim", "10", "10", "--seed", "1", "--draws", badDraws}, "not both"},
        {{"prim", "10", "10", "--draws", badDraws}, "line 2: \"-4\""},
        {{"prim", "10", "10", "--draws", dir.filePath("missing")}, "missing"},
        {{"prim", "10", "10", "-o", ""}, "-o needs a file name"},
    };
    // Seeds -1 and 4294967296 lie just outside 0..4294967295, the range an unsigned 32-bit seed
    // holds; the top value itself is checked after the loop.
    for (const Case& c : cases) {
        const ToolResult result = RunTool(QStringList{"generate"} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.status, 2) << what;
        EXPECT_TRUE(IsOneLine(result.err)) << what << ": " << result.err;
        EXPECT_NE(result.err.find(c.needle), std::string::npos) << what << ": " << result.err;
        EXPECT_EQ(result.out, "") << what;
    }
    // The largest seed is a seed like any other.
    EXPECT_EQ(RunTool({"generate", "prim", "10", "10", "--seed", "4294967295"}).status, 0);
}

// A 1000 x 1000 prim maze, reloaded with a 2000 limit, must be perfect, and the recursive and wave
// solvers must print the same cells, one list in reverse order of the other.
TEST(MazekitGenerate, ABigBuildIsPerfectAndBothSolversWalkItsOnePath) {
    QTemporaryDir dir;
    const QString file = dir.filePath("big.txt");
    const ToolResult built =
        RunTool({"generate", "prim", "1000", "1000", "--seed", "2", "-o", file});
    ASSERT_EQ(built.status, 0) << built.err;
    const core::ReadResult maze = core::ReadMazeFile(file.toStdString(), 2000);
    ASSERT_TRUE(maze.Ok());
    EXPECT_TRUE(testing_support::IsPerfectMaze(maze.maze));

    // A perfect maze has one path between two cells: the wave marks it backwards.
    const ToolResult recursive = RunTool({"solve", file});
    const ToolResult wave = RunTool({"solve", file, "--method", "wave"});
    ASSERT_EQ(recursive.status, 0) << recursive.err;
    ASSERT_EQ(wave.status, 0) << wave.err;
    std::vector<std::string> forward, backward;
    // Each solver's stdout is split into lines, one "x y" cell per line, into forward and
    // backward.
    for (auto [text, lines] : {std::pair{&recursive.out, &forward}, {&wave.out, &backward}}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            lines->push_back(line);
    }
    ASSERT_GT(forward.size(), 1998u);  // at least the corner-to-corner distance
    EXPECT_EQ(forward.front(), "0 0");
    EXPECT_EQ(forward.back(), "999 999");
    // Reversing the wave's lines must give exactly the recursive list, since a perfect maze holds
    // only one path from corner to corner.
    EXPECT_EQ(std::vector<std::string>(backward.rbegin(), backward.rend()), forward);

    const ToolResult stats = RunTool({"stats", file});
    // Stats is compared only up to "dead ends", whose count is not fixed here; 999999 open inner
    // walls is the cell count minus one, the number of joins a spanning tree of 1000000 cells has.
    EXPECT_EQ(stats.out.substr(0, stats.out.find("dead ends")),
              "size: 1000 x 1000\ncells: 1000000\nopen inner walls: 999999\nall joined: yes\n"
              "parts: 1\nloops: 0\n");
    // The reported path length must equal the number of lines the solver printed, so it counts
    // cells on the path, not steps between them.
    EXPECT_NE(stats.out.find("path length: " + std::to_string(forward.size()) + "\n"),
              std::string::npos)
        << stats.out;
}
