// The suite's own reading of the maze file (mazekit and the lab): flags 0 and 1
// only, a leading byte order mark left out; the windows' reading of the same
// texts stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MaskedMazes.h"
#include "MazeChecks.h"
#include "MazeFile.h"
#include "Messages.h"

using core::ParseMazeText;
using core::ReadStatus;

using testing_support::Flags;

namespace {

constexpr int kLimit = 100;
// The UTF-8 byte order mark. Only the suite's reading drops it, and only as the first bytes of a
// text.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kTwoByTwo = "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n";

// kSuiteReading holds flags to 0 or 1 and drops a leading mark. As the last test shows, it also
// reads a mask section.
core::ReadResult SuiteRead(const std::string& text) {
    return ParseMazeText(text, kLimit, core::kSuiteReading);
}

}  // namespace

TEST(MazeFileSuiteReading, AFlagOtherThanZeroOrOneIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string token;
        std::string windowsFlags;  // what the windows' reader takes, "" when it refuses too
    };
    const Case cases[] = {
        {"2 on an inner side", "2  2\r\n1  1\r\n1  0\r\n0  1\r\n2  1\r\n", 5, "2",
         "1/1 1/0 0/1 2/1 "},
        {"2 on a west side", "2  2\r\n1  1\r\n1  2\r\n0  1\r\n0  1\r\n", 3, "2",
         "1/1 1/2 0/1 0/1 "},
        {"256, whose low byte is 0", "2 1\n1 1\n256 1\n", 3, "256", "1/1 0/1 "},
        {"257, whose low byte is 1", "2 1\n1 1\n1 257\n", 3, "257", "1/1 1/1 "},
        {"a negative flag", "2 1\n-1 1\n0 1\n", 2, "-1", "255/1 0/1 "},
        {"a sign kept in the token", "2 1\n1 1\n+2 1\n", 3, "+2", "1/1 2/1 "},
        {"a West on a line of its own", "2 1\n1\n\n7 1\n1 1\n", 4, "7", "1/7 1/1 "},
        {"before a bad token further on", "2 1\n1 9\n1 x\n", 2, "9", ""},
        {"before the end of a file cut short", "2 2\n1 3\n", 2, "3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ReadResult suite = SuiteRead(c.text);
        EXPECT_EQ(suite.status, ReadStatus::BadFlag);
        EXPECT_EQ(suite.line, c.line);
        EXPECT_EQ(suite.token, c.token);
        EXPECT_TRUE(suite.maze.Empty());
        // As with BadNumber and CutOff, IsRefusal is false for BadFlag. Only the size faults count
        // as refusals.
        EXPECT_FALSE(suite.IsRefusal());
        const core::ReadResult windows = ParseMazeText(c.text, kLimit);
        if (c.windowsFlags.empty()) {
            EXPECT_FALSE(windows.Ok());
        } else {
            ASSERT_TRUE(windows.Ok()) << mazekit::ReadFailureLine(windows, "f", kLimit);
            EXPECT_EQ(Flags(windows.maze), c.windowsFlags);
        }
    }
    const std::string message =
        mazekit::ReadFailureLine(SuiteRead(cases[0].text), "mazeloom.txt", kLimit);
    EXPECT_EQ(message,
              "The maze file \"mazeloom.txt\", line 5: \"2\" is neither 0 (open) nor 1 (wall). "
              "Nothing was loaded.");
}

TEST(MazeFileSuiteReading, OnlyTheFlagsAreHeldToZeroOrOne) {
    // Numbers after a cell's two flags are skipped whatever they are, and a
    // sign or leading zeros still spell 0 and 1.
    const core::ReadResult taken = SuiteRead("2 1\n1 1 7 -3\n+0 001 2\n");
    ASSERT_TRUE(taken.Ok()) << mazekit::ReadFailureLine(taken, "f", kLimit);
    EXPECT_EQ(Flags(taken.maze), "1/1 0/1 ");
    // Without the rule the same options read a 2 as the windows do.
    const core::ReadResult lowByte = ParseMazeText(
        "2 1\n1 1\n2 1\n", kLimit, core::ReadOptions{.mask = core::MaskSection::Read});
    ASSERT_TRUE(lowByte.Ok());
    EXPECT_EQ(Flags(lowByte.maze), "1/1 2/1 ");
}

TEST(MazeFileSuiteReading, AByteOrderMarkIsLeftOutAtTheStartOnly) {
    struct Case {
        const char* name;
        std::string text;
        ReadStatus status;  // in the suite's reading
        int line;           // of a refusal
        std::string token;  // of a BadNumber
    };
    const Case cases[] = {
        {"before the size", kMark + kTwoByTwo, ReadStatus::Ok, 0, ""},
        {"on a line of its own", kMark + "\r\n" + kTwoByTwo, ReadStatus::Ok, 0, ""},
        {"lines keep their numbers", kMark + "2 1\n1 1\n1 x\n", ReadStatus::BadNumber, 3, "x"},
        {"twice", kMark + kMark + kTwoByTwo, ReadStatus::BadNumber, 1, kMark + "2"},
        {"a mark broken off", "\xEF\xBB" + kTwoByTwo, ReadStatus::BadNumber, 1,
         "\xEF\xBB"
         "2"},
        {"after a blank", " " + kMark + kTwoByTwo, ReadStatus::BadNumber, 1, kMark + "2"},
        {"in front of a cell", "2 1\n" + kMark + "1 1\n0 1\n", ReadStatus::BadNumber, 2,
         kMark + "1"},
        {"and nothing else", kMark, ReadStatus::CutOff, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ReadResult suite = SuiteRead(c.text);
        EXPECT_EQ(suite.status, c.status);
        if (c.status == ReadStatus::Ok) {
            // With the mark dropped, the result must be exactly the maze of the same text without
            // it.
            EXPECT_EQ(suite.maze, ParseMazeText(kTwoByTwo).maze);
        } else {
            EXPECT_EQ(suite.line, c.line);
            EXPECT_EQ(suite.token, c.token);
        }
    }
    // The windows read the mark as the start of the width, which is no number.
    const core::ReadResult windows = ParseMazeText(kMark + kTwoByTwo);
    EXPECT_EQ(windows.status, ReadStatus::BadNumber);
    EXPECT_EQ(windows.line, 1);
    EXPECT_EQ(windows.token, kMark + "2");
}

TEST(MazeFileSuiteReading, AMarkedFileWithAMaskReadsAsWithoutTheMark) {
    const core::Mask mask = testing_support::ParseMask({"..X", "..."});
    const core::Maze maze = testing_support::SpanningTreeOn(mask);
    const std::string text = core::FormatMazeText(maze, 3, 2, mask);
    const std::string path =
        (std::filesystem::temp_directory_path() / "maze_file_suite_reading_test.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Binary mode keeps the CRLFs as written.
    std::ofstream(path, std::ios::binary) << kMark << text;
    const core::ReadResult read = core::ReadMazeFile(path, kLimit, core::kSuiteReading);
    const core::ReadResult windows = core::ReadMazeFile(path, kLimit);
    std::filesystem::remove(path);
    ASSERT_TRUE(read.Ok()) << mazekit::ReadFailureLine(read, path, kLimit);
    EXPECT_EQ(read.maze, maze);
    EXPECT_EQ(read.mask, mask);
    // Without the suite's reading, the mark spoils the width and the file is refused on its first
    // number.
    EXPECT_EQ(windows.status, ReadStatus::BadNumber);
}
