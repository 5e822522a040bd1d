// mazekit solve with every solver of the registry: the library's path and figures on mazes of
// every generator, braided or not; the notes on giving up; the options each solver takes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Generators.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "Solvers.h"
#include "ToolRun.h"

using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// Formats each cell as one "x y" line, the form of solve's plain output; an empty path gives an
// empty string.
std::string Lines(const std::vector<core::CellPos>& cells) {
    std::string text;
    for (const core::CellPos& cell : cells)
        text += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
    return text;
}

std::string MazeText(const std::vector<std::string>& drawing) {
    // Parses the drawing into a maze and formats it as maze-file text of the drawing's own size.
    const core::Maze grid = testing_support::ParseDrawing(drawing);
    return core::FormatMazeText(grid, grid.Width(), grid.Height());
}

std::vector<core::CellPos> Cells(const QJsonValue& list) {
    std::vector<core::CellPos> cells;
    for (const QJsonValue& cell : list.toArray())
        cells.push_back({cell.toArray()[0].toInt(), cell.toArray()[1].toInt()});
    return cells;
}

}  // namespace

TEST(MazekitSolve, EverySolverGivesTheLibrarysPathAndFiguresOnMazesOfEveryGenerator) {
    QTemporaryDir dir;
    // Every generator is built with braid 0 and 0.5. Each solver variant then runs through the
    // tool and is also called directly, and the printed path, the JSON figures and the exit status
    // must match the direct call.
    for (const registry::Generator& algorithm : registry::Generators())
        for (const char* braid : {"0", "0.5"}) {
            // The side is at least 12 and never below the generator's minimum side.
            const QString size = QString::number(std::max(algorithm.minSide, 12));
            const ToolResult built =
                RunTool({"generate", algorithm.name, size, size, "--seed", "5", "--braid", braid});
            ASSERT_EQ(built.status, 0) << built.err;
            // Every iteration overwrites the same m.txt.
            const QString file = WriteFile(dir, "m.txt", built.out);
            const core::ReadResult maze = core::ReadMazeFile(file.toStdString());
            const solvers::Task task{
                maze.maze, maze.width, maze.height, {0, 0}, {maze.width - 1, maze.height - 1}};
            for (const registry::SolverVariant& variant : registry::SolverVariants()) {
                // The label's first word is replaced by the solver's name, so "wall-follower
                // --hand right" becomes "--method wall-follower --hand right".
                QStringList options = QString::fromStdString(variant.label).split(' ');
                options.replace(0, variant.solver->name);
                options.prepend("--method");
                // Only solvers that draw get --seed 9, which matches the MersenneSource seeded
                // with 9 for the direct call.
                if (variant.solver->draws)
                    options << "--seed"
                            << "9";
                SCOPED_TRACE(std::string(algorithm.name) + " --braid " + braid + " " +
                             options.join(' ').toStdString());
                // A fresh source for each variant makes the direct call start from the same state
                // as the tool.
                core::MersenneSource nine(9u);
                const solvers::Solution expected =
                    variant.solver->solve(task, variant.options, nine, nullptr);
                // The tool is expected to exit with 1 when the library finds no path and with 0
                // otherwise.
                const int status = expected.path.empty() ? 1 : 0;

                const ToolResult plain = RunTool(QStringList{"solve", file} + options);
                EXPECT_EQ(plain.status, status) << plain.err;
                EXPECT_EQ(plain.out, Lines(expected.path));

                const ToolResult json =
                    RunTool(QStringList{"solve", file, "--stats", "--json"} + options);
                EXPECT_EQ(json.status, status) << json.err;
                // Output that is not valid JSON gives an empty object, so every field check below
                // would fail.
                const QJsonObject object = QJsonDocument::fromJson(json.out.c_str()).object();
                EXPECT_EQ(object["solver"].toString(), variant.solver->name);
                EXPECT_EQ(Cells(object["path"]), expected.path);
                EXPECT_EQ(Cells(object["visited"]), expected.visited);
                EXPECT_EQ(object["visited cells"].toInteger(),
                          static_cast<qint64>(expected.visited.size()));
                EXPECT_EQ(object["cells entered"].toInteger(), expected.entered);
                EXPECT_EQ(object["path length"].isNull(), expected.path.empty());
            }
        }
}

