// The shared maze file: the reader's number rules, refusals, the writer's bytes, safe saving.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "HostileFiles.h"
#include "MazeChecks.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "Messages.h"

using core::ParseMazeText;
using core::ReadStatus;

using testing_support::Flags;

namespace {

// The 2 x 2 maze of the format's description: (0,0) open to (1,0) and (0,1),
// (1,0) open to (1,1).
const char* const kTwoByTwo = "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n";

// Reads the whole file as bytes. Binary mode keeps the CRs, so tests can compare exact text. A
// file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed when the statement ends, before the next line reads
// the file.
void Spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// The drawing has the same openings as kTwoByTwo, so formatting must give that text byte for byte,
// CRLFs and double spaces included.
TEST(MazeFileWriter, WritesTheExactBytes) {
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+",
        "|     |",
        "+  +  +",
        "|  |  |",
        "+--+--+",
    });
    EXPECT_EQ(core::FormatMazeText(grid, 2, 2), kTwoByTwo);
    // A zero width gives no text at all.
    EXPECT_EQ(core::FormatMazeText(grid, 0, 2), "");
}

TEST(MazeFileReader, ReadsTheExampleAndClosesTheBorderCells) {
    const core::ReadResult result = ParseMazeText(kTwoByTwo);
    ASSERT_TRUE(result.Ok());
    // The reader adds one column and one row past the file's size, closed on both flags, so a 2 x
    // 2 file gives a 3 x 3 maze.
    EXPECT_EQ(result.maze.Columns(), 3);
    EXPECT_EQ(result.maze.Rows(), 3);
    // Flags lists each file cell's two flags as first/second, in the order the file gives them.
    EXPECT_EQ(Flags(result.maze), "1/1 1/0 0/1 0/1 ");
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(result.maze(2, i), (core::MazeCell{1, 1}));
        EXPECT_EQ(result.maze(i, 2), (core::MazeCell{1, 1}));
    }
}

TEST(MazeFileReader, AwkwardTextsFollowTheNumberRules) {
    struct Case {
        const char* name;
        std::string text;
        std::string flags;
    };
    // After the size line and after each cell's two flags, the rest of the line is skipped, and
    // only LF ends a line. With CR-only breaks, the whole first line is the size 2 1 followed by
    // skipped numbers. In the 33-character case, 31 zeros and "1" make a first flag of 1, and the
    // split-off "2" is the second flag.
    const Case cases[] = {
        {"extra numbers on a line are skipped", "2 1\n1 1 7 7 7\n0 1\n", "1/1 0/1 "},
        {"one number on a line takes the next line's first", "2 1\n1\n0 1 9\n1 1\n", "1/0 1/1 "},
        {"CR without LF does not end a line", "2 1\r1 1\r0 1\n1 0\n1 1\n", "1/0 1/1 "},
        {"LF alone ends a line", "2 1\n1 1\n0 1\n", "1/1 0/1 "},
        {"the last number may end the file", "2 1\n1 1\n1 0", "1/1 1/0 "},
        {"character 26 ends the file after the last number", "2 1\n1 1\n1 0\x1a 1\n", "1/1 1/0 "},
        {"signs are allowed", "+2 1\n+1 -0\n1 +1\n", "1/0 1/1 "},
        {"flags keep their low 8 bits", "2 1\n257 2\n-1 256\n", "1/2 255/0 "},
        {"tabs and control characters are blanks", "2\t1\x01\n\t1\x05 1\n0  0\n", "1/1 0/0 "},
        {"a 33-character token splits after 32", "1 2\n" + std::string(31, '0') + "12\n3 4\n",
         "1/2 3/4 "},
    };
    for (const Case& c : cases) {
        const core::ReadResult result = ParseMazeText(c.text);
        ASSERT_TRUE(result.Ok()) << c.name << ": " << mazekit::ReadFailureLine(result, "f", 100);
        EXPECT_EQ(Flags(result.maze), c.flags) << c.name;
    }
    // Each TakenFile is another spelling of the example and must read to the same maze.
    for (const testing_support::TakenFile& file : testing_support::TakenFiles()) {
        const core::ReadResult result = ParseMazeText(file.text);
        ASSERT_TRUE(result.Ok()) << file.name;
        EXPECT_EQ(result.maze, ParseMazeText(kTwoByTwo).maze) << file.name;
    }
}

