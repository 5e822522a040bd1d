// mazekit race: every solver on the same mazes, each as generate and solve give them (on a mask
// too); failed runs left out of the means; the same bytes on any number of threads; the chart;
// refusals on a mask as survey's.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>
#include <cmath>
#include <sstream>

#include "Generators.h"
#include "Solvers.h"
#include "ToolRun.h"

using mazekit_test::Fields;
using mazekit_test::Lines;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// A 12 x 10 shape of 107 cells whose ends are not the corners: its first cell is (2, 0), its
// last (8, 9).
const char* const kShape =
    "XX..........\n"
    "............\n"
    "....XX......\n"
    "....XX......\n"
    "............\n"
    "............\n"
    "..........XX\n"
    "..........XX\n"
    "............\n"
    ".........XXX\n";
// The shape's 120 cells less its 13 X's (2 + 2 + 2 + 2 + 2 + 3). Dividing solve's counts by it
// turns them into the per-cell figures race reports on the mask.
constexpr double kShapeCells = 107;

// What `solve MAZE --stats --json` with these options reports.
QJsonObject SolveStats(const QString& maze, const QStringList& options) {
    // The caller's options go after the fixed ones, so a --method, --hand or --seed reaches solve
    // as given.
    const ToolResult solved = RunTool(QStringList{"solve", maze, "--stats", "--json"} + options);
    // Output that does not parse gives an empty object. Its "outcome" then reads as an empty
    // string, so the callers count such a run as not reached.
    return QJsonDocument::fromJson(solved.out.c_str()).object();
}

}  // namespace

TEST(MazekitRace, EachRowIsItsSolverOnTheMazesGenerateBuildsFailedRunsLeftOut) {
    // Braided prim mazes, where the right hand often circles and the left never does.
    const QStringList race = {"race",         "wall-follower",
                              "random-mouse", "--algorithms",
                              "prim",         "--size",
                              "10",           "10",
                              "--seeds",      "6",
                              "--braid",      "0.5",
                              "--csv"};
    // Naming wall-follower alone is expected to race both hands. With random-mouse, that gives
    // three data rows under the header.
    const ToolResult result = RunTool(race);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = Lines(result.out);
    // Header plus left-hand wall follower, right-hand wall follower and random mouse, in that
    // order.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              "algorithm,width,height,braid,solver,runs,failed,entered_per_cell_mean,"
              "entered_per_cell_sd,visited_share_mean,visited_share_sd,path_per_shortest_mean,"
              "path_per_shortest_sd");
    QTemporaryDir dir;
    struct Solver {
        QStringList options;
        std::string label;
    };
    // Each label must equal race's solver column exactly, and the array's order must match the
    // rows' order.
    const Solver solvers[] = {
        {{"--method", "wall-follower"}, "wall-follower"},
        {{"--method", "wall-follower", "--hand", "right"}, "wall-follower --hand right"},
        {{"--method", "random-mouse"}, "random-mouse"}};
    int failures = 0;
    for (std::size_t s = 0; s < std::size(solvers); ++s) {
        // The header is row 0, so solver s sits on row s + 1.
        const std::vector<std::string> fields = Fields(rows[s + 1]);
        ASSERT_EQ(fields.size(), 13u);
        // Per the header, field 0 is the algorithm and field 4 the solver.
        EXPECT_EQ(fields[0] + "," + fields[4], "prim," + solvers[s].label);
        // Seed S as generate and solve give it, the mouse with seed S too.
        std::vector<double> entered;
        int failed = 0;
        // Seeds 1 to 6 stand for race's --seeds 6. The test expects race to number its seeds from
        // 1.
        for (int seed = 1; seed <= 6; ++seed) {
            // Each seed overwrites m.txt. Solve reads it before the next seed writes it again.
            const QString maze = WriteFile(dir, "m.txt",
                                           RunTool({"generate", "prim", "10", "10", "--seed",
                                                    QString::number(seed), "--braid", "0.5"})
                                               .out);
            QStringList options = solvers[s].options;
            // Only the mouse takes a seed, and it gets the same number as the maze it runs in.
            if (solvers[s].label == "random-mouse") options << "--seed" << QString::number(seed);
            const QJsonObject run = SolveStats(maze, options);
            // Any outcome but "reached" counts as failed and adds nothing to the mean, which is
            // how race must treat it too.
            if (run["outcome"].toString() != "reached")
                ++failed;
            else
                entered.push_back(run["cells entered"].toDouble() / 100);
        }
        // Field 6 is race's failed count for this solver.
        EXPECT_EQ(fields[6], std::to_string(failed)) << solvers[s].label;
        failures += failed;
        // If every run failed, entered is empty, the loop adds nothing and the expected mean stays
        // 0.
        double mean = 0;
        // Adding each value divided by the count gives the mean. For example 1.2, 1.5 and 1.8 give
        // 0.4 + 0.5 + 0.6 = 1.5.
        for (double e : entered)
            mean += e / static_cast<double>(entered.size());
        // Field 7 is entered_per_cell_mean. The tolerance allows for the rounding of the printed
        // CSV.
        EXPECT_NEAR(std::stod(fields[7]), mean, 1e-6) << solvers[s].label;
    }
    // Without at least one failure, nothing here would show that failed runs are kept out of the
    // means.
    EXPECT_GT(failures, 0) << "the fixture must show a failed run";
}

