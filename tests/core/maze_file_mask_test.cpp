// The maze file's mask section: written and read back, refused with its line
// when damaged, left unread by the windows' Skip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MaskedMazes.h"
#include "MazeFile.h"
#include "Messages.h"

using core::MaskFault;
using core::MaskSection;
using core::ParseMazeText;
using core::ReadStatus;

namespace {

// Size limit handed to every parse in this file and to ReadFailureLine.
constexpr int kLimit = 100;

// A 3 x 2 maze on "..X" / "...": its cells take lines 1..7, so a section
// after them starts on line 8.
struct SmallMaze {
    core::Mask mask = testing_support::ParseMask({"..X", "..."});
    // Built on the mask, so the cells read together with a matching mask section pass the reader's
    // check that cells outside the mask keep their walls closed.
    core::Maze maze = testing_support::SpanningTreeOn(mask);
    std::string cells = core::FormatMazeText(maze, 3, 2);
};

// MaskSection::Read makes the parser take a section after the cells. The default options leave the
// section unread, as the skipped reads below show.
core::ReadResult ReadMasked(const std::string& text) {
    return ParseMazeText(text, kLimit, MaskSection::Read);
}

}  // namespace

// Every sample mask is written with its maze, read back, and written again.
TEST(MazeFileMask, WrittenMasksReadBackEqual) {
    for (const testing_support::NamedMask& sample : testing_support::SampleMasks()) {
        SCOPED_TRACE(sample.name);
        const core::Mask& mask = sample.mask;
        const core::Maze maze = testing_support::SpanningTreeOn(mask);
        const std::string text = core::FormatMazeText(maze, mask.Width(), mask.Height(), mask);
        const core::ReadResult back = ReadMasked(text);
        // On failure, the reader's own message is printed to show why the read failed.
        ASSERT_TRUE(back.Ok()) << mazekit::ReadFailureLine(back, "f", kLimit);
        EXPECT_EQ(back.maze, maze);
        EXPECT_EQ(back.mask, mask);
        // Formatting what was read gives the same bytes, so writer and reader agree on the
        // section's layout.
        EXPECT_EQ(core::FormatMazeText(back.maze, mask.Width(), mask.Height(), back.mask), text);
    }
}

TEST(MazeFileMask, TheFileRoundTripKeepsTheMask) {
    const SmallMaze small;
    const std::string path =
        (std::filesystem::temp_directory_path() / "maze_file_mask_test.txt").string();
    ASSERT_TRUE(core::WriteMazeFile(path, small.maze, 3, 2, small.mask).ok);
    const core::ReadResult read = core::ReadMazeFile(path, kLimit, MaskSection::Read);
    const core::ReadResult skipped = core::ReadMazeFile(path, kLimit);
    // The file is removed before the first ASSERT, which would return early and leave the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.maze, small.maze);
    EXPECT_EQ(read.mask, small.mask);
    ASSERT_TRUE(skipped.Ok());
    EXPECT_EQ(skipped.maze, small.maze);
    // The default read takes the same maze from the file and leaves the mask empty.
    EXPECT_TRUE(skipped.mask.Empty());
}