TEST(MazeFileReader, AFileCutShortIsRefusedWithWhereItEnds) {
    for (const testing_support::CutOffFile& file : testing_support::CutOffFiles()) {
        SCOPED_TRACE(file.name);
        // Both limits must give the same result, because where a text ends does not depend on the
        // size limit.
        for (const int limit : {100, 50}) {
            const core::ReadResult result = ParseMazeText(file.text, limit);
            EXPECT_EQ(result.status, ReadStatus::CutOff);
            EXPECT_EQ(result.line, file.line);
            EXPECT_EQ(result.cellsRead, file.cellsRead);
            EXPECT_EQ(result.width, file.width);
            EXPECT_EQ(result.height, file.height);
            // EndsBeforeSize holds exactly when the text ended before a width was read, which
            // leaves width at 0.
            EXPECT_EQ(result.EndsBeforeSize(), file.width == 0);
            EXPECT_TRUE(result.maze.Empty());
            EXPECT_FALSE(result.IsRefusal());
        }
    }
    // The last number of the last cell is what makes a file whole.
    const std::string whole = "2  1\r\n1  1\r\n0  1\r\n";
    EXPECT_TRUE(ParseMazeText(whole).Ok());
    // Cutting 3 bytes removes the final 1 and leaves "0  ", so the last cell lacks its second
    // flag.
    EXPECT_EQ(ParseMazeText(whole.substr(0, whole.size() - 3)).status, ReadStatus::CutOff);
    // Cutting only the CRLF keeps every number, so the text still reads.
    EXPECT_TRUE(ParseMazeText(whole.substr(0, whole.size() - 2)).Ok());
}

TEST(MazeFileReader, BadNumbersReportTheirLine) {
    struct Case {
        std::string text;
        int line;
        std::string token;
    };
    // A token that is not a plain decimal fitting an int is refused: 1x, a lone -, 0x1, and values
    // past 2147483647 or below -2147483648. The line counts only LFs. A 33-digit run is reported
    // by its first 32 characters, where the split falls.
    const Case cases[] = {
        {"x 2\r\n", 1, "x"},
        {"2 2\r\n1 1\r\n1 0\r\n0 1x\r\n0 1\r\n", 4, "1x"},
        {"2 1\n\n\n1 1\n-\n", 5, "-"},
        {"2 1\n1\r1\n0\r$\n", 3, "$"},  // CRs do not count as line ends
        {"2 1\n1 2147483648\n0 0\n", 2, "2147483648"},
        {"2 1\n1 -2147483649\n0 0\n", 2, "-2147483649"},
        {"2 1\n1 0x1\n0 0\n", 2, "0x1"},
        {"2 1\n1 " + std::string(33, '9') + "\n", 2, std::string(32, '9')},
    };
    for (const Case& c : cases) {
        const core::ReadResult result = ParseMazeText(c.text);
        EXPECT_EQ(result.status, ReadStatus::BadNumber) << c.text;
        EXPECT_EQ(result.line, c.line) << c.text;
        EXPECT_EQ(result.token, c.token) << c.text;
        EXPECT_TRUE(result.maze.Empty());
        EXPECT_FALSE(result.IsRefusal());
    }
    // The message must name the file, the line and the token in quotes.
    const std::string message =
        mazekit::ReadFailureLine(ParseMazeText("2 2\n1 1\n1 z\n"), "mazeloom.txt", 100);
    EXPECT_NE(message.find("mazeloom.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    EXPECT_NE(message.find("\"z\""), std::string::npos) << message;
}

TEST(MazeFileReader, SizesOutsideTheLimitsAreRefused) {
    struct Case {
        const char* text;
        int limit;
        ReadStatus status;
        const char* message;
    };
    // A width or height above the limit is TooLarge and one below 1 is TooSmall. Both are refusals
    // in IsRefusal's sense, and the message shows the size as read.
    const Case cases[] = {
        {"101 10\n", 100, ReadStatus::TooLarge,
         "is 101 x 10 cells: width or height greater than 100!"},
        {"10 101\n", 100, ReadStatus::TooLarge,
         "is 10 x 101 cells: width or height greater than 100!"},
        {"51 10\n", 50, ReadStatus::TooLarge, "is 51 x 10 cells: width or height greater than 50!"},
        {"0 10\n", 100, ReadStatus::TooSmall, "is 0 x 10 cells: width or height less than 1!"},
        {"10 -3\n", 100, ReadStatus::TooSmall, "is 10 x -3 cells: width or height less than 1!"},
    };
    for (const Case& c : cases) {
        const core::ReadResult result = ParseMazeText(c.text, c.limit);
        EXPECT_EQ(result.status, c.status) << c.text;
        EXPECT_TRUE(result.IsRefusal());
        const std::string message = mazekit::ReadFailureLine(result, "mazeloom.txt", c.limit);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // A 100 x 100 text must read at the default limit. It is formatted from a 101 x 101 grid
    // because the maze carries the extra closed column and row.
    const std::string largest = core::FormatMazeText(core::Maze(101, 101, {1, 1}), 100, 100);
    EXPECT_EQ(ParseMazeText(largest).status, ReadStatus::Ok);
}

TEST(MazeFileReader, WriteReadWriteIsByteIdentical) {
    // A fixed seed makes every run repeat the same sizes and flags.
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        const int width = 1 + static_cast<int>(random() % 100);
        const int height = 1 + static_cast<int>(random() % 100);
        // The extra column and row are set to 1/1 as the reader sets them, so the maze read back
        // can equal this grid.
        core::Maze grid(width + 1, height + 1, {1, 1});
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                grid(x, y) = {static_cast<uint8_t>(random() % 2),
                              static_cast<uint8_t>(random() % 2)};
        const std::string text = core::FormatMazeText(grid, width, height);
        const core::ReadResult back = ParseMazeText(text);
        ASSERT_TRUE(back.Ok());
        EXPECT_EQ(back.maze, grid) << "round " << round;
        EXPECT_EQ(core::FormatMazeText(back.maze, width, height), text);
    }
}

class MazeFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps concurrent runs out of each other's folders. TearDown removes the
        // folder and everything in it.
        dir_ = std::filesystem::temp_directory_path() /
               ("maze_file_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / core::kMazeFileName).string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(MazeFileOnDisk, SaveThenLoadGivesTheSameFileAndNoLeftovers) {
    const core::ReadResult first = ParseMazeText(kTwoByTwo);
    // written reports that a file was put down. The zero-size test below gets ok without it.
    ASSERT_TRUE(core::WriteMazeFile(path_, first.maze, 2, 2).written);
    EXPECT_EQ(Slurp(path_), kTwoByTwo);
    const core::ReadResult loaded = core::ReadMazeFile(path_);
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.maze, first.maze);
    // Only the maze file is in the folder, so saving leaves no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(MazeFileOnDisk, NothingIsWrittenForAnEmptySize) {
    Spit(path_, "old");
    const core::WriteResult result = core::WriteMazeFile(path_, core::Maze(), 0, 0);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.written);
    // ok with written false: an empty size is not a failure, and the old file keeps its bytes.
    EXPECT_EQ(Slurp(path_), "old");
}

TEST_F(MazeFileOnDisk, AFailedSaveLeavesTheOldFileWhole) {
    // A file size limit stands in for a full disk: the write fails part-way.
    Spit(path_, kTwoByTwo);
    core::Maze big(101, 101, {1, 1});
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, going past the file size limit makes the write fail with EFBIG instead
    // of ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 64 bytes is far below the size of the 100 x 100 text, so the write stops part-way.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const core::WriteResult result = core::WriteMazeFile(path_, big, 100, 100);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.written);
    // The write error is reported as DiskFull, carrying the system's EFBIG.
    EXPECT_EQ(result.failure.kind, core::SaveFailureKind::DiskFull);
    EXPECT_EQ(result.failure.error, EFBIG);
    // The earlier file still holds its old bytes after the failed save.
    EXPECT_EQ(Slurp(path_), kTwoByTwo);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // no temp left
}

TEST_F(MazeFileOnDisk, ASaveIntoAMissingFolderFailsCleanly) {
    const std::string missing = (dir_ / "no-such-folder" / core::kMazeFileName).string();
    const core::WriteResult result =
        core::WriteMazeFile(missing, ParseMazeText(kTwoByTwo).maze, 2, 2);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.written);
    // The failed save creates no file at the requested path.
    EXPECT_FALSE(core::FileExists(missing));
}

TEST_F(MazeFileOnDisk, MissingAndUnreadableFiles) {
    EXPECT_FALSE(core::FileExists(path_));
    const core::ReadResult missing = core::ReadMazeFile(path_);
    EXPECT_EQ(missing.status, ReadStatus::NotFound);
    EXPECT_EQ(missing.errorNumber, ENOENT);
    // FileExists is false for a folder, and reading it reports the kind of thing found there.
    std::filesystem::create_directory(path_);  // a folder of that name cannot be read
    EXPECT_FALSE(core::FileExists(path_));
    const core::ReadResult folder = core::ReadMazeFile(path_);
    EXPECT_EQ(folder.status, ReadStatus::NotRegular);
    EXPECT_EQ(folder.fileKind, core::FileKind::Folder);
}

TEST_F(MazeFileOnDisk, TokensAcrossTheReadPiecesReadAsFromOnePiece) {
    // The file is read 64 KiB at a time: a token, a line end or character 26
    // can start in one piece and go on in the next.
    constexpr std::size_t kPiece = 65536;
    // The tokens are a 31-character number, a bad number, character 26, and a 36-digit run that
    // must split after 32 characters.
    for (const std::string token : {"0000000000000000000000000000001", "1x", "\x1a",
                                    "123456789012345678901234567890123456"}) {
        // Each offset puts the token's first bytes in one piece and the rest in the next, with
        // offsets chosen around the 32-character split.
        for (const std::size_t before : {1, 2, 17, 31, 32, 33}) {
            std::string text = "1  1\r\n";
            // LFs mixed into the padding move the line count, so line numbers across the boundary
            // are checked too. Padding stops once the token will start this many bytes before the
            // end of the first piece.
            while (text.size() < kPiece - before)
                text += text.size() % 3 == 0 ? "\n" : " ";
            text += token + " 1\r\n";
            Spit(path_, text);
            const core::ReadResult fromFile = core::ReadMazeFile(path_);
            const core::ReadResult whole = ParseMazeText(text);
            SCOPED_TRACE(token + " at " + std::to_string(before));
            // Every field must match the in-memory parse of the same text, which is read in one
            // piece.
            EXPECT_EQ(fromFile.status, whole.status);
            EXPECT_EQ(fromFile.line, whole.line);
            EXPECT_EQ(fromFile.token, whole.token);
            EXPECT_EQ(fromFile.cellsRead, whole.cellsRead);
            EXPECT_EQ(fromFile.maze, whole.maze);
        }
    }
}
