// The maze file against hostile files and failing saves: special and huge
// files, bytes and names that would disturb the output, read-only files and
// folders, a full disk, symbolic links, long names, and saves killed part-way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "ChildProcess.h"
#include "MazeFile.h"
#include "MemoryUse.h"
#include "Messages.h"
#include "SafeSave.h"

namespace fs = std::filesystem;
using core::ReadStatus;
using core::save_testing::SaveStep;
using testing_support::ChildOutcome;
using testing_support::PeakMemoryKiB;
using testing_support::ReadBytes;
using testing_support::ResetPeakMemory;
using testing_support::ResidentMemoryKiB;
using testing_support::RunInChild;
using testing_support::WriteBytes;

namespace {

// Three maze texts with CRLF line ends, a width and height line and then one line per cell. They
// differ, so reading the file back tells which save's bytes it holds.
const std::string kOneByOne = "1  1\r\n1  1\r\n";
const std::string kTwoByTwo = "2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n";
const std::string kNewText = "3  1\r\n1  1\r\n1  0\r\n1  0\r\n";

// Bytes below 0x20 and DEL count. Bytes from 0x80 up, such as 0x9b, do not, so the needles check
// their escaped forms separately.
bool HasControlBytes(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// Gives all permission bits, set-ID and sticky included, or 0 when stat fails. stat follows links,
// so the mode is that of the target.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Each test gets a folder that the unprivileged child may use too.
class MazeFileFaults : public ::testing::Test {
  protected:
    // mkdtemp makes the folder 0700. Opening it to everyone lets a child that has dropped root's
    // rights create and replace files in it.
    void SetUp() override {
        char pattern[] = "/tmp/maze_faults_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ::chmod(dir_.c_str(), 0777);
        path_ = dir_ + "/" + core::kMazeFileName;
    }
    // Read-only folders left by a case are made writable again first, or remove_all could not
    // empty them. Errors are swallowed. SavesUnderFaults also calls this between cases.
    void TearDown() override {
        std::error_code error;
        ::chmod(dir_.c_str(), 0777);
        for (const auto& entry : fs::recursive_directory_iterator(dir_, error))
            if (entry.is_directory(error)) ::chmod(entry.path().c_str(), 0777);
        fs::remove_all(dir_, error);
    }

    // The save's temporaries in the folder.
    int Temporaries() const {
        int count = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(dir_, error))
            count += core::IsSaveTemporaryName(entry.path().filename().string());
        return count;
    }

    std::string dir_;
    std::string path_;
};

}  // namespace

// ---- reading ----

