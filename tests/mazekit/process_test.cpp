// The built mazekit program: exit statuses, untouched bytes on standard output, stderr lines.
#include <gtest/gtest.h>

#include "ToolRun.h"

using mazekit_test::RunProgram;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

TEST(MazekitProgram, RunsCommandsWithTheirExitStatuses) {
    QTemporaryDir dir;
    const std::string text = "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n";
    const QString maze = WriteFile(dir, "m.txt", text);

    const ToolResult converted = RunProgram({"convert", maze});
    EXPECT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.out, text);  // CR LF kept on standard output

    const ToolResult solved = RunProgram({"solve", maze, "--from", "0,1"});
    EXPECT_EQ(solved.status, 0);
    EXPECT_EQ(solved.out, "0 1\n0 0\n1 0\n1 1\n");

    const QString walled = WriteFile(dir, "w.txt", "2  1\r\n1  1\r\n1  1\r\n");
    const ToolResult noPath = RunProgram({"solve", walled});
    EXPECT_EQ(noPath.status, 1);
    EXPECT_EQ(noPath.out, "");

    const ToolResult bad = RunProgram({"solve", maze, "--to", "9,9"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "mazekit: --to 9,9 lies outside the 2 x 2 maze\n");

    const ToolResult help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: mazekit ", 0), 0u) << help.out;
}
