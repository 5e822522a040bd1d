// mazekit's command line: help, argument errors, the draws file, solve and stats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "Draws.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "ToolRun.h"
#include "WaveTracing.h"

using mazekit_test::IsOneLine;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// Turns a drawing into maze-file text, using the parsed grid's own width and height.
std::string MazeText(const std::vector<std::string>& drawing) {
    const core::Maze grid = testing_support::ParseDrawing(drawing);
    return core::FormatMazeText(grid, grid.Width(), grid.Height());
}

// One "x y" line per cell, the form solve prints its path in.
std::string Cells(const std::vector<core::CellPos>& path) {
    std::string text;
    for (const core::CellPos& cell : path)
        text += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
    return text;
}

// The text with every run of blanks and line ends as one blank: help wraps its lines.
std::string Flat(const std::string& text) {
    // For example, "  a \n\n b" becomes "a b". Leading blanks vanish because nothing has been kept
    // yet, and a single trailing blank can remain.
    std::string flat;
    for (char c : text)
        if (c != ' ' && c != '\n')
            flat += c;
        else if (!flat.empty() && flat.back() != ' ')
            flat += ' ';
    return flat;
}

// A 4 x 3 maze: one loop around the middle, with a dead end at (1, 1) inside it.
const std::vector<std::string> kLoops = {
    "+--+--+--+--+", "|           |", "+  +--+  +  +", "|  |     |  |",
    "+  +--+--+  +", "|           |", "+--+--+--+--+",
};

// A 3 x 3 serpentine with a shortcut down from (0, 0): the depth-first search goes east first
// and winds through all nine cells, the shortest way takes five.
const std::vector<std::string> kShortcut = {
    "+--+--+--+", "|        |", "+  +--+  +", "|        |",
    "+  +--+--+", "|        |", "+--+--+--+",
};

}  // namespace

