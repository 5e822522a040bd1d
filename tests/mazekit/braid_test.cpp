// mazekit generate --braid: loops in place of dead ends, and the commands that work on them.
#include <gtest/gtest.h>

#include "Figures.h"
#include "Generators.h"
#include "MazeFile.h"
#include "ToolRun.h"

using mazekit_test::RunTool;
using mazekit_test::ToolResult;

namespace {

// Parses the tool's output text, allowing sides up to 2000, and measures it, for example to count
// dead ends.
analysis::Figures Measured(const std::string& text) {
    const core::ReadResult read = core::ParseMazeText(text, 2000);
    return analysis::Measure(read.maze, read.width, read.height);
}

}  // namespace

TEST(MazekitBraid, OneLeavesNoDeadEndAndZeroGivesTheUnbraidedBytesForEveryAlgorithm) {
    for (const registry::Generator& algorithm : registry::Generators()) {
        const int low = algorithm.minSide;
        // Three sizes per algorithm: the smallest square and two uneven ones. A minSide of 8 gives
        // 8 x 8, 10 x 14 and 17 x 12.
        const std::pair<int, int> sizes[] = {{low, low}, {low + 2, low + 6}, {low + 9, low + 4}};
        for (auto [w, h] : sizes)
            for (const char* seed : {"1", "2"}) {
                // Depth at an odd side is refused: take the even size below.
                if (registry::LeavesCellsApart(algorithm, w, h)) {
                    // An odd side drops to the even one below it: 17 x 12 becomes 16 x 12. This
                    // changes only this loop's copies of the size.
                    w -= w % 2;
                    h -= h % 2;
                }
                const QStringList base = {"generate",         algorithm.name, QString::number(w),
                                          QString::number(h), "--seed",       seed};
                SCOPED_TRACE(base.join(' ').toStdString());
                const ToolResult plain = RunTool(base);
                ASSERT_EQ(plain.status, 0) << plain.err;
                const ToolResult zero = RunTool(base + QStringList{"--braid", "0"});
                // --braid 0 must give byte for byte the maze built without --braid.
                EXPECT_EQ(zero.out, plain.out);
                const ToolResult one = RunTool(base + QStringList{"--braid", "1"});
                ASSERT_EQ(one.status, 0) << one.err;
                // --braid 1 must remove every dead end.
                EXPECT_EQ(Measured(one.out).deadEnds, 0);
                EXPECT_EQ(RunTool(base + QStringList{"--braid", "1"}).out,
                          one.out);  // a seed gives one maze
            }
    }
}

TEST(MazekitBraid, ZeroDrawsNothingMoreAndBadValuesAreRefused) {
    // A 10 x 10 Prim build takes a known number of draws; --braid 0 asks for none more.
    QTemporaryDir dir;
    std::string draws;
    // Each product wraps around in unsigned 32-bit arithmetic, so every line is a decimal in the
    // draws file's range, and 2000 of them are more than a 10 x 10 build uses.
    for (int i = 0; i < 2000; ++i)
        draws += std::to_string(i * 2654435761u) + "\n";
    const QString file = mazekit_test::WriteFile(dir, "draws.txt", draws);
    const ToolResult plain = RunTool({"generate", "prim", "10", "10", "--draws", file});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The output must match the one without --braid.
    EXPECT_EQ(RunTool({"generate", "prim", "10", "10", "--draws", file, "--braid", "0"}).out,
              plain.out);
    // Each value must be refused with status 2 and a single error line. The values are a negative,
    // one above 1, a word, an empty string and nan.
    for (const char* bad : {"-0.1", "1.5", "half", "", "nan"}) {
        const ToolResult result = RunTool({"generate", "prim", "10", "10", "--braid", bad});
        EXPECT_EQ(result.status, 2) << bad;
        EXPECT_TRUE(mazekit_test::IsOneLine(result.err)) << result.err;
    }
}

TEST(MazekitBraid, SolversStatsAndRenderWorkOnTheLoops) {
    QTemporaryDir dir;
    const QString maze = dir.filePath("braided.txt");
    ASSERT_EQ(
        RunTool({"generate", "kruskal", "40", "30", "--seed", "3", "--braid", "0.5", "-o", maze})
            .status,
        0);
    const ToolResult recursive = RunTool({"solve", maze});
    const ToolResult wave = RunTool({"solve", maze, "--method", "wave"});
    EXPECT_EQ(recursive.status, 0);
    EXPECT_EQ(wave.status, 0);
    // The wave's path is a shortest one; the depth-first search's is no shorter.
    EXPECT_LE(std::count(wave.out.begin(), wave.out.end(), '\n'),
              std::count(recursive.out.begin(), recursive.out.end(), '\n'));
    const ToolResult stats = RunTool({"stats", maze});
    EXPECT_EQ(stats.status, 0);
    // A braid of 0.5 must leave at least one loop, and the longest path must still be found
    // exactly.
    EXPECT_EQ(stats.out.find("loops: 0\n"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("longest path exact: yes\n"), std::string::npos) << stats.out;
    EXPECT_EQ(RunTool({"render", maze, "-o", dir.filePath("b.png"), "--heat", "--solve"}).status,
              0);
}