TEST(MazekitSolve, StatsFollowThePathAndGivingUpIsToldOnStandardError) {
    QTemporaryDir dir;
    // A ring round (1, 1), which opens to the north: the left hand keeps to the outer wall.
    const QString ring = WriteFile(dir, "ring.txt",
                                   MazeText({
                                       "+--+--+--+",
                                       "|        |",
                                       "+  +  +  +",
                                       "|  |  |  |",
                                       "+  +--+  +",
                                       "|        |",
                                       "+--+--+--+",
                                   }));
    // The same tremaux run is made with and without --stats so the stats output can be checked to
    // start with the plain path.
    const ToolResult plain = RunTool({"solve", ring, "--method", "tremaux", "--to", "2,0"});
    const ToolResult stats =
        RunTool({"solve", ring, "--method", "tremaux", "--to", "2,0", "--stats"});
    EXPECT_EQ(stats.status, 0);
    ASSERT_EQ(stats.out.rfind(plain.out, 0), 0u) << "the path first";
    EXPECT_EQ(stats.out.substr(plain.out.size()),
              "solver: tremaux\noutcome: reached\npath length: 3\nvisited cells: 3\n"
              "visited share: 0.3333\ncells entered: 2\nentered per cell: 0.2222\n");

    const ToolResult circling =
        RunTool({"solve", ring, "--method", "wall-follower", "--to", "1,1", "--stats"});
    EXPECT_EQ(circling.status, 1);
    EXPECT_NE(circling.out.find("outcome: circling\npath length: none\n"), std::string::npos)
        << circling.out;
    EXPECT_EQ(circling.err,
              "mazekit: the wall follower came back to its first step after 8 steps: 1,1 cannot "
              "be reached with that hand on the wall\n");

    // The drawing is one row of three cells with a wall before the third, so (2, 0) cannot be
    // reached from (0, 0).
    const QString apart = WriteFile(dir, "apart.txt",
                                    MazeText({
                                        "+--+--+--+",
                                        "|     |  |",
                                        "+--+--+--+",
                                    }));
    const ToolResult mouse = RunTool({"solve", apart, "--method", "random-mouse", "--seed", "1"});
    EXPECT_EQ(mouse.status, 1);
    EXPECT_EQ(mouse.out, "");
    // The limit of 300 steps is 100 steps per cell times the 3 cells.
    EXPECT_EQ(mouse.err,
              "mazekit: the random mouse gave up after 300 steps (100 a cell) without "
              "reaching 2,0\n");
    // A search that finds no way says nothing more, as before.
    const ToolResult none = RunTool({"solve", apart, "--method", "a-star"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "");
}

TEST(MazekitSolve, EachSolverTakesOnlyItsOwnOptionsAndTheMouseRepeatsItsSeedAndDraws) {
    QTemporaryDir dir;
    const ToolResult built = RunTool({"generate", "wilson", "9", "7", "--seed", "2"});
    const QString maze = WriteFile(dir, "m.txt", built.out);
    struct Refused {
        QStringList options;
        std::string message;
    };
    // Each row pairs options with the start of the expected refusal; an empty message marks a case
    // that must succeed, here a repeated --json with wave.
    const Refused refused[] = {
        {{"--method", "guess"}, "unknown solver \"guess\"; use depth-first, breadth-first, "},
        {{"--hand", "right"}, "--hand is for wall-follower, not depth-first"},
        {{"--method", "wall-follower", "--hand", "up"}, "--hand is left or right, not \"up\""},
        {{"--method", "a-star", "--seed", "1"},
         "--seed and --draws are for random-mouse, not a-star"},
        {{"--stats", "--json", "--method", "wave", "--json"}, ""},
        {{"--json"}, "--json goes with --stats"},
    };
    for (const Refused& r : refused) {
        const ToolResult result = RunTool(QStringList{"solve", maze} + r.options);
        if (r.message.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.status, 2) << r.options.join(' ').toStdString();
        // rfind at position 0 is a prefix test, so only the start of each message must match.
        EXPECT_EQ(result.err.rfind("mazekit: " + r.message, 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
    }

    const QStringList mouse = {"solve", maze, "--method", "random-mouse", "--stats"};
    // The same seed must repeat the mouse's output and another seed must change it.
    const ToolResult seeded = RunTool(mouse + QStringList{"--seed", "4"});
    EXPECT_EQ(seeded.status, 0) << seeded.err;
    EXPECT_EQ(RunTool(mouse + QStringList{"--seed", "4"}).out, seeded.out);
    EXPECT_NE(RunTool(mouse + QStringList{"--seed", "5"}).out, seeded.out);
    // The draw file holds a single number, so the mouse runs out of draws and the tool exits with
    // 3.
    const QString one = WriteFile(dir, "one.txt", "0\n");
    const ToolResult ranOut = RunTool(mouse + QStringList{"--draws", one});
    EXPECT_EQ(ranOut.status, 3);
    EXPECT_EQ(ranOut.err, "mazekit: the draw sequence ran out after 1 draws\n");
}

TEST(MazekitSolve, ACellToItselfIsAOneCellPathForEverySolverUnderEveryName) {
    QTemporaryDir dir;
    const QString maze =
        WriteFile(dir, "m.txt", RunTool({"generate", "kruskal", "10", "10", "--seed", "3"}).out);
    // Each row with each choice of its options ("wall-follower --hand right"), then its old names.
    std::vector<std::pair<const registry::Solver*, QStringList>> methods;
    for (const registry::SolverVariant& variant : registry::SolverVariants())
        methods.push_back({variant.solver, QString::fromStdString(variant.label).split(' ')});
    for (const registry::Solver& solver : registry::Solvers())
        for (const registry::SolverAlias& alias : solver.aliases)
            methods.push_back({&solver, {alias.name}});
    for (const auto& [solver, method] : methods) {
        const std::string what = method.join(' ').toStdString();
        // Solvers that draw get a seed so they can run without a draw file.
        const QStringList seed = solver->draws ? QStringList{"--seed", "1"} : QStringList{};
        const ToolResult result = RunTool(
            QStringList{"solve", maze, "--from", "3,3", "--to", "3,3", "--stats", "--method"} +
            method + seed);
        EXPECT_EQ(result.status, 0) << what << ": " << result.err;
        // Everything before "solver: " is the path, which must be the single line "3 3".
        EXPECT_EQ(result.out.substr(0, result.out.find("solver: ")), "3 3\n") << what;
        EXPECT_NE(result.out.find("outcome: reached\npath length: 1\n"), std::string::npos)
            << what << ": " << result.out;
    }
}