TEST_F(MazeFileFaults, HostileFilesGetAClearMessageAndNoMaze) {
    // A fixed seed keeps the random bytes, and so the expected message, the same on every run.
    std::mt19937 random(7);
    std::string garbage(4096, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    garbage[0] = '\x9b';  // a byte that cannot start a number
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> make;  // false: cannot be made here
        ReadStatus status;
        std::string needle;  // in mazekit's message
    };
    // The bytes are captured by value, so the returned maker owns them after the helper returns.
    const auto text = [](std::string bytes) {
        return [bytes](const std::string& path) { return WriteBytes(path, bytes); };
    };
    // A link is only made when its target exists, so systems without that device or /proc skip the
    // case.
    const auto link = [](std::string to) {
        return [to](const std::string& path) {
            return fs::exists(to) && ::symlink(to.c_str(), path.c_str()) == 0;
        };
    };
    const Case cases[] = {
        {"no file", [](const std::string&) { return true; }, ReadStatus::NotFound,
         "No such file or directory"},
        {"a link to nothing",
         [](const std::string& p) { return ::symlink("gone", p.c_str()) == 0; },
         ReadStatus::NotFound, "No such file or directory"},
        {"a link to itself",
         [](const std::string& p) { return ::symlink(p.c_str(), p.c_str()) == 0; },
         ReadStatus::CannotOpen, "Too many levels of symbolic links"},
        {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0777) == 0; },
         ReadStatus::NotRegular, "not a regular file (a folder)"},
        {"a named pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0666) == 0; },
         ReadStatus::NotRegular, "not a regular file (a named pipe)"},
        {"a link to /dev/zero", link("/dev/zero"), ReadStatus::NotRegular,
         "not a regular file (a character device)"},
        {"a socket",
         [](const std::string& p) {
             // strncpy leaves the last byte of sun_path zero, so the path stays terminated. bind
             // creates the socket file, and it stays after close.
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool made =
                 ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return made;
         },
         ReadStatus::NotRegular, "not a regular file (a socket)"},
        {"a 1 x 1 maze and then 1 GiB of zero bytes",
         [](const std::string& p) {
             // truncate grows the file to 2^30 bytes without writing them, so the size check, not
             // reading, has to refuse it.
             return WriteBytes(p, kOneByOne) && ::truncate(p.c_str(), off_t{1} << 30) == 0;
         },
         ReadStatus::FileTooLarge, "file too large (1073741824 bytes; at most 2008576)"},
        {"a file that says it is empty and never ends", link("/proc/self/pagemap"),
         ReadStatus::FileTooLarge, "file too large (more than 2008576 bytes)"},
        {"random bytes", text(garbage), ReadStatus::BadNumber, "line 1: \"\\x9b"},
        {"terminal controls in a token", text("2 2\r\n1 \xc2\x9b[31m\x9b\x7f\r\n"),
         ReadStatus::BadNumber, "line 2: \"\\xc2\\x9b[31m\\x9b\\x7f\""},  // ESC is a blank
        {"invalid UTF-8 in a token", text("\xff\xfe\xc3 1\r\n"), ReadStatus::BadNumber,
         "\"\\xff\\xfe\\xc3\""},
        {"a size that would take 8 GiB", text("2147483647  2147483647\r\n"), ReadStatus::TooLarge,
         "width or height greater than 100!"},
        {"a size beyond 32 bits", text("99999999999  1\r\n"), ReadStatus::BadNumber,
         "\"99999999999\""},
        {"a negative size", text("-5  7\r\n"), ReadStatus::TooSmall,
         "width or height less than 1!"},
        {"an empty file", text(""), ReadStatus::CutOff,
         "line 1: the file ends before the width and height"},
        {"NUL bytes between the numbers", text(std::string("\0 1\0 1\0\n1 1\n", 12)),
         ReadStatus::Ok, ""},
    };
    ::alarm(60);  // a read that blocks ends the test here
    // Each case starts from nothing at the path. remove_all removes a link, not what it points to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path_);
        if (!c.make(path_)) {
            std::cout << "[ skipped  ] cannot make " << c.name << " here\n";
            continue;
        }
        // Every message must contain its needle, hold no raw control byte, and come with a maze
        // that is empty exactly when the read failed.
        const core::ReadResult result = core::ReadMazeFile(path_);
        EXPECT_EQ(result.status, c.status);
        const std::string message = mazekit::ReadFailureLine(result, path_, 100);
        EXPECT_NE(message.find(c.needle), std::string::npos) << message;
        EXPECT_FALSE(HasControlBytes(message)) << message;
        EXPECT_EQ(result.maze.Empty(), !result.Ok());
    }
    ::alarm(0);
}

TEST_F(MazeFileFaults, FileNamesInMessagesAreEscaped) {
    // The name carries a newline, a terminal title sequence, a bell and a lone 0x9b. The expected
    // text shows each turned into a visible escape.
    const std::string name = dir_ + "/maze\n\x1b]0;title\a\x9b.txt";
    ASSERT_TRUE(WriteBytes(name, "x"));
    const std::string message = mazekit::ReadFailureLine(core::ReadMazeFile(name), name, 100);
    EXPECT_NE(message.find("maze\\n\\x1b]0;title\\x07\\x9b.txt\", line 1"), std::string::npos)
        << message;
    EXPECT_FALSE(HasControlBytes(message));
}

TEST_F(MazeFileFaults, ANamedPipeWithoutAWriterIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0);
    // Opening a pipe that has no writer could block. Running in a child with a 10 second limit
    // turns a hang into a failed outcome instead of a stuck test.
    const ChildOutcome outcome = RunInChild(
        [&](std::string&) {
            return core::ReadMazeFile(path_).status == ReadStatus::NotRegular ? 0 : 1;
        },
        10);
    EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal << " (14: it blocked)";
    EXPECT_EQ(outcome.code, 0);
}