TEST(MazeFileMask, SectionsInOtherSpellingsAndTextsWithoutOne) {
    const SmallMaze small;
    struct Case {
        const char* name;
        std::string after;
        bool masked;
    };
    // Cases marked true must yield small.mask. The others are not a section at all, so the text
    // still reads, only with an empty mask. The header must be exactly MASK, upper case, alone on
    // its line, with nothing but blank lines between it and the cells. Text after the two rows is
    // ignored, and a final row may end without a line end.
    const Case cases[] = {
        {"LF line ends", "MASK\n..X\n...\n", true},
        {"the last line ends the text", "MASK\r\n..X\r\n...", true},
        {"blank lines before it, text after it", "\r\n \t\r\nMASK\r\n..X\r\n...\r\nnotes\r\n",
         true},
        {"a CR before the end of the text", "MASK\r\n..X\r\n...\r", true},
        {"nothing after the cells", "", false},
        {"only blanks", " \r\n\r\n\t", false},
        {"character 26 before it", "\x1aMASK\r\n..X\r\n...\r\n", false},
        {"other text", "made by hand\r\nMASK\r\n..X\r\n...\r\n", false},
        {"a longer word", "MASKS\r\n..X\r\n...\r\n", false},
        {"more on the line", "MASK 2\r\n..X\r\n...\r\n", false},
        {"lower case", "mask\r\n..X\r\n...\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ReadResult result = ReadMasked(small.cells + c.after);
        ASSERT_TRUE(result.Ok()) << mazekit::ReadFailureLine(result, "f", kLimit);
        EXPECT_EQ(result.maze, small.maze);
        EXPECT_EQ(result.mask, c.masked ? small.mask : core::Mask());
    }
}

TEST(MazeFileMask, ADamagedSectionIsRefusedWithItsLine) {
    const SmallMaze small;
    struct Case {
        std::string section;
        MaskFault fault;
        int line;
        std::string reason;
    };
    // Every BadLine case shares this reason, which names the small maze's width of 3.
    const std::string wrongLine = "expected 3 characters of '.' or 'X' in the mask";
    const Case cases[] = {
        {"MASK\r\n..X\r\n..\r\n", MaskFault::BadLine, 10, wrongLine},
        {"MASK\r\n..X.\r\n...\r\n", MaskFault::BadLine, 9, wrongLine},
        {"MASK\r\n..#\r\n...\r\n", MaskFault::BadLine, 9, wrongLine},
        {"MASK\r\n..X\r...\r\n", MaskFault::BadLine, 9, wrongLine},
        {"MASK\r\n\r\n..X\r\n...\r\n", MaskFault::BadLine, 9, wrongLine},
        {"MASK\r\n..X\r\n..", MaskFault::BadLine, 10, wrongLine},
        {"MASK\r\n..X\r\n", MaskFault::Ends, 10, "the file ends before the mask's 2 lines"},
        {"MASK\r\n..X\r\n\x1a...\r\n", MaskFault::Ends, 10,
         "the file ends before the mask's 2 lines"},
        {"MASK", MaskFault::Ends, 9, "the file ends before the mask's 2 lines"},
        {"MASK\r\nXXX\r\nXXX\r\n", MaskFault::NoCell, 8, "the mask has no cell"},
        {"MASK\r\n.X.\r\nX.X\r\n", MaskFault::Pieces, 8, "the mask's cells fall into 3 pieces"},
        {"MASK\r\n...\r\n..X\r\n", MaskFault::OpenWall, 10,
         "cell (2, 1) outside the mask has an open wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const core::ReadResult result = ReadMasked(small.cells + c.section);
        EXPECT_EQ(result.status, ReadStatus::BadMask);
        EXPECT_EQ(result.maskFault, c.fault);
        EXPECT_EQ(result.line, c.line);
        // A refused section loads nothing: the maze and the mask both come back empty.
        EXPECT_TRUE(result.maze.Empty());
        EXPECT_TRUE(result.mask.Empty());
        EXPECT_EQ(mazekit::ReadFailureLine(result, "m.txt", kLimit),
                  "The maze file \"m.txt\", line " + std::to_string(c.line) + ": " + c.reason +
                      ". Nothing was loaded.");
        // The windows never look at it.
        const core::ReadResult skipped = ParseMazeText(small.cells + c.section, kLimit);
        // The default reading succeeds on the same text and returns the plain maze, however the
        // section is damaged.
        ASSERT_TRUE(skipped.Ok());
        EXPECT_EQ(skipped.maze, small.maze);
        EXPECT_TRUE(skipped.mask.Empty());
    }
}

TEST(MazeFileMask, AnOutsideCellMustBeClosedOnEverySide) {
    // Each of the four sides of the outside cell (1, 1) of a 3 x 3 ring
    // opened in turn, from its own flags and from its neighbours'.
    const core::Mask ring = testing_support::ParseMask({"...", ".X.", "..."});
    const core::Maze closed = testing_support::SpanningTreeOn(ring);
    // The unchanged maze must read, so each failure below comes from the one opened side.
    ASSERT_TRUE(ReadMasked(core::FormatMazeText(closed, 3, 3, ring)).Ok());
    for (int d = 0; d < 4; ++d) {
        core::Maze open = closed;
        // DirX[d] and DirY[d] pick the side to open, one for each d from 0 to 3.
        core::RemoveWall(open, 1, 1, core::DirX[d], core::DirY[d]);
        const core::ReadResult result = ReadMasked(core::FormatMazeText(open, 3, 3, ring));
        EXPECT_EQ(result.maskFault, MaskFault::OpenWall) << d;
        EXPECT_EQ(result.maskCell, (core::CellPos{1, 1})) << d;
        EXPECT_EQ(result.line, 1 + 9 + 1 + 2) << d;
    }
}

TEST(MazeFileMask, TheSizeLimitHoldsTheLargestMaskedFile) {
    // Cell lines padded as far as the reader allows, and a mask section.
    const std::uint64_t cells = 2000ull * 2000;
    // The 6 is the MASK line with its CRLF. Each of the 2000 mask rows adds 2000 characters and a
    // CRLF.
    const std::uint64_t largest = 16 + cells * 96 + 6 + cells + 2000 * 2;
    EXPECT_GE(core::MaxMazeFileBytes(2000), largest);
    // The limit must admit the largest legal file yet stay within 1 MiB of it.
    EXPECT_LT(core::MaxMazeFileBytes(2000), largest + (std::uint64_t{1} << 20));
}