TEST(MazekitRace, EveryAlgorithmAndSolverByDefaultAndTheSameBytesOnAnyNumberOfThreads) {
    QTemporaryDir dir;
    // With no solvers and no --algorithms, race takes every generator and every solver variant.
    const QStringList race = {"race", "--size", "12", "10", "--seeds", "3", "--braid", "0.3"};
    // The two runs differ in their chart's file name as well as in --jobs, yet their charts must
    // still match byte for byte.
    const ToolResult one =
        RunTool(race + QStringList{"--jobs", "1", "--svg", dir.filePath("one.svg")});
    const ToolResult three =
        RunTool(race + QStringList{"--jobs", "3", "--svg", dir.filePath("three.svg")});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(three.out, one.out);
    EXPECT_EQ(mazekit_test::ReadFile(dir.filePath("three.svg")),
              mazekit_test::ReadFile(dir.filePath("one.svg")));
    // eller builds from 8 a side and depth at even sizes, so all twelve take part.
    EXPECT_EQ(Lines(one.out).size(),
              1 + registry::Generators().size() * registry::SolverVariants().size());
    // The CSV form must also come out the same whatever the thread count.
    EXPECT_EQ(RunTool(race + QStringList{"--csv", "--jobs", "2"}).out,
              RunTool(race + QStringList{"--csv", "--jobs", "1"}).out);

    // The chart names every algorithm and every solver, and a viewer can draw it.
    const std::string chart = mazekit_test::ReadFile(dir.filePath("one.svg"));
    // The renderer reports valid only when it could parse the document.
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(chart)).isValid());
    // Each algorithm name must be the whole text of an element whose last attribute value is
    // "end".
    for (const registry::Generator& algorithm : registry::Generators())
        EXPECT_NE(chart.find(std::string("\"end\">") + algorithm.name + "</text>"),
                  std::string::npos)
            << algorithm.name;
    // Each solver label must be the whole text of an element whose last attribute value ends in
    // ")".
    for (const registry::SolverVariant& variant : registry::SolverVariants())
        EXPECT_NE(chart.find(")\">" + variant.label + "</text>"), std::string::npos)
            << variant.label;
}

TEST(MazekitRace, SolversAndAlgorithmsAreNamedFromTheirTables) {
    // The solver named wave is expected to show as breadth-first, so the rows carry the table's
    // label rather than the name typed.
    const ToolResult named = RunTool({"race", "wave", "tremaux", "--algorithms", "kruskal",
                                      "wilson", "--size", "10", "10", "--seeds", "2"});
    ASSERT_EQ(named.status, 0) << named.err;
    const std::vector<std::string> rows = Lines(named.out);
    // Two algorithms times two solvers, plus the header.
    ASSERT_EQ(rows.size(), 5u);
    std::string pairs;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Without --csv the columns are whitespace-separated. The first two words are the
        // algorithm and the solver, which holds here because neither label contains a space.
        std::istringstream row(rows[i]);
        std::string algorithm, solver;
        row >> algorithm >> solver;
        pairs += algorithm + " " + solver + "; ";
    }
    // Algorithms form the outer order and solvers the inner, each in the order given on the
    // command line.
    EXPECT_EQ(pairs,
              "kruskal breadth-first; kruskal tremaux; wilson breadth-first; wilson tremaux; ");
    // An unknown solver, an unknown algorithm, --algorithms with no names, an out-of-range braid,
    // zero seeds, and a size eller is refused at. Each must end with status 2 and a single stderr
    // line.
    for (const QStringList& refused :
         {QStringList{"walker"}, QStringList{"--algorithms", "maze"}, QStringList{"--algorithms"},
          QStringList{"--braid", "2"}, QStringList{"--seeds", "0"},
          QStringList{"--size", "60", "60", "--algorithms", "eller"}}) {
        const ToolResult result = RunTool(QStringList{"race"} + refused);
        EXPECT_EQ(result.status, 2) << refused.join(' ').toStdString();
        EXPECT_TRUE(mazekit_test::IsOneLine(result.err)) << result.err;
    }
}