TEST_F(MazeFileFaults, HugeSparseFilesTakeNoMemoryBeyondTheMaze) {
    struct Case {
        const char* name;
        std::string head;
        off_t size;
        int maxSide;
        ReadStatus status;
    };
    // The files are sparse, made by truncate, so they take no disk space. The second is read to
    // its end, so memory must stay flat while it is read.
    const Case cases[] = {
        // Refused from its size alone.
        {"1 GiB", kOneByOne, off_t{1} << 30, 100, ReadStatus::FileTooLarge},
        // Within the limit for 2000 a side: read through, piece by piece, to
        // find that it holds no cell.
        {"200 MB of blanks", "2000  2000\r\n", off_t{200} << 20, 2000, ReadStatus::CutOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(path_, c.head));
        ASSERT_EQ(::truncate(path_.c_str(), c.size), 0);
        // A child gives a fresh peak-memory count that no earlier test has raised.
        const ChildOutcome outcome = RunInChild(
            [&](std::string& report) {
                ResetPeakMemory();
                const long before = ResidentMemoryKiB();
                const core::ReadResult result = core::ReadMazeFile(path_, c.maxSide);
                // Growth is the peak over what was resident before the read. Exit code 1 means a
                // wrong status, 2 too much memory, and the report carries the KiB.
                const long grown = PeakMemoryKiB() - before;
                report = std::to_string(grown);
                if (result.status != c.status) return 1;
                // The 2000 x 2000 grid itself takes 8 MB.
                return grown < 40 * 1024 ? 0 : 2;
            },
            120);
        EXPECT_TRUE(outcome.exited) << "signal " << outcome.signal;
        EXPECT_EQ(outcome.code, 0) << "memory grew by " << outcome.report << " KiB";
    }
}

// ---- saving ----

