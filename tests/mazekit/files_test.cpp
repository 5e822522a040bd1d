// mazekit convert: the suite's reader and writer, awkward files, bad tokens, the safe save.
#include <gtest/gtest.h>

#include <QFile>

#include "HostileFiles.h"
#include "MaskedMazes.h"
#include "MazeFile.h"
#include "Messages.h"
#include "ToolRun.h"

using mazekit_test::IsOneLine;
using mazekit_test::ReadFile;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// The format's example text, with CRLF endings and two blanks between numbers. Every accepted
// input must come out of convert spaced this way.
const char* const kTwoByTwo = "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n";

// A 3 x 2 maze on "..X" / "..." with its mask section.
std::string MaskedText() {
    // The "X" marks the one cell left out of the mask.
    const core::Mask mask = testing_support::ParseMask({"..X", "..."});
    // The mask is passed to the formatter, so the text carries its mask section.
    return core::FormatMazeText(testing_support::SpanningTreeOn(mask), 3, 2, mask);
}

}  // namespace

TEST(MazekitConvert, AwkwardFilesComeOutAsTheReaderTakesThem) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Each case pairs an input that the reader takes with the normalized text it must become. In
    // "one number on a line", for example, the lone 1 pairs with the next line's 0, and that
    // line's "1 9" is skipped.
    const Case cases[] = {
        {"the shared format itself", kTwoByTwo, kTwoByTwo},
        {"extra numbers on a line are skipped", "2 1\n1 1 7 7 7\n0 1\n",
         "2  1\r\n1  1\r\n0  1\r\n"},
        {"one number on a line takes the next line's first", "2 1\n1\n0 1 9\n1 1\n",
         "2  1\r\n1  0\r\n1  1\r\n"},
        {"CR without LF does not end a line", "2 1\r1 1\r0 1\n1 0\n1 1\n",
         "2  1\r\n1  0\r\n1  1\r\n"},
        {"LF alone ends a line", "2 1\n1 1\n0 1\n", "2  1\r\n1  1\r\n0  1\r\n"},
        {"the last number may end the file", "2 1\n1 1\n1 0", "2  1\r\n1  1\r\n1  0\r\n"},
        {"character 26 ends the file after the last number", "2 1\n1 1\n1 0\x1a 1\n",
         "2  1\r\n1  1\r\n1  0\r\n"},
        {"signs are allowed", "+2 1\n+1 -0\n1 +1\n", "2  1\r\n1  0\r\n1  1\r\n"},
        {"tabs and control characters are blanks", "2\t1\x01\n\t1\x05 1\n0  0\n",
         "2  1\r\n1  1\r\n0  0\r\n"},
        {"a 33-character token splits after 32", "1 2\n" + std::string(31, '0') + "11\n0 1\n",
         "1  2\r\n1  1\r\n0  1\r\n"},
        {"a byte order mark at the start is left out", "\xEF\xBB\xBF" + std::string(kTwoByTwo),
         kTwoByTwo},
        {"a marked file keeps its mask", "\xEF\xBB\xBF" + MaskedText(), MaskedText()},
        {"2000 cells a side, more than the windows take",
         "2000 2\n" +
             [] {
                 // A 2000 x 2 maze has 4000 cells, each written as "0 0".
                 std::string cells;
                 for (int i = 0; i < 4000; ++i)
                     cells += "0 0\n";
                 return cells;
             }(),
         "2000  2\r\n" +
             [] {
                 std::string cells;
                 for (int i = 0; i < 4000; ++i)
                     cells += "0  0\r\n";
                 return cells;
             }()},
    };
    // One folder serves all cases, and in.txt is overwritten each time.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString in = WriteFile(dir, "in.txt", c.text);
        const ToolResult result = RunTool({"convert", in});
        EXPECT_EQ(result.status, 0) << c.name << ": " << result.err;
        EXPECT_EQ(result.out, c.expected) << c.name;
        EXPECT_EQ(result.err, "") << c.name;
    }
}