TEST(MazekitCommandLine, HelpForTheToolAndForEachCommand) {
    const ToolResult main = RunTool({"--help"});
    EXPECT_EQ(main.status, 0);
    // rfind with position 0 can only match at the start, so this checks that the help begins with
    // the usage line.
    EXPECT_EQ(main.out.rfind("Usage: mazekit ", 0), 0u) << main.out;
    EXPECT_EQ(main.err, "");
    for (const char* command : {"solve", "convert", "render", "stats"}) {
        // In the main help each command is listed indented by two blanks and followed by a blank.
        EXPECT_NE(main.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const ToolResult help = RunTool({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("Usage: mazekit [options] ") + command, 0), 0u)
            << help.out;
        // The phrase is matched in the flattened text, so it is found even where the help wraps it
        // across lines.
        EXPECT_NE(Flat(help.out).find("up to 2000 cells a side"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
    }
    const ToolResult generate = RunTool({"generate", "--help"});
    EXPECT_NE(
        Flat(generate.out)
            .find("10..2000 for prim and kruskal, 8..2000 for depth, 8..50 for eller, 1..2000 for "
                  "binary-tree, sidewinder, "),
        std::string::npos)
        << generate.out;
    EXPECT_NE(Flat(RunTool({"render", "--help"}).out).find("at most 100 million pixels"),
              std::string::npos);

    // The Shapes line names every command that takes --mask.
    const std::string flat = Flat(main.out);
    // The Shapes section runs from "Shapes: " to " build on a mask". If that end is missing, npos
    // minus from reaches to the end of the text.
    const std::size_t from = flat.find("Shapes: ");
    ASSERT_NE(from, std::string::npos) << main.out;
    const std::string shapes = flat.substr(from, flat.find(" build on a mask", from) - from);
    // --list commands prints one command name per line, and each one's help is checked for the
    // --mask option.
    std::istringstream commands(RunTool({"--list", "commands"}).out);
    int takers = 0;
    for (std::string command; std::getline(commands, command);) {
        const std::string help = RunTool({QString::fromStdString(command), "--help"}).out;
        if (help.find("--mask <SOURCE>") == std::string::npos) continue;
        ++takers;
        // A command is matched with a blank before it, so one name cannot match as the tail of a
        // longer word.
        EXPECT_NE(shapes.find(" " + command), std::string::npos) << command << ": " << shapes;
    }
    // At least four commands must take --mask, so the loop cannot pass by finding none.
    EXPECT_GE(takers, 4);
}

TEST(MazekitCommandLine, BadArgumentsGiveOneLineAndStatus2) {
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", MazeText(kLoops));
    // Each case is bad in a different way. There are missing or extra arguments, unknown commands,
    // options and methods, malformed or missing coordinates, a missing file, and options that do
    // not go together. For render there is a missing -o, a .bmp output, --cell 0, 41 or x, and an
    // empty output path.
    const QStringList cases[] = {
        {},
        {"dance"},
        {"-x", "solve", maze},
        {"solve"},
        {"solve", maze, maze},
        {"solve", maze, "--bogus"},
        {"solve", maze, "--from"},
        {"solve", maze, "--from", "1;2"},
        {"solve", maze, "--from", "a,b"},
        {"solve", maze, "--method", "guess"},
        {"stats", dir.filePath("missing.txt")},
        {"stats", maze, "--method", "guess"},
        {"stats", maze, "--hand", "left"},
        {"stats", maze, "--method", "a-star", "--seed", "1"},
        {"stats", maze, maze, "--method", "tremaux", "--hand", "left"},
        {"render", maze},
        {"render", maze, "-o", dir.filePath("m.bmp")},
        {"render", maze, "-o", dir.filePath("m.png"), "--cell", "0"},
        {"render", maze, "-o", dir.filePath("m.png"), "--cell", "41"},
        {"render", maze, "-o", dir.filePath("m.png"), "--cell", "x"},
        {"render", maze, "-o", ""},
        {"convert", maze, "-o", ""},
    };
    for (const QStringList& arguments : cases) {
        const ToolResult result = RunTool(arguments);
        const std::string what = arguments.join(' ').toStdString();
        // Every bad case must fail alike: status 2, one error line beginning "mazekit: ", and
        // nothing on standard output.
        EXPECT_EQ(result.status, 2) << what;
        EXPECT_TRUE(IsOneLine(result.err)) << what << ": " << result.err;
        EXPECT_EQ(result.err.rfind("mazekit: ", 0), 0u) << result.err;
        EXPECT_EQ(result.out, "") << what;
    }
}

TEST(MazekitDraws, ReadsUnsigned32BitDecimalsBetweenBlanksAndLineEnds) {
    // Blanks, tabs, CR and empty lines all separate numbers, and 4294967295, the largest 32-bit
    // unsigned value, is accepted.
    const mazekit::DrawsParse good = mazekit::ParseDraws(" 0 7\t4294967295\r\n\n12\n");
    ASSERT_TRUE(good.ok);
    EXPECT_EQ(good.values, (std::vector<std::uint32_t>{0, 7, 4294967295u, 12}));
    // Empty text is a valid draws file with no values.
    EXPECT_TRUE(mazekit::ParseDraws("").ok);
    EXPECT_TRUE(mazekit::ParseDraws("").values.empty());

    struct Case {
        std::string text;
        int line;
        std::string token;
    };
    // Each case names the line and the token refused, counting lines from 1 with "\r\n" as one
    // line end. The refused tokens are a negative, 4294967296 (one past the largest), a
    // comma-joined pair, hex, a fraction, a leading plus, and an 11-character token with leading
    // zeros even though its value is 1.
    const Case bad[] = {
        {"1 -2\n", 1, "-2"},
        {"1\n2\r\n4294967296\n", 3, "4294967296"},
        {"1,2\n", 1, "1,2"},
        {"5\n0x10\n", 2, "0x10"},
        {"1.5", 1, "1.5"},
        {"+3", 1, "+3"},
        {"00000000001 2", 1, "00000000001"},
    };
    for (const Case& c : bad) {
        const mazekit::DrawsParse result = mazekit::ParseDraws(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.line, c.line) << c.text;
        EXPECT_EQ(result.token, c.token) << c.text;
    }
}

TEST(MazekitSolve, PrintsTheCellsEachSolverMarksInItsOrder) {
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", MazeText(kLoops));
    const core::Maze grid = testing_support::ParseDrawing(kLoops);
    struct Case {
        QStringList options;
        core::CellPos start, goal;
        bool wave;
    };
    // Without --from and --to the ends are (0, 0) and (3, 2), the far corner of this 4 x 3 maze.
    const Case cases[] = {
        {{}, {0, 0}, {3, 2}, false},
        {{"--from", "3,0", "--to", "1,1"}, {3, 0}, {1, 1}, false},
        {{"--to", "0,0"}, {0, 0}, {0, 0}, false},  // start = goal: one marked cell
        {{"--method", "recursive", "--from", "2,2"}, {2, 2}, {3, 2}, false},
        {{"--method", "wave"}, {0, 0}, {3, 2}, true},
        {{"--method", "wave", "--from", "3,0", "--to", "1,1"}, {3, 0}, {1, 1}, true},
        {{"--from", "1,1", "--to", "1,2", "--method", "wave"}, {1, 1}, {1, 2}, true},
    };
    for (const Case& c : cases) {
        const ToolResult result = RunTool(QStringList{"solve", maze} + c.options);
        // The expected cells come from the library's own solvers, so the command must print
        // exactly their cells in their order.
        const std::string expected = Cells(c.wave ? mazeloom::WaveTracePath(grid, c.start, c.goal)
                                                  : core::SearchPath(grid, c.start, c.goal));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, expected) << c.options.join(' ').toStdString();
        EXPECT_EQ(result.err, "");
    }
    // East is tried first; the wave runs from the goal back to the start.
    const QString twoByTwo = WriteFile(dir, "t.txt", "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n");
    EXPECT_EQ(RunTool({"solve", twoByTwo}).out, "0 0\n1 0\n1 1\n");
    EXPECT_EQ(RunTool({"solve", twoByTwo, "--method", "wave"}).out, "1 1\n1 0\n0 0\n");
    // A start that is the goal is a path of one cell, for the wave too.
    const ToolResult same = RunTool({"solve", twoByTwo, "--method", "wave", "--to", "0,0"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "0 0\n");
}

TEST(MazekitSolve, NoPathExitsWith1AndCellsOutsideWith2) {
    QTemporaryDir dir;
    // Two cells with a wall between them, so no path joins (0, 0) and (1, 0).
    const QString walled = WriteFile(dir, "w.txt",
                                     MazeText({
                                         "+--+--+",
                                         "|  |  |",
                                         "+--+--+",
                                     }));
    for (const char* method : {"recursive", "wave"}) {
        const ToolResult none = RunTool({"solve", walled, "--method", method});
        // No path is status 1 with nothing printed at all, distinct from status 2 for bad input.
        EXPECT_EQ(none.status, 1) << method;
        EXPECT_EQ(none.out, "") << method;
        EXPECT_EQ(none.err, "") << method;
    }
    for (const QStringList& options :
         {QStringList{"--from", "-1,0"}, QStringList{"--to", "2,0"}, QStringList{"--to", "0,1"}}) {
        const ToolResult outside = RunTool(QStringList{"solve", walled} + options);
        EXPECT_EQ(outside.status, 2) << options.join(' ').toStdString();
        EXPECT_NE(outside.err.find("outside the 2 x 1 maze"), std::string::npos) << outside.err;
        EXPECT_EQ(outside.out, "");
    }
}

TEST(MazekitSolve, OpenOuterSidesAndLoopsNeverLeadOutOfTheMaze) {
    // Every outer side of this file is open (a hand-made or odd-sized file), and
    // the inside is one big loop with a wall in the middle.
    const std::string open =
        "3  3\r\n"
        "0  0\r\n0  0\r\n0  0\r\n"
        "0  0\r\n1  1\r\n0  1\r\n"
        "0  0\r\n0  0\r\n0  0\r\n";
    QTemporaryDir dir;
    const QStringList files = {WriteFile(dir, "open.txt", open),
                               WriteFile(dir, "loops.txt", MazeText(kLoops))};
    for (const QString& file : files)
        for (const QStringList& ends : {QStringList{}, QStringList{"--from", "2,0", "--to", "0,2"},
                                        QStringList{"--from", "1,2", "--to", "1,0"}}) {
            const ToolResult result = RunTool(QStringList{"solve", file} + ends);
            ASSERT_EQ(result.status, 0) << result.err;
            const core::ReadResult maze = core::ReadMazeFile(file.toStdString());
            int previousX = -1, previousY = -1, cells = 0;
            std::istringstream lines(result.out);
            // Every printed cell must lie inside the maze and be one step from the one before (x
            // and y differences summing to 1). A path through an open outer side would fail one of
            // these checks.
            for (int x, y; lines >> x >> y; ++cells) {
                EXPECT_TRUE(core::InArea(x, y, maze.width, maze.height)) << x << " " << y;
                if (previousX >= 0) {
                    EXPECT_EQ(std::abs(x - previousX) + std::abs(y - previousY), 1);
                }
                previousX = x;
                previousY = y;
            }
            // The ends differ in every case, including the default corners, so a real path has at
            // least two cells.
            EXPECT_GT(cells, 1);
        }
}

TEST(MazekitStats, CountsWallsPartsLoopsDeadEndsAndThePath) {
    struct Case {
        std::vector<std::string> drawing;
        std::string expected;
    };
    // Shares are counts over cells to four places. In the first maze 2 dead ends of 4 cells give
    // 0.5000; in kLoops 1 of 12 gives 0.0833 and 5 straight cells of 12 give 0.4167.
    const Case cases[] = {
        {{
             "+--+--+",
             "|     |",
             "+  +  +",
             "|  |  |",
             "+--+--+",
         },
         "size: 2 x 2\ncells: 4\nopen inner walls: 3\nall joined: yes\nparts: 1\nloops: 0\n"
         "dead ends: 2\npath length: 3\n"
         "dead end share: 0.5000\njunctions of 3: 0\njunctions of 4: 0\njunction share: 0.0000\n"
         "straight cells: 0\nstraight share: 0.0000\nturning cells: 2\nturning share: 0.5000\n"
         "longest path: 4\nlongest path ends: 0,1 1,1\nlongest path exact: yes\n"
         "longest path sweeps: 2\n"
         "average dead-end branch: 3.00\n"},
        {kLoops,
         "size: 4 x 3\ncells: 12\nopen inner walls: 12\nall joined: yes\nparts: 1\nloops: 1\n"
         "dead ends: 1\npath length: 6\n"
         "dead end share: 0.0833\njunctions of 3: 1\njunctions of 4: 0\njunction share: 0.0833\n"
         "straight cells: 5\nstraight share: 0.4167\nturning cells: 5\nturning share: 0.4167\n"
         "longest path: 8\nlongest path ends: 1,1 1,2\nlongest path exact: yes\n"
         "longest path sweeps: 4\n"
         "average dead-end branch: 2.00\n"},
        {{
             "+--+--+--+",
             "|  |     |",
             "+--+--+--+",
         },
         "size: 3 x 1\ncells: 3\nopen inner walls: 1\nall joined: no\nparts: 2\nloops: 0\n"
         "dead ends: 2\npath length: none\n"
         "dead end share: 0.6667\njunctions of 3: 0\njunctions of 4: 0\njunction share: 0.0000\n"
         "straight cells: 0\nstraight share: 0.0000\nturning cells: 0\nturning share: 0.0000\n"
         "longest path: 2\nlongest path ends: 1,0 2,0\nlongest path exact: yes\n"
         "longest path sweeps: 4\n"
         "average dead-end branch: 1.00\n"},
        // The path is the shortest way, not the depth-first search's nine cells.
        {kShortcut,
         "size: 3 x 3\ncells: 9\nopen inner walls: 9\nall joined: yes\nparts: 1\nloops: 1\n"
         "dead ends: 1\npath length: 5\n"
         "dead end share: 0.1111\njunctions of 3: 1\njunctions of 4: 0\njunction share: 0.1111\n"
         "straight cells: 3\nstraight share: 0.3333\nturning cells: 4\nturning share: 0.4444\n"
         "longest path: 7\nlongest path ends: 2,0 2,2\nlongest path exact: yes\n"
         "longest path sweeps: 3\n"
         "average dead-end branch: 3.00\n"},
        // A ring has no dead end to measure a branch from.
        {{
             "+--+--+",
             "|     |",
             "+  +  +",
             "|     |",
             "+--+--+",
         },
         "size: 2 x 2\ncells: 4\nopen inner walls: 4\nall joined: yes\nparts: 1\nloops: 1\n"
         "dead ends: 0\npath length: 3\n"
         "dead end share: 0.0000\njunctions of 3: 0\njunctions of 4: 0\njunction share: 0.0000\n"
         "straight cells: 0\nstraight share: 0.0000\nturning cells: 4\nturning share: 1.0000\n"
         "longest path: 3\nlongest path ends: 0,0 1,1\nlongest path exact: yes\n"
         "longest path sweeps: 4\n"
         "average dead-end branch: none\n"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const ToolResult result = RunTool({"stats", WriteFile(dir, "m.txt", MazeText(c.drawing))});
        EXPECT_EQ(result.status, 0) << result.err;
        // The whole output is compared, so the order, wording and number format of every line
        // count.
        EXPECT_EQ(result.out, c.expected);
    }
}

TEST(MazekitStats, MethodCountsThatSolversPathInstead) {
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", MazeText(kShortcut));
    struct Case {
        QStringList options;
        const char* length;
    };
    // By default the path is the shortest, 5 cells. Depth-first and recursive search wind through
    // all 9 cells, while breadth-first and a-star find the 5.
    const Case cases[] = {
        {{}, "5"},
        {{"--method", "depth-first"}, "9"},
        {{"--method", "recursive"}, "9"},
        {{"--method", "breadth-first"}, "5"},
        {{"--method", "a-star"}, "5"},
        // The left hand keeps to the outer wall, round the long way.
        {{"--method", "wall-follower", "--hand", "left"}, "9"},
    };
    for (const Case& c : cases) {
        const ToolResult result = RunTool(QStringList{"stats", maze} + c.options);
        EXPECT_EQ(result.status, 0) << result.err;
        // The '\n' on both sides makes the match a whole line, so "5" cannot match the start of a
        // longer value.
        EXPECT_NE(result.out.find(std::string("\npath length: ") + c.length + "\n"),
                  std::string::npos)
            << c.options.join(' ').toStdString() << ": " << result.out;
    }
}