TEST_F(MazeFileFaults, SavesUnderFaults) {
    struct Case {
        const char* name;
        std::function<bool()> prepare;  // false: not possible here
        bool unprivileged;              // run without root's rights
        bool ok;
        std::string needle;  // in the error
        std::function<void()> check;
    };
    // Cases that go through links write to this file beside the maze file.
    const auto target = [this] { return dir_ + "/target.txt"; };
    const auto old = [this] { return WriteBytes(path_, kTwoByTwo); };
    // Each case sets up the folder, saves kNewText in a child (unprivileged where marked), then
    // checks the error text, what the file holds, and that no temporary is left. The first runs as
    // root, so the refusal of a 0444 file comes from the save itself, not from the system.
    const Case cases[] = {
        {"read-only file", [&] { return old() && ::chmod(path_.c_str(), 0444) == 0; }, false, false,
         "\": the file is read-only. It was left as it was.",
         [this] {
             EXPECT_EQ(ReadBytes(path_), kTwoByTwo);
             EXPECT_EQ(ModeOf(path_), 0444u);
         }},
        {"file the user may not write", [&] { return old() && ::chmod(path_.c_str(), 0644) == 0; },
         true, false, "the file is read-only", [this] { EXPECT_EQ(ReadBytes(path_), kTwoByTwo); }},
        {"writable file in a read-only folder",
         [&] {
             // The save succeeds in a folder where nothing can be created, and the file keeps its
             // 0666.
             return old() && ::chmod(path_.c_str(), 0666) == 0 && ::chmod(dir_.c_str(), 0555) == 0;
         },
         true, true, "",
         [this] {
             EXPECT_EQ(ReadBytes(path_), kNewText);
             EXPECT_EQ(ModeOf(path_), 0666u);
         }},
        {"no file in a read-only folder", [this] { return ::chmod(dir_.c_str(), 0555) == 0; }, true,
         false, "Cannot create", [this] { EXPECT_FALSE(fs::exists(path_)); }},
        {"full disk (a file size limit)", old, false, false, "File too large",
         [this] { EXPECT_EQ(ReadBytes(path_), kTwoByTwo); }},
        {"symbolic link",
         [&] {
             return WriteBytes(target(), kTwoByTwo) && ::symlink("target.txt", path_.c_str()) == 0;
         },
         false, true, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(path_));
             EXPECT_EQ(ReadBytes(target()), kNewText);
         }},
        {"links through another folder",
         [&] {
             // Two relative links in a row, the second relative to the sub-folder. The save must
             // follow both and write real.txt, leaving only the two entries in sub.
             return ::mkdir((dir_ + "/sub").c_str(), 0777) == 0 &&
                    WriteBytes(dir_ + "/sub/real.txt", kTwoByTwo) &&
                    ::symlink("real.txt", (dir_ + "/sub/second").c_str()) == 0 &&
                    ::symlink("sub/second", path_.c_str()) == 0;
         },
         false, true, "",
         [this] {
             EXPECT_TRUE(fs::is_symlink(path_));
             EXPECT_TRUE(fs::is_symlink(dir_ + "/sub/second"));
             EXPECT_EQ(ReadBytes(dir_ + "/sub/real.txt"), kNewText);
             EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/sub"), {}), 2);
         }},
        {"link to a file not made yet", [&] { return ::symlink("target.txt", path_.c_str()) == 0; },
         false, true, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(path_));
             EXPECT_EQ(ReadBytes(target()), kNewText);
         }},
        {"someone else's link in a shared sticky folder",
         [&] {
             // Needs root to give the link to user 65534. The save refuses a link someone else
             // owns in a sticky folder and leaves the target as it was.
             return ::geteuid() == 0 && WriteBytes(target(), kTwoByTwo) &&
                    ::chmod(dir_.c_str(), 01777) == 0 &&
                    ::symlink("target.txt", path_.c_str()) == 0 &&
                    ::lchown(path_.c_str(), 65534, 65534) == 0;
         },
         false, false, "someone else made", [&] { EXPECT_EQ(ReadBytes(target()), kTwoByTwo); }},
        {"set-user-ID and set-group-ID bits",
         [&] { return old() && ::chmod(path_.c_str(), 06754) == 0; }, false, true, "",
         [this] { EXPECT_EQ(ModeOf(path_), 0754u); }},
        {"private file", [&] { return old() && ::chmod(path_.c_str(), 0600) == 0; }, false, true,
         "", [this] { EXPECT_EQ(ModeOf(path_), 0600u); }},
        {"named pipe in the way", [this] { return ::mkfifo(path_.c_str(), 0666) == 0; }, false,
         false, "not a regular file", [this] { EXPECT_TRUE(fs::is_fifo(path_)); }},
        {"folder in the way", [this] { return ::mkdir(path_.c_str(), 0777) == 0; }, false, false,
         "not a regular file", [this] { EXPECT_TRUE(fs::is_directory(path_)); }},
    };
    // Rebuilding the folder for each case keeps one case's modes, links and pipes from reaching
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (!c.prepare()) {
            std::cout << "[ skipped  ] cannot set up " << c.name << " here\n";
            continue;
        }
        const bool fullDisk = c.name == std::string("full disk (a file size limit)");
        const ChildOutcome outcome = RunInChild(
            [&](std::string& report) {
                if (fullDisk) {
                    // The 16-byte file size limit is set only in the child, so the test process
                    // can still write. kNewText is longer than 16 bytes, so writing it fails with
                    // "File too large".
                    const rlimit small{16, 16};
                    ::setrlimit(RLIMIT_FSIZE, &small);
                }
                const core::SaveResult result = core::SaveFileContents(path_, kNewText);
                report = result.error;
                return result.ok ? 0 : 1;
            },
            20, c.unprivileged);
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        // Exit code 99 is how the child reports that dropping root's rights failed.
        ASSERT_NE(outcome.code, 99) << "cannot drop root's rights";
        EXPECT_EQ(outcome.code == 0, c.ok) << outcome.report;
        EXPECT_NE(outcome.report.find(c.needle), std::string::npos) << outcome.report;
        c.check();
        EXPECT_EQ(Temporaries(), 0);
    }
}

TEST_F(MazeFileFaults, ALongNameSavesBesideItself) {
    // 255 is a common limit on a name's length, so whatever the save puts beside the file must
    // still fit. The first save makes the file and the second replaces it.
    for (const std::size_t length : {std::size_t{200}, std::size_t{255}}) {
        const std::string path = dir_ + "/" + std::string(length - 4, 'm') + ".txt";
        EXPECT_TRUE(core::SaveFileContents(path, kTwoByTwo).ok) << length;  // a new file
        const core::SaveResult replaced = core::SaveFileContents(path, kNewText);
        EXPECT_TRUE(replaced.ok) << replaced.error;
        EXPECT_EQ(ReadBytes(path), kNewText);
        EXPECT_EQ(Temporaries(), 0);
    }
}

// ---- crashes ----

namespace {

// The hooks get only the step, so what they act on lives in globals. Each is set in a child after
// fork, so the test process never sees it.
SaveStep killAt = SaveStep::Written;
int readyFd = -1;
int goFd = -1;

void KillHere(SaveStep step) {
    // SIGKILL cannot be caught, so the save stops dead at the step with no cleanup, as in a crash.
    if (step == killAt) ::raise(SIGKILL);
}

// Tells the test the save has come to the step, then waits until it may go on.
void PauseHere(SaveStep step) {
    // A handshake: tell the test through one pipe, then block on the other until told to go. If
    // either pipe fails, the child exits with 3.
    if (step != killAt) return;
    char byte = 0;
    if (::write(readyFd, "r", 1) != 1 || ::read(goFd, &byte, 1) != 1) ::_exit(3);
}

}  // namespace

