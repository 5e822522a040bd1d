// mazekit stats --json and mazekit survey: the figures of one maze and of many.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>
#include <cmath>

#include "Figures.h"
#include "Generators.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "ToolRun.h"

using mazekit_test::Fields;
using mazekit_test::Lines;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

TEST(MazekitStats, JsonHasTheTextsKeysInOrderWithTypedValues) {
    // A 4 × 3 grid with one loop around its outer cells; 5 of its 12 cells have exactly two
    // opposite openings.
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+--+",
        "|           |",
        "+  +--+  +  +",
        "|  |     |  |",
        "+  +--+--+  +",
        "|           |",
        "+--+--+--+--+",
    });
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 4, 3));
    const ToolResult text = RunTool({"stats", file});
    const ToolResult json = RunTool({"stats", file, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    const QJsonObject object = document.object();

    // The text's keys, in its order (the JSON text keeps the order it was written in).
    std::size_t at = 0;
    // Each text key must occur in the JSON at or after the previous key's position, so the JSON
    // keeps the text's order.
    for (const std::string& line : Lines(text.out)) {
        const std::string key = line.substr(0, line.find(": "));
        EXPECT_TRUE(object.contains(QString::fromStdString(key))) << key;
        const std::size_t found = json.out.find("\"" + key + "\"", at);
        EXPECT_NE(found, std::string::npos) << key << " out of order";
        at = found;
    }
    // The key count must equal the line count, so the JSON has no keys the text lacks.
    EXPECT_EQ(object.size(), static_cast<int>(Lines(text.out).size()));
    EXPECT_EQ(object["size"].toArray(), (QJsonArray{4, 3}));
    EXPECT_EQ(object["all joined"].toBool(), true);
    EXPECT_EQ(object["loops"].toInt(), 1);
    EXPECT_EQ(object["longest path"].toInt(), 8);
    EXPECT_EQ(object["longest path ends"].toArray(),
              (QJsonArray{QJsonArray{1, 1}, QJsonArray{1, 2}}));
    EXPECT_EQ(object["longest path sweeps"].toInt(), 4);
    for (const char* share :
         {"dead end share", "junction share", "straight share", "turning share"}) {
        ASSERT_TRUE(object[share].isDouble()) << share;
        EXPECT_GE(object[share].toDouble(), 0) << share;
        EXPECT_LE(object[share].toDouble(), 1) << share;
    }
    // An exact comparison: 5 straight cells of 12 gives 0.41666…, so the JSON must carry the share
    // rounded to four places, as the text does.
    EXPECT_DOUBLE_EQ(object["straight share"].toDouble(), 0.4167);

    // A maze with no corner-to-corner path says null.
    const QString apart = WriteFile(dir, "apart.txt",
                                    core::FormatMazeText(testing_support::ParseDrawing({
                                                             "+--+--+",
                                                             "|  |  |",
                                                             "+--+--+",
                                                         }),
                                                         2, 1));
    // Two cells with a wall between them: no path joins the corners and no cell is a dead end.
    const QJsonObject none =
        QJsonDocument::fromJson(QByteArray::fromStdString(RunTool({"stats", apart, "--json"}).out))
            .object();
    EXPECT_TRUE(none["path length"].isNull());
    // The defaults passed to toBool and toInt are the opposite of the expected values, so a
    // missing key fails rather than passing.
    EXPECT_EQ(none["all joined"].toBool(true), false);
    // Nor has it a dead end to measure a branch from.
    EXPECT_EQ(none["dead ends"].toInt(-1), 0);
    EXPECT_TRUE(none["average dead-end branch"].isNull());
}

TEST(MazekitStats, ManyFilesInOneRunGiveEachFilesOwnBlockInOrder) {
    QTemporaryDir dir;
    // The second name holds a double quote, so reading it back from the JSON shows that file names
    // are escaped.
    const QString first = dir.filePath("first.txt"), second = dir.filePath("se\"cond.txt");
    ASSERT_EQ(RunTool({"generate", "wilson", "6", "5", "--seed", "1", "-o", first}).status, 0);
    ASSERT_EQ(RunTool({"generate", "prim", "12", "10", "--seed", "2", "--braid", "1", "-o", second})
                  .status,
              0);
    const QString broken = WriteFile(dir, "broken.txt", "3 3\r\n1 1\r\n");
    const std::string alone[] = {RunTool({"stats", first}).out, RunTool({"stats", second}).out};

    const ToolResult text = RunTool({"stats", first, second});
    ASSERT_EQ(text.status, 0) << text.err;
    // Each file's block is its single-file output headed by a "file:" line, with a blank line
    // before every block but the first.
    EXPECT_EQ(text.out, "file: " + first.toStdString() + "\n" + alone[0] +
                            "\nfile: " + second.toStdString() + "\n" + alone[1]);

    // JSON: an array of each file's object with its name first; a file that
    // cannot be read keeps its place, says why, and makes the status 2.
    const ToolResult json = RunTool({"stats", "--json", first, broken, second});
    EXPECT_EQ(json.status, 2);
    EXPECT_TRUE(mazekit_test::IsOneLine(json.err)) << json.err;
    QJsonParseError error;
    const QJsonArray array =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    ASSERT_EQ(array.size(), 3);
    EXPECT_EQ(array[0].toObject()["file"].toString(), first);
    EXPECT_EQ(array[1].toObject()["file"].toString(), broken);
    EXPECT_TRUE(array[1].toObject()["error"].toString().contains("broken.txt"));
    EXPECT_EQ(array[2].toObject()["file"].toString(), second);
    const QJsonObject single =
        QJsonDocument::fromJson(QByteArray::fromStdString(RunTool({"stats", "--json", second}).out))
            .object();
    // With its "file" key removed, the array element must equal the object a run on that file
    // alone produces.
    QJsonObject named = array[2].toObject();
    named.remove("file");
    EXPECT_EQ(named, single);
    EXPECT_EQ(RunTool({"stats"}).status, 2);  // one file at least
}

TEST(MazekitSurvey, OneRowPerAlgorithmWithTheMeanOfItsSeeds) {
    const ToolResult csv =
        RunTool({"survey", "prim", "kruskal", "--size", "12", "10", "--seeds", "3", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = Lines(csv.out);
    // A header line plus one row for each of the two algorithms.
    ASSERT_EQ(lines.size(), 3u) << csv.out;
    EXPECT_EQ(
        lines[0],
        "algorithm,width,height,mazes,dead_end_share_mean,dead_end_share_sd,junction_share_mean,"
        "junction_share_sd,straight_share_mean,straight_share_sd,longest_path_share_mean,"
        "longest_path_share_sd,corner_path_share_mean,corner_path_share_sd");
    // Each figure's mean and spread are those of the mazes generate builds for
    // seeds 1..3, measured here apart: the corner path by the solver's own cells.
    const char* names[] = {"prim", "kruskal"};
    for (int row = 0; row < 2; ++row) {
        const std::vector<std::string> fields = Fields(lines[row + 1]);
        ASSERT_EQ(fields.size(), 14u);
        EXPECT_EQ(fields[0], names[row]);
        EXPECT_EQ(fields[1] + " " + fields[2] + " " + fields[3], "12 10 3");
        // Five figures per seed, in the CSV's column order: the three shares, the longest path
        // over the cell count, and the corner path over the cell count.
        std::vector<double> figures[5];
        for (int seed = 1; seed <= 3; ++seed) {
            const ToolResult maze =
                RunTool({"generate", names[row], "12", "10", "--seed", QString::number(seed)});
            const core::ReadResult read = core::ParseMazeText(maze.out, 100);
            // 120 below is the 12 × 10 cell count; the corner path's length is taken as the number
            // of cells solve prints.
            const analysis::Figures f = analysis::Measure(read.maze, 12, 10);
            QTemporaryDir dir;
            const ToolResult path = RunTool({"solve", WriteFile(dir, "m.txt", maze.out)});
            figures[0].push_back(f.deadEndShare);
            figures[1].push_back(f.junctionShare);
            figures[2].push_back(f.straightShare);
            figures[3].push_back(f.longest.length / 120.0);
            figures[4].push_back(static_cast<double>(Lines(path.out).size()) / 120.0);
        }
        for (int k = 0; k < 5; ++k) {
            const std::vector<double>& v = figures[k];
            const double mean = (v[0] + v[1] + v[2]) / 3;
            // A sample standard deviation, dividing by n − 1 = 2 for the three seeds.
            const double sd =
                std::sqrt(((v[0] - mean) * (v[0] - mean) + (v[1] - mean) * (v[1] - mean) +
                           (v[2] - mean) * (v[2] - mean)) /
                          2);
            // Column 4 + 2k is figure k's mean and column 5 + 2k its spread; for k = 1 these are
            // columns 6 and 7, the junction share.
            EXPECT_NEAR(std::stod(fields[4 + 2 * k]), mean, 1e-6) << names[row] << " figure " << k;
            EXPECT_NEAR(std::stod(fields[5 + 2 * k]), sd, 1e-6) << names[row] << " figure " << k;
        }
        // Three mazes of one algorithm differ: a spread of 0 would be a slip.
        EXPECT_GT(std::stod(fields[5]), 0) << names[row];
    }
    // The table for people has the same rows.
    const ToolResult table =
        RunTool({"survey", "prim", "kruskal", "--size", "12", "10", "--seeds", "3"});
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> rows = Lines(table.out);
    ASSERT_EQ(rows.size(), 3u);
    // The human table keeps the header and row order and shows the spread after " ± ".
    EXPECT_EQ(rows[1].rfind("prim ", 0), 0u);
    EXPECT_NE(rows[1].find(" ± "), std::string::npos);
}

TEST(MazekitSurvey, EveryAlgorithmOfTheTableUnlessItsRangeLeavesItOut) {
    // 51 x 51: eller builds up to 50 and is left out; depth is surveyed at 50 x 50.
    const ToolResult result = RunTool({"survey", "--size", "51", "51", "--seeds", "1", "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::string names;
    for (const std::string& line : Lines(result.out))
        if (line.rfind("algorithm,", 0) != 0) names += Fields(line)[0] + " ";
    std::string expected;
    for (const registry::Generator& algorithm : registry::Generators())
        if (std::string(algorithm.name) != "eller") expected += std::string(algorithm.name) + " ";
    EXPECT_EQ(names, expected);
    // depth still gets a row, but it reports the size it was surveyed at, and standard error names
    // both eller and depth.
    EXPECT_NE(result.out.find("depth,50,50,1,"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("eller"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("depth"), std::string::npos) << result.err;
}

TEST(MazekitSurvey, ChartIsAnSvgWithEveryAlgorithmAndTheLegend) {
    QTemporaryDir dir;
    const QString chart = dir.filePath("chart.svg");
    const ToolResult result =
        RunTool({"survey", "prim", "depth", "--size", "10", "10", "--seeds", "2", "--svg", chart});
    ASSERT_EQ(result.status, 0) << result.err;
    // The chart must load as valid SVG, and each label must appear as the text between two tags.
    EXPECT_TRUE(QSvgRenderer(chart).isValid());
    const std::string svg = mazekit_test::ReadFile(chart);
    for (const char* text :
         {">prim<", ">depth<", ">dead-end share<", ">junction share<", ">straight share<",
          ">longest path / cells<", ">corner path / cells<", ">1.0<", ">0.0<"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    EXPECT_FALSE(result.out.empty());  // the table still goes to standard output
}

TEST(MazekitSurvey, SizeAndSeedsDefaultTo50By50And20AsTheHelpSays) {
    // Without --size and --seeds the output must match the explicit 50 × 50, 20-seed run byte for
    // byte, and the help must state both defaults.
    const ToolResult plain = RunTool({"survey", "growing-tree", "--csv"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(
        plain.out,
        RunTool({"survey", "growing-tree", "--size", "50", "50", "--seeds", "20", "--csv"}).out);
    EXPECT_NE(plain.out.find("\ngrowing-tree,50,50,20,"), std::string::npos) << plain.out;
    const std::string help = RunTool({"survey", "--help"}).out;
    EXPECT_NE(help.find("(default 50 50)"), std::string::npos) << help;
    EXPECT_NE(help.find("(default 20)"), std::string::npos) << help;
}

TEST(MazekitSurvey, AnyNumberOfJobsGivesTheSameBytes) {
    // More mazes than threads, and more threads than mazes.
    const QStringList base = {"survey", "--size", "13", "11", "--seeds", "5", "--csv"};
    // One job is the reference; 2, 4 and 256 jobs must reproduce its bytes, so the row order and
    // figures cannot depend on which thread finishes first.
    const ToolResult one = RunTool(base + QStringList{"--jobs", "1"});
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* jobs : {"2", "4", "256"})
        EXPECT_EQ(RunTool(base + QStringList{"--jobs", jobs}).out, one.out) << jobs;
    EXPECT_EQ(
        RunTool({"survey", "prim", "--size", "13", "11", "--seeds", "1", "--jobs", "3"}).status, 0);
}

TEST(MazekitSurvey, BadArgumentsGiveOneLineAndStatus2) {
    // In turn: a size given one number, zero seeds, zero jobs, 257 jobs, a size that is not a
    // number, an unknown algorithm, and eller past its range.
    const QStringList cases[] = {
        {"survey", "--size", "10", "--seeds", "2"},
        {"survey", "--size", "10", "10", "--seeds", "0"},
        {"survey", "--jobs", "0"},
        {"survey", "--jobs", "257"},
        {"survey", "--size", "ten", "10", "--seeds", "2"},
        {"survey", "maze", "--size", "10", "10", "--seeds", "2"},
        {"survey", "eller", "--size", "60", "60", "--seeds", "2"},
    };
    for (const QStringList& arguments : cases) {
        const ToolResult result = RunTool(arguments);
        // Each case must exit with 2 and one line on standard error.
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(mazekit_test::IsOneLine(result.err)) << result.err;
    }
}
