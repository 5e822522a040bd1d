// ASCII masks: what a good file gives and the size it has of itself, and the line each bad one is
// refused with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "AsciiMask.h"
#include "MaskRows.h"

using shapes::MaskFailure;
using shapes_test::Rows;

namespace {

// Parses the text and then runs the whole-mask checks, as a file goes through them. Those checks,
// not the parser, give Pieces and NoCell, and they apply the optional swap of inside and outside.
shapes::MaskResult Checked(std::string_view text, int width, int height, bool invert = false) {
    return shapes::Finished(shapes::ParseAsciiMask(text, width, height), width, height, invert);
}

}  // namespace

TEST(AsciiMask, GoodFilesGiveTheirCells) {
    struct Case {
        const char* name;
        std::string text;
        int width, height;
        std::vector<std::string> rows;
    };
    // Each case's width and height are also the size the text has of itself: its widest line and
    // its count of lines. For example, "...\n.\n" is 3 wide and 2 high, because a final line end
    // starts no further row.
    const Case cases[] = {
        {"X and # both outside, LF", "X..#\n....\n", 4, 2, {"X..X", "...."}},
        {"CR LF, no line end after the last", "#..\r\n...", 3, 2, {"X..", "..."}},
        {"a short line padded outside", "...\n.\n", 3, 2, {"...", ".XX"}},
        {"an empty line is a row all outside", ".\n\n.\n", 1, 3, {".", "X", "."}},
    };
    for (const Case& c : cases) {
        const shapes::MaskResult result = shapes::ParseAsciiMask(c.text, c.width, c.height);
        ASSERT_TRUE(result.Ok()) << c.name;
        EXPECT_EQ(Rows(result.mask), c.rows) << c.name;
        // Each is drawn at the size it has of itself.
        const shapes::AsciiSize own = shapes::AsciiMaskSize(c.text);
        EXPECT_EQ(own.width, c.width) << c.name;
        EXPECT_EQ(own.height, c.height) << c.name;
    }
}

TEST(AsciiMask, BadFilesAreRefusedWithTheirLine) {
    struct Case {
        const char* name;
        std::string text;
        MaskFailure failure;
        int line;
        long long count;
    };
    // Every case is parsed at 3 x 3. Line numbers start at 1, and 0 means no single line is at
    // fault. count holds the length of the long line, the number of lines found, or the widest
    // line.
    const Case cases[] = {
        {"a line longer than W", "...\n....\n...\n", MaskFailure::AsciiLineTooLong, 2, 4},
        {"more lines than H", "...\n...\n...\n...\n", MaskFailure::AsciiTooManyLines, 4, 0},
        {"an empty line too many", "...\n...\n...\n\n", MaskFailure::AsciiTooManyLines, 4, 0},
        {"fewer lines than H", "...\n...\n", MaskFailure::AsciiTooFewLines, 0, 2},
        {"no line W long", "..\n..\n..\n", MaskFailure::AsciiNarrow, 0, 2},
        {"another character", "...\n.o.\n...\n", MaskFailure::AsciiBadCharacter, 2, 0},
        {"a tab", "...\n...\n..\t\n", MaskFailure::AsciiBadCharacter, 3, 0},
    };
    for (const Case& c : cases) {
        const shapes::MaskResult result = shapes::ParseAsciiMask(c.text, 3, 3);
        EXPECT_EQ(result.failure, c.failure) << c.name;
        EXPECT_EQ(result.line, c.line) << c.name;
        EXPECT_EQ(result.count, c.count) << c.name;
    }
    // The 'o' is the second character of its line, so columns are counted from 1 as lines are.
    const shapes::MaskResult bad = shapes::ParseAsciiMask("...\n.o.\n...\n", 3, 3);
    EXPECT_EQ(bad.column, 2);
    EXPECT_EQ(bad.character, U'o');
}

TEST(AsciiMask, EveryMaskMustBeOnePieceWithACell) {
    // The four corner cells touch only across the X cross, never along a side, so they make four
    // separate pieces.
    const shapes::MaskResult apart = Checked(".X.\nXXX\n.X.\n", 3, 3);
    EXPECT_EQ(apart.failure, MaskFailure::Pieces);
    EXPECT_EQ(apart.count, 4);
    // A mask with every cell outside has no piece at all and is refused as NoCell.
    EXPECT_EQ(Checked("XX\nXX\n", 2, 2).failure, MaskFailure::NoCell);
    // Swapped, the four corners' outside is one cross.
    const shapes::MaskResult cross = Checked(".X.\nXXX\n.X.\n", 3, 3, true);
    ASSERT_TRUE(cross.Ok());
    EXPECT_EQ(Rows(cross.mask), (std::vector<std::string>{"X.X", "...", "X.X"}));
    // A mask that is 2 x 3 is checked against a 3 x 3 grid, so the sizes differ before any cell is
    // looked at.
    EXPECT_EQ(shapes::CheckedMask(core::Mask(2, 3), 3, 3).failure, MaskFailure::WrongSize);
}

TEST(AsciiMask, FilesAreReadOnlyWhenRegularAndSmall) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // A named pipe at the mask's path stands for a file that is not regular. The result reports
    // both the status and the kind of file that was found.
    ASSERT_EQ(::mkfifo((folder + "pipe").c_str(), 0666), 0);
    const shapes::MaskResult pipe = shapes::ReadAsciiMaskFile(folder + "pipe", 3, 3);
    EXPECT_EQ(pipe.failure, MaskFailure::File);
    EXPECT_EQ(pipe.fileStatus, core::FileStatus::NotRegular);
    EXPECT_EQ(pipe.fileKind, core::FileKind::NamedPipe);
    const shapes::MaskResult missing = shapes::ReadAsciiMaskFile(folder + "none", 3, 3);
    EXPECT_EQ(missing.fileStatus, core::FileStatus::NotFound);
}
