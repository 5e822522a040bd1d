// mazekit race: every solver on the same mazes, each as generate and solve give them; failed
// runs left out of the means; the same bytes on any number of threads; the chart.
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

TEST(MazekitRace, EachRowIsItsSolverOnTheMazesGenerateBuildsFailedRunsLeftOut) {
    // Braided prim mazes, where the right hand often circles and the left never does.
    const QStringList race = {"race",         "wall-follower",
                              "random-mouse", "--algorithms",
                              "prim",         "--size",
                              "10",           "10",
                              "--seeds",      "6",
                              "--braid",      "0.5",
                              "--csv"};
    const ToolResult result = RunTool(race);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = Lines(result.out);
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
    const Solver solvers[] = {
        {{"--method", "wall-follower"}, "wall-follower"},
        {{"--method", "wall-follower", "--hand", "right"}, "wall-follower --hand right"},
        {{"--method", "random-mouse"}, "random-mouse"}};
    int failures = 0;
    for (std::size_t s = 0; s < std::size(solvers); ++s) {
        const std::vector<std::string> fields = Fields(rows[s + 1]);
        ASSERT_EQ(fields.size(), 13u);
        EXPECT_EQ(fields[0] + "," + fields[4], "prim," + solvers[s].label);
        // Seed S as generate and solve give it, the mouse with seed S too.
        std::vector<double> entered;
        int failed = 0;
        for (int seed = 1; seed <= 6; ++seed) {
            const QString maze = WriteFile(dir, "m.txt",
                                           RunTool({"generate", "prim", "10", "10", "--seed",
                                                    QString::number(seed), "--braid", "0.5"})
                                               .out);
            QStringList solve =
                QStringList{"solve", maze, "--stats", "--json"} + solvers[s].options;
            if (solvers[s].label == "random-mouse") solve << "--seed" << QString::number(seed);
            const QJsonObject run = QJsonDocument::fromJson(RunTool(solve).out.c_str()).object();
            if (run["outcome"].toString() != "reached")
                ++failed;
            else
                entered.push_back(run["cells entered"].toDouble() / 100);
        }
        EXPECT_EQ(fields[6], std::to_string(failed)) << solvers[s].label;
        failures += failed;
        double mean = 0;
        for (double e : entered)
            mean += e / static_cast<double>(entered.size());
        EXPECT_NEAR(std::stod(fields[7]), mean, 1e-6) << solvers[s].label;
    }
    EXPECT_GT(failures, 0) << "the fixture must show a failed run";
}

TEST(MazekitRace, EveryAlgorithmAndSolverByDefaultAndTheSameBytesOnAnyNumberOfThreads) {
    QTemporaryDir dir;
    const QStringList race = {"race", "--size", "12", "10", "--seeds", "3", "--braid", "0.3"};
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
    EXPECT_EQ(RunTool(race + QStringList{"--csv", "--jobs", "2"}).out,
              RunTool(race + QStringList{"--csv", "--jobs", "1"}).out);

    // The chart names every algorithm and every solver, and a viewer can draw it.
    const std::string chart = mazekit_test::ReadFile(dir.filePath("one.svg"));
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(chart)).isValid());
    for (const registry::Generator& algorithm : registry::Generators())
        EXPECT_NE(chart.find(std::string("\"end\">") + algorithm.name + "</text>"),
                  std::string::npos)
            << algorithm.name;
    for (const registry::SolverVariant& variant : registry::SolverVariants())
        EXPECT_NE(chart.find(")\">" + variant.label + "</text>"), std::string::npos)
            << variant.label;
}

TEST(MazekitRace, SolversAndAlgorithmsAreNamedFromTheirTables) {
    const ToolResult named = RunTool({"race", "wave", "tremaux", "--algorithms", "kruskal",
                                      "wilson", "--size", "10", "10", "--seeds", "2"});
    ASSERT_EQ(named.status, 0) << named.err;
    const std::vector<std::string> rows = Lines(named.out);
    ASSERT_EQ(rows.size(), 5u);
    std::string pairs;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::istringstream row(rows[i]);
        std::string algorithm, solver;
        row >> algorithm >> solver;
        pairs += algorithm + " " + solver + "; ";
    }
    EXPECT_EQ(pairs,
              "kruskal breadth-first; kruskal tremaux; wilson breadth-first; wilson tremaux; ");
    for (const QStringList& refused :
         {QStringList{"walker"}, QStringList{"--algorithms", "maze"}, QStringList{"--algorithms"},
          QStringList{"--braid", "2"}, QStringList{"--seeds", "0"},
          QStringList{"--size", "60", "60", "--algorithms", "eller"}}) {
        const ToolResult result = RunTool(QStringList{"race"} + refused);
        EXPECT_EQ(result.status, 2) << refused.join(' ').toStdString();
        EXPECT_TRUE(mazekit_test::IsOneLine(result.err)) << result.err;
    }
}