TEST(MazekitConvert, BadFilesGiveTheWindowsMessageWithTheLine) {
    struct Case {
        std::string text;
        std::string needle;  // what the message must hold besides the file's name
    };
    const Case cases[] = {
        {"x 2\r\n", "line 1"},
        {"2 2\r\n1 1\r\n1 0\r\n0 1x\r\n0 1\r\n", "line 4"},
        {"2 1\n1\r1\n0\r$\n", "line 3"},
        {"2 1\n1 2147483648\n0 0\n", "line 2"},
        {"2 1\n257 2\n-1 256\n", "line 2: \"257\" is neither 0 (open) nor 1 (wall)"},
        {"2001 10\r\n", "\" is 2001 x 10 cells: width or height greater than 2000!"},
        {"10 2001\r\n", "\" is 10 x 2001 cells: width or height greater than 2000!"},
        {"0 10\r\n", "\" is 0 x 10 cells: width or height less than 1!"},
        {"2 1\n1 1\n1", "line 3: the file ends after 1 of 2 cells. Nothing was loaded."},
    };
    QTemporaryDir dir;
    const QString out = WriteFile(dir, "out.txt", kTwoByTwo);
    for (const Case& c : cases) {
        const QString in = WriteFile(dir, "in.txt", c.text);
        // The expected message comes from the library's own failure text, so convert must print
        // exactly that after "mazekit: ".
        const std::string message = mazekit::ReadFailureLine(
            core::ParseMazeText(c.text, 2000, core::kSuiteReading), in.toStdString(), 2000);
        for (const QStringList& arguments :
             {QStringList{"convert", in}, {"convert", in, "-o", out}}) {
            const ToolResult result = RunTool(arguments);
            EXPECT_EQ(result.status, 2) << c.text;
            EXPECT_EQ(result.err, "mazekit: " + message + "\n");
            EXPECT_NE(result.err.find(c.needle), std::string::npos) << result.err;
            EXPECT_TRUE(IsOneLine(result.err)) << result.err;
            EXPECT_EQ(result.out, "");
        }
        // out.txt was written once before the loop, and no failed convert with -o may change it.
        EXPECT_EQ(ReadFile(out), kTwoByTwo) << "a failed convert must not touch OUT";
    }
    const ToolResult missing = RunTool({"convert", dir.filePath("none.txt")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

TEST(MazekitConvert, AFileCutShortIsRefusedByEveryCommandThatReads) {
    QTemporaryDir dir;
    // Each cut-off file names the line on which its text ends early.
    for (const testing_support::CutOffFile& file : testing_support::CutOffFiles()) {
        const QString in = WriteFile(dir, "in.txt", file.text);
        for (const char* command : {"convert", "solve", "stats", "render"}) {
            QStringList arguments{command, in};
            // render needs an output path; the svg path is then checked to show that nothing was
            // created.
            if (std::string(command) == "render") arguments << "-o" << dir.filePath("maze.svg");
            const ToolResult result = RunTool(arguments);
            EXPECT_EQ(result.status, 2) << file.name << ", " << command;
            EXPECT_EQ(result.out, "") << file.name << ", " << command;
            EXPECT_NE(result.err.find(", line " + std::to_string(file.line) + ": the file ends "),
                      std::string::npos)
                << result.err;
        }
        EXPECT_FALSE(QFile::exists(dir.filePath("maze.svg"))) << file.name;
    }
    for (const testing_support::TakenFile& file : testing_support::TakenFiles()) {
        // Files that only look odd must still convert to the example text.
        const ToolResult result = RunTool({"convert", WriteFile(dir, "in.txt", file.text)});
        EXPECT_EQ(result.status, 0) << file.name << ": " << result.err;
        EXPECT_EQ(result.out, kTwoByTwo) << file.name;
    }
}

TEST(MazekitConvert, AFlagOtherThanZeroOrOneIsRefusedByEveryCommandThatReads) {
    // The format's 2 x 2 example with a 2 on the inner North side of (1, 1),
    // the side the windows' search passes and their drawing walls.
    QTemporaryDir dir;
    const QString in = WriteFile(dir, "in.txt", "2  2\r\n1  1\r\n1  0\r\n0  1\r\n2  1\r\n");
    const QString good = WriteFile(dir, "good.txt", kTwoByTwo);
    const std::string refusal = "mazekit: The maze file \"" + in.toStdString() +
                                "\", line 5: \"2\" is neither 0 (open) nor 1 (wall). "
                                "Nothing was loaded.\n";
    std::vector<QStringList> runs = {
        {"convert", in}, {"convert", in, "-o", dir.filePath("out.txt")},
        {"solve", in},   {"solve", in, "--method", "wall-follower", "--stats"},
        {"stats", in},   {"stats", in, "--json"},
    };
    // Two formats, six cell sizes (the empty one means no --cell), and each with and without
    // --solve --heat: 24 render runs.
    for (const char* format : {"png", "svg"})
        for (const char* cell : {"", "1", "2", "3", "8", "16"}) {
            QStringList render{"render", in, "-o", dir.filePath(QString("maze.") + format)};
            if (*cell) render << "--cell" << cell;
            runs.push_back(render);
            runs.push_back(render + QStringList{"--solve", "--heat"});
        }
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolResult result = RunTool(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, refusal);
        EXPECT_EQ(result.out, "");
    }
    // Only in.txt and good.txt may exist: no run may leave an output file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "nothing may be written";
    // Among several files, its block says why and the others are measured.
    const ToolResult several = RunTool({"stats", good, in});
    EXPECT_EQ(several.status, 2);
    EXPECT_EQ(several.err, refusal);
    // The good file is still measured even though the run fails overall.
    EXPECT_NE(several.out.find("open inner walls: 3"), std::string::npos) << several.out;
    // The substring drops the 9 characters of "mazekit: " and the final '\n', leaving the bare
    // message that the failing file's block carries.
    EXPECT_NE(several.out.find("error: " + refusal.substr(9, refusal.size() - 10)),
              std::string::npos)
        << several.out;
}

TEST(MazekitConvert, WritesOutputThroughTheSafeSave) {
    QTemporaryDir dir;
    const QString in = WriteFile(dir, "in.txt", "2 2\n1 1\n1 0\n0 1\n0 1\n");
    const QString out = WriteFile(dir, "out.txt", "an older file\r\n");
    const ToolResult written = RunTool({"convert", in, "-o", out});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadFile(out), kTwoByTwo);
    // Only in.txt and out.txt remain, so the save leaves no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left

    // The folder does not exist, so the save must fail with status 2 and a single line naming the
    // file.
    const ToolResult failed = RunTool({"convert", in, "-o", dir.filePath("no/such/dir/x.txt")});
    EXPECT_EQ(failed.status, 2);
    EXPECT_TRUE(IsOneLine(failed.err)) << failed.err;
    EXPECT_NE(failed.err.find("x.txt"), std::string::npos) << failed.err;
}
