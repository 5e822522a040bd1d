// mazekit against hostile files and names: any bytes the shell can pass open,
// messages stay one printable line, special and huge files are refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <random>

#include "ChildProcess.h"
#include "FileNames.h"
#include "HostileFiles.h"
#include "SafeSave.h"

using testing_support::ProgramOutcome;
using testing_support::ReadBytes;
using testing_support::RunProgramBytes;
using testing_support::WriteBytes;

namespace {

// A 2 x 2 maze text with double spaces and CRLF endings; convert must write it back byte for byte,
// so it is already in the form the tool writes.
const std::string kTwoByTwo = "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n";

// Every test here runs the binary named by MAZEKIT_BINARY through this one helper, with arguments
// as raw bytes.
ProgramOutcome Mazekit(const std::vector<std::string>& arguments) {
    return RunProgramBytes(MAZEKIT_BINARY, arguments, 30);
}

// Empty text fails, and a newline or any byte below 0x20 or equal to 0x7F before the final newline
// fails; bytes from 0x80 up pass, so their escaping is checked separately by the needles.
bool IsOnePrintableLine(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) return false;
    return true;
}

}  // namespace

// Names holding a newline, bytes that are not valid UTF-8 and control bytes must open for convert,
// and the output name with such a byte must be written too.
TEST(MazekitHostile, NamesInAnyBytesOpenAndComeOutEscaped) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string good = folder + "m\xff\xfe\n\x1b[31m.txt";
    ASSERT_TRUE(WriteBytes(good, kTwoByTwo));
    const ProgramOutcome converted = Mazekit({"convert", good, "-o", folder + "out\x9b.txt"});
    EXPECT_EQ(converted.code, 0) << converted.err;
    EXPECT_EQ(ReadBytes(folder + "out\x9b.txt"), kTwoByTwo);

    const std::string bad = folder + "bad\n\x9b.txt";
    ASSERT_TRUE(WriteBytes(bad, "2 2\r\n1 \x9b[2J\xc2\x9b\r\n"));
    for (const char* command : {"convert", "solve", "stats"}) {
        const ProgramOutcome refused = Mazekit({command, bad});
        EXPECT_EQ(refused.code, 2) << command;
        EXPECT_TRUE(IsOnePrintableLine(refused.err)) << refused.err;
        EXPECT_NE(refused.err.find("bad\\n\\x9b.txt\", line 2: \"\\x9b[2J\\xc2\\x9b\""),
                  std::string::npos)
            << refused.err;
    }
    // An unknown algorithm name is echoed with the same escaping; the \a byte comes out as \x07.
    const ProgramOutcome unknown = Mazekit({"generate", "pr\x1b]0;x\aim", "10", "10"});
    EXPECT_EQ(unknown.err.rfind("mazekit: unknown algorithm \"pr\\x1b]0;x\\x07im\"", 0), 0u)
        << unknown.err;
}

// Each special file is made first; the four commands that read a file, generate's --draws
// included, must end by themselves with status 2 and name the file's kind or its size.
TEST(MazekitHostile, SpecialAndHugeFilesAreRefusedAtOnce) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    struct Case {
        const char* name;
        bool made;
        std::string needle;
    };
    // The made flag records whether setup succeeded and is asserted before use; the huge file is a
    // small maze text extended by truncate to 1 << 30 = 1073741824 bytes, and "zero" is a symbolic
    // link the tool must report as the character device it points to.
    const Case cases[] = {
        {"pipe", ::mkfifo((folder + "pipe").c_str(), 0666) == 0,
         "not a regular file (a named pipe)"},
        {"zero", ::symlink("/dev/zero", (folder + "zero").c_str()) == 0,
         "not a regular file (a character device)"},
        {"folder", ::mkdir((folder + "folder").c_str(), 0777) == 0,
         "not a regular file (a folder)"},
        {"huge",
         WriteBytes(folder + "huge", "1  1\r\n1  1\r\n") &&
             ::truncate((folder + "huge").c_str(), off_t{1} << 30) == 0,
         "file too large (1073741824 bytes; at most "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.made);
        const std::string path = folder + c.name;
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"convert", path},
              {"solve", path},
              {"stats", path},
              {"generate", "prim", "10", "10", "--draws", path}}) {
            const ProgramOutcome refused = Mazekit(arguments);
            ASSERT_TRUE(refused.exited) << arguments[0] << ": it did not end by itself";
            EXPECT_EQ(refused.code, 2) << arguments[0];
            EXPECT_TRUE(IsOnePrintableLine(refused.err)) << refused.err;
            EXPECT_NE(refused.err.find(path + "\": " + c.needle), std::string::npos) << refused.err;
        }
    }
}

// Every file from HostileFiles is written to one path in turn and must be refused by convert,
// solve and stats with status 2, empty stdout and a one-line error holding that file's needle.
TEST(MazekitHostile, TheWindowsHostileFilesAreRefusedByEveryCommandThatReads) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/mazeloom.txt";
    for (const testing_support::HostileFile& file : testing_support::HostileFiles()) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(testing_support::MakeHostileFile(file, path));
        for (const char* command : {"convert", "solve", "stats"}) {
            const ProgramOutcome refused = Mazekit({command, path});
            ASSERT_TRUE(refused.exited) << command << ": it did not end by itself";
            EXPECT_EQ(refused.code, 2) << command;
            EXPECT_EQ(refused.out, "") << command;
            EXPECT_TRUE(IsOnePrintableLine(refused.err)) << refused.err;
            EXPECT_NE(refused.err.find(file.needle), std::string::npos) << refused.err;
        }
    }
}

// A 251-byte stem plus ".txt" makes a 255-byte name; writing it as a new file and then over itself
// must leave only in.txt and the output, hidden files included, so no temporary file from saving
// remains.
TEST(MazekitHostile, OutputNamesUpTo255BytesAreWrittenWithoutLeftovers) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    ASSERT_TRUE(WriteBytes(folder + "in.txt", kTwoByTwo));
    const std::string longest = folder + std::string(251, 'o') + ".txt";
    for (int round = 0; round < 2; ++round) {  // a new file, then a replacement
        const ProgramOutcome written = Mazekit({"convert", folder + "in.txt", "-o", longest});
        EXPECT_EQ(written.code, 0) << written.err;
    }
    EXPECT_EQ(ReadBytes(longest), kTwoByTwo);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// 2000 random names of 0 to 23 bytes, each byte 1 to 255, must round-trip: decoding to a QString
// and encoding back gives the same bytes, while UTF-8 names decode to their text and encode to
// their UTF-8 bytes.
TEST(MazekitFileNames, AnyBytesComeBackFromTheirDecodedName) {
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 24, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() % 255 + 1);  // as argv holds them: no NUL
        ASSERT_EQ(mazekit::EncodeFileName(mazekit::DecodeFileName(bytes)), bytes);
    }
    EXPECT_EQ(mazekit::DecodeFileName("Лабиринт.txt"), QString::fromUtf8("Лабиринт.txt"));
    EXPECT_EQ(mazekit::EncodeFileName(QString::fromUtf8("迷路🧭")), "迷路🧭");
}