TEST_F(MazeFileFaults, ASaveKilledAtAnyStepLeavesTheOldOrTheNewFileAndTheNextSaveClearsUp) {
    // The table gives, for each step and temporary kind, what a kill leaves. When an unnamed
    // temporary is killed at Written, nothing stays. A named one stays until a later save removes
    // it, and a kill after the rename leaves the new text.
    struct Case {
        SaveStep step;
        bool namedOnly;  // as on a file system without O_TMPFILE
        const std::string& expected;
        int left;  // temporaries left by the kill
    };
    const Case cases[] = {
        {SaveStep::Written, false, kTwoByTwo, 0}, {SaveStep::Named, false, kTwoByTwo, 1},
        {SaveStep::Renamed, false, kNewText, 0},  {SaveStep::Written, true, kTwoByTwo, 1},
        {SaveStep::Named, true, kTwoByTwo, 1},    {SaveStep::Renamed, true, kNewText, 0},
    };
    for (const Case& c : cases) {
        // The trace number is the step, plus 10 for the named-only temporaries.
        SCOPED_TRACE(static_cast<int>(c.step) + (c.namedOnly ? 10 : 0));
        ASSERT_TRUE(WriteBytes(path_, kTwoByTwo));
        // The return is only reached if the hook never kills, which the signal check then reports.
        const ChildOutcome killed = RunInChild([&](std::string&) {
            killAt = c.step;
            core::save_testing::SetHooks({KillHere, c.namedOnly});
            core::SaveFileContents(path_, kNewText);
            return 0;
        });
        EXPECT_EQ(killed.signal, SIGKILL);
        EXPECT_EQ(ReadBytes(path_), c.expected);
        EXPECT_EQ(Temporaries(), c.left);

        // This save runs without hooks and must clear any temporary left by the killed save.
        ASSERT_TRUE(core::SaveFileContents(path_, kOneByOne).ok);
        EXPECT_EQ(ReadBytes(path_), kOneByOne);
        EXPECT_EQ(Temporaries(), 0);
    }
}

TEST_F(MazeFileFaults, ASaveNeverRemovesTheTemporaryOfASaveStillRunning) {
    struct Case {
        SaveStep step;
        bool namedOnly;
    };
    // These cases are the ones whose paused save has a named temporary in the folder by its step.
    for (const Case c : {Case{SaveStep::Named, false}, Case{SaveStep::Written, true},
                         Case{SaveStep::Named, true}}) {
        SCOPED_TRACE(static_cast<int>(c.step) + (c.namedOnly ? 10 : 0));
        ASSERT_TRUE(WriteBytes(path_, kTwoByTwo));
        int ready[2], go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        // The paused save runs in a child; this process saves meanwhile.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The alarm ends a child the test stops waiting for. _exit skips the test framework's exit
        // handling in the forked copy.
        if (pid == 0) {
            ::alarm(20);
            readyFd = ready[1];
            goFd = go[0];
            killAt = c.step;
            core::save_testing::SetHooks({PauseHere, c.namedOnly});
            ::_exit(core::SaveFileContents(path_, kNewText).ok ? 0 : 1);
        }
        pollfd wait{ready[0], POLLIN, 0};
        // Waits up to ten seconds for the child to reach its step.
        ASSERT_EQ(::poll(&wait, 1, 10000), 1) << "the paused save never came to its step";
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        EXPECT_EQ(Temporaries(), 1);

        // A second save runs while the first is paused. It must finish, and must leave the paused
        // save's temporary in place.
        const core::SaveResult meanwhile = core::SaveFileContents(path_, kOneByOne);
        EXPECT_TRUE(meanwhile.ok) << meanwhile.error;
        EXPECT_EQ(ReadBytes(path_), kOneByOne);
        EXPECT_EQ(Temporaries(), 1);  // still there for the paused save

        // Released, the paused save renames last, so its kNewText ends up in the file and its
        // temporary is gone.
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadBytes(path_), kNewText);  // its rename came last
        EXPECT_EQ(Temporaries(), 0);
        for (int fd : {ready[0], ready[1], go[0], go[1]})
            ::close(fd);
    }
}