TEST(MazekitRace, OnAMaskEachRowIsItsSolverOnTheMaskedMazeGenerateBuilds) {
    QTemporaryDir dir;
    const QString shape = WriteFile(dir, "shape.txt", kShape);
    // wall-follower is again expected to yield both hands, giving four labels for three names.
    const std::vector<std::string> labels = {"breadth-first", "wall-follower",
                                             "wall-follower --hand right", "dead-end-filling"};
    const ToolResult result =
        RunTool({"race", "breadth-first", "wall-follower", "dead-end-filling", "--size", "12", "10",
                 "--seeds", "2", "--braid", "0.3", "--mask", shape, "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = Lines(result.out);
    // Without --algorithms, every algorithm that takes a mask.
    const std::vector<const registry::Generator*> takers = registry::GeneratorsTakingMask();
    ASSERT_EQ(rows.size(), 1 + takers.size() * labels.size());
    for (std::size_t a = 0; a < takers.size(); ++a) {
        const QString name = QString::fromUtf8(takers[a]->name);
        // Each seed's maze as generate builds it on the shape, and each solver as solve runs it
        // there by default: from the shape's first cell to its last, per cell of the shape.
        struct Figures {
            int failed = 0;
            double entered = 0, visited = 0, detour = 0;
        };
        // Sums over the two seeds for each label, divided by the reached count at the end.
        std::vector<Figures> expected(labels.size());
        for (int seed = 1; seed <= 2; ++seed) {
            const QString maze =
                WriteFile(dir, "m.txt",
                          RunTool({"generate", name, "12", "10", "--seed", QString::number(seed),
                                   "--braid", "0.3", "--mask", shape})
                              .out);
            // Set from breadth-first, which is label 0. It therefore holds the shortest length
            // before any other solver's path is divided by it.
            double shortest = 0;
            for (std::size_t s = 0; s < labels.size(); ++s) {
                const QJsonObject run = SolveStats(
                    maze, QStringList{"--method"} + QString::fromStdString(labels[s]).split(' '));
                // The shortest length is read before the outcome test, so it is taken even if
                // breadth-first failed.
                if (s == 0) shortest = run["path length"].toDouble();
                if (run["outcome"].toString() != "reached") {
                    ++expected[s].failed;
                    continue;
                }
                // For example, 214 cells entered on the 107-cell shape adds 2.0.
                expected[s].entered += run["cells entered"].toDouble() / kShapeCells;
                expected[s].visited += run["visited cells"].toDouble() / kShapeCells;
                // Breadth-first's own path adds 1 here, and a longer path adds more.
                expected[s].detour += run["path length"].toDouble() / shortest;
            }
        }
        for (std::size_t s = 0; s < labels.size(); ++s) {
            // Header first, then label s of algorithm a: row 1 + a * 4 + s.
            const std::vector<std::string> fields = Fields(rows[1 + a * labels.size() + s]);
            ASSERT_EQ(fields.size(), 13u);
            const std::string what = fields[0] + ", " + fields[4];
            EXPECT_EQ(what, takers[a]->name + (", " + labels[s]));
            EXPECT_EQ(fields[6], std::to_string(expected[s].failed)) << what;
            // Two seeds, less those that failed.
            const double reached = 2.0 - expected[s].failed;
            // With no run reached, race has no mean to print, so nothing is compared.
            if (reached == 0) continue;
            EXPECT_NEAR(std::stod(fields[7]), expected[s].entered / reached, 1e-6) << what;
            // Field 9 is visited_share_mean and field 11 is path_per_shortest_mean.
            EXPECT_NEAR(std::stod(fields[9]), expected[s].visited / reached, 1e-6) << what;
            EXPECT_NEAR(std::stod(fields[11]), expected[s].detour / reached, 1e-6) << what;
        }
    }
}

TEST(MazekitRace, OnAMaskRefusesAsSurveyDoes) {
    QTemporaryDir dir;
    const QString shape = WriteFile(dir, "shape.txt", kShape);
    // Columns 4 to 7 are blocked on every row, leaving two 4-wide strips that never touch.
    std::string bars;  // two pieces, side by side
    for (int y = 0; y < 10; ++y)
        bars += "....XXXX....\n";
    const QString two = WriteFile(dir, "two.txt", bars);
    struct Case {
        QStringList race;
        QStringList survey;
        std::string needle;
    };
    // race picks an algorithm with --algorithms, while survey takes it as its first argument.
    const std::vector<Case> cases = {
        {{"--algorithms", "sidewinder", "--mask", shape},
         {"sidewinder", "--mask", shape},
         "sidewinder builds only whole rectangles, not on a mask; "},
        {{"--mask", two}, {"--mask", two}, "two.txt\" falls into 2 pieces"},
        {{"--mask-invert"}, {"--mask-invert"}, "--mask-invert needs --mask or --mask-text"},
    };
    for (const Case& c : cases) {
        // A single seed is enough, because each case must be refused before any maze is built.
        const QStringList size = {"--size", "12", "10", "--seeds", "1"};
        const ToolResult race = RunTool(QStringList{"race"} + size + c.race);
        EXPECT_EQ(race.status, 2) << c.needle;
        EXPECT_TRUE(mazekit_test::IsOneLine(race.err)) << race.err;
        EXPECT_NE(race.err.find(c.needle), std::string::npos) << race.err;
        // race must give survey's message byte for byte.
        EXPECT_EQ(race.err, RunTool(QStringList{"survey"} + size + c.survey).err);
    }
}
