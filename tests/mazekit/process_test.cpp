// The built mazekit program: exit statuses, untouched bytes on standard output, stderr lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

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

TEST(MazekitProcess, CommandsThatLayOutNoTextNeedNoPlatformPlugin) {
    // A copy of mazekit beside a qt.conf that sends Qt to a plugin folder that
    // does not exist: a GUI application cannot start there, and every command
    // but print must run all the same, with no display either.
    QTemporaryDir dir;
    const QString binary = dir.filePath("mazekit");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MAZEKIT_BINARY), binary));
    WriteFile(dir, "qt.conf", "[Paths]\nPlugins = " + dir.filePath("none").toStdString() + "\n");
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"})
            environment.insert(name, dir.filePath("none"));
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(environment);
        process.start(binary, arguments);
        process.waitForFinished(-1);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    const QString maze = dir.filePath("m.txt");
    const QStringList commands[] = {
        {"generate", "wilson", "12", "9", "--seed", "3", "--braid", "0.5", "-o", maze},
        {"solve", maze},
        {"convert", maze},
        {"stats", maze, "--json"},
        {"render", maze, "--heat", "--longest", "-o", dir.filePath("m.png")},
        {"render", maze, "--solve", "-o", dir.filePath("m.svg")},
        {"survey", "--size", "10", "10", "--seeds", "2", "--svg", dir.filePath("c.svg")},
        {"--list", "algorithms"},
        {"--help"},
        {"print", "--help"},
    };
    for (const QStringList& command : commands)
        EXPECT_EQ(run(command), 0) << command.join(' ').toStdString();
    // The printed sheets lay out text: they need the platform, and cannot start here.
    EXPECT_NE(run({"print", "prim", "10", "10", "-o", dir.filePath("s.pdf")}), 0);
}
