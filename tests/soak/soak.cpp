// Drives one program through thousands of commands and tells how much its
// resident memory grew after a warm-up; a leak shows as steady growth.
//   maze_soak PROGRAM [COMMANDS]   PROGRAM: mazeloom, delvemaze, rowmaze or mazekit
// A window runs on whatever Qt platform is set (offscreen when none is), in a
// working directory of its own, every size its spin edits step through, with
// builds, solves, redraws, saves and loads of good and broken files; mazekit
// runs each of its commands, on good and broken files too. Exit status 1 when
// the growth exceeds 1 MB (not under AddressSanitizer, whose leak check tells).
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Application.h"
#include "Cli.h"
#include "DelvemazeRoles.h"
#include "Dialogs.h"
#include "HostileFiles.h"
#include "MazeFile.h"
#include "MazeloomRoles.h"
#include "MemoryUse.h"
#include "RowmazeRoles.h"

namespace {

constexpr long kLimitKb = 1024;

// Resident memory in KiB, after handing freed heap pages back to the system
// so that only memory still in use counts.
long ResidentKb() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return testing_support::ResidentMemoryKiB();
}

void WriteText(const std::string& text) {
    std::filesystem::remove_all(core::kMazeFileName);
    std::ofstream(core::kMazeFileName, std::ios::binary) << text;
}

// Runs the commands and lets the window's messages (its paints) through after
// each. Resident memory is sampled every hundredth of the run while the
// window is there; what a command holds for a moment (a large maze, a file
// being read) lifts one sample, a leak lifts them all, so the figures are the
// lowest samples of the tenth after the warm-up and of the last tenth.
class Soak {
  public:
    explicit Soak(int commands)
        : commands_(commands),
          warmUp_(commands / 5),
          every_(std::max(1, commands / 100)),
          tenth_(std::max(1, commands / 10)) {}

    bool Done() const { return done_ >= commands_; }

    void Run(const std::function<void()>& command) {
        if (Done()) return;
        command();
        QApplication::processEvents();
        ++done_;
        if (done_ < warmUp_ || done_ % every_ != 0) return;
        const long kb = ResidentKb();
        if (done_ <= warmUp_ + tenth_) warmKb_ = warmKb_ < 0 ? kb : std::min(warmKb_, kb);
        if (done_ > commands_ - tenth_) endKb_ = endKb_ < 0 ? kb : std::min(endKb_, kb);
    }

    // Prints the figures; false when the memory grew too much.
    bool Report(const char* program) const {
        const long growth = endKb_ - warmKb_;
        std::printf(
            "%-9s %6d commands (%d refused or failed), resident %6ld kB after the warm-up "
            "(%d), %6ld kB at the end: %+ld kB\n",
            program, done_, messages, warmKb_, warmUp_, endKb_, growth);
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer holds freed memory back for a while, so the growth says
        // nothing here; its leak check at the end does.
        return true;
#else
        return growth <= kLimitKb;
#endif
    }

    int messages = 0;  // boxes shown, or mazekit commands that did not succeed

  private:
    int commands_;
    int warmUp_;
    int every_;  // commands between two samples
    int tenth_;
    int done_ = 0;
    long warmKb_ = -1;
    long endKb_ = -1;
};

// Puts the broken file of this turn where the maze file belongs: texts the
// reader refuses, a folder (which a SAVE cannot replace either), nothing, and
// now and then the hostile files of the window tests.
void PutBrokenFile(int turn) {
    static const char* const texts[] = {
        "101  20\r\n1  1\r\n",                // too wide for every program
        "20  51\r\n",                         // too high for rowmaze alone
        "0  5\r\n",                           // no cells
        "12  12\r\n1  1\r\n1  x\r\n",         // not a number
        "",                                   // empty
        "3  3\r\n1  1\r\n0  1\r\n",           // ends early
        "\x01\x02\xff garbage \x1a\r\n9  9",  // bytes no reader expects
    };
    constexpr int kTexts = sizeof texts / sizeof texts[0];
    const int kind = turn % (kTexts + 3);
    if (kind < kTexts) {
        WriteText(texts[kind]);
    } else if (kind == kTexts) {
        std::filesystem::remove_all(core::kMazeFileName);
        std::filesystem::create_directory(core::kMazeFileName);
    } else if (kind == kTexts + 1) {
        std::filesystem::remove_all(core::kMazeFileName);
    } else {
        const auto& hostile = testing_support::HostileFiles();
        testing_support::MakeHostileFile(hostile[(turn / (kTexts + 3)) % hostile.size()],
                                         core::kMazeFileName);
    }
}

using testing_support::Role;

template <class Form>
void Press(Form& form, Role role) {
    testing_support::ButtonFor(form, role)->click();
}

// The last command of a turn: a SAVE that fails while a folder or a pipe is in
// the way; then the broken file goes, so the next turn starts clean.
template <class Form>
void SaveThenClear(Form& form) {
    Press(form, Role::Save);
    std::filesystem::remove_all(core::kMazeFileName);
}

// A turn's build: the size, then the build button.
template <class Form>
void BuildAt(Form& form, int width, int height, Role build = Role::Build) {
    testing_support::SetSize(form, width, height);
    Press(form, build);
}

// The workbench: every width and height from 10 to 100, by Prim and by
// Kruskal, shown growing (unpaced) when small, both solves, Show, SAVE, LOAD.
void SoakMazeloom(Soak& soak) {
    mazeloom::TForm1 form(1u);
    form.SetGrowth(mazeloom::TForm1::Growth::EveryStep);
    form.show();
    for (int turn = 0; !soak.Done(); ++turn) {
        soak.Run([&] {
            BuildAt(form, 10 + turn % 91, 10 + (turn * 37) % 91,
                    turn % 2 == 0 ? Role::Build : Role::Build2);
        });
        for (Role role :
             {Role::Solve, Role::Solve2, Role::Show, Role::Solve, Role::Save, Role::Load})
            soak.Run([&] { Press(form, role); });
        soak.Run([&] {
            PutBrokenFile(turn);
            Press(form, Role::Load);
        });
        soak.Run([&] { SaveThenClear(form); });
    }
}

// The depth-first window: every even size from 8 to 100 and now and then an
// odd one, the SOLVE/SHOW toggle, SAVE, LOAD.
void SoakDelvemaze(Soak& soak) {
    delvemaze::TForm1 form(1u);
    form.show();
    for (int turn = 0; !soak.Done(); ++turn) {
        soak.Run([&] {
            BuildAt(form, 8 + 2 * (turn % 47) + (turn % 13 == 0 ? 1 : 0),
                    8 + 2 * ((turn * 13) % 47));
        });
        for (Role role : {Role::Solve, Role::Solve, Role::Save, Role::Load, Role::Solve})
            soak.Run([&] { Press(form, role); });
        soak.Run([&] {
            PutBrokenFile(turn);
            Press(form, Role::Load);
        });
        soak.Run([&] { SaveThenClear(form); });
    }
}

// The Eller window: every size from 8 to 50, the whole SOLVE cycle, SAVE, LOAD.
void SoakRowmaze(Soak& soak) {
    rowmaze::TForm1 form(1u);
    form.show();
    for (int turn = 0; !soak.Done(); ++turn) {
        soak.Run([&] { BuildAt(form, 8 + turn % 43, 8 + (turn * 17) % 43); });
        for (Role role : {Role::Solve, Role::Solve, Role::Solve, Role::Solve, Role::Save,
                          Role::Load, Role::Solve})
            soak.Run([&] { Press(form, role); });
        soak.Run([&] {
            PutBrokenFile(turn);
            Press(form, Role::Load);
        });
        soak.Run([&] { SaveThenClear(form); });
    }
}

// mazekit: each command on mazes of every algorithm and many sizes, and the
// same commands on broken files and arguments.
void SoakMazekit(Soak& soak) {
    auto run = [&](QStringList arguments) {
        soak.Run([&] {
            std::ostringstream out, err;
            if (mazekit::Run(QStringList{"mazekit"} + arguments, out, err) != 0) ++soak.messages;
        });
    };
    const char* const algorithms[] = {"prim", "kruskal", "depth", "eller"};
    const QString maze = core::kMazeFileName;
    for (int turn = 0; !soak.Done(); ++turn) {
        const QString algorithm = algorithms[turn % 4];
        const int most = algorithm == "eller" ? 50 : 100;
        const QString width = QString::number(10 + 2 * (turn % ((most - 10) / 2 + 1)));
        int rows = 10 + (turn * 7) % (most - 9);
        if (algorithm == "depth") rows -= rows % 2;  // an odd side is refused
        const QString height = QString::number(rows);
        run({"generate", algorithm, width, height, "--seed", QString::number(turn), "-o", maze});
        run({"solve", maze});
        run({"solve", maze, "--method", "wave", "--from", "0,0", "--to", "3,4"});
        run({"convert", maze, "-o", "copy.txt"});
        run({"stats", maze});
        run({"render", maze, "-o", "maze.png", "--solve"});
        run({"render", maze, "-o", "maze.svg", "--cell", "6"});
        if (turn % 25 == 0)
            run({"print", algorithm, "12", "12", "--seed", QString::number(turn), "--count", "2",
                 "-o", "sheet.pdf"});
        PutBrokenFile(turn);
        run({"solve", maze});
        run({"render", maze, "-o", "broken.png"});
        run({"generate", algorithm, "5", "x"});
        std::filesystem::remove_all(core::kMazeFileName);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString program = arguments.value(1);
    const int commands = arguments.size() > 2 ? arguments[2].toInt() : 5000;
    const std::function<void(Soak&)> drivers[] = {SoakMazeloom, SoakDelvemaze, SoakRowmaze,
                                                  SoakMazekit};
    const char* const names[] = {"mazeloom", "delvemaze", "rowmaze", "mazekit"};
    int which = 0;
    while (which < 4 && program != names[which])
        ++which;
    if (which == 4 || commands < 10) {
        std::fprintf(stderr, "usage: maze_soak mazeloom|delvemaze|rowmaze|mazekit [COMMANDS]\n");
        return 2;
    }

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "maze_soak: no working directory\n");
        return 2;
    }
    Soak soak(commands);
    platform::SetMessageHandler(
        [&](platform::MessageKind, const QString&, const QString&) { ++soak.messages; });
    platform::SetEndAction([] {});
    drivers[which](soak);
    const bool kept = soak.Report(names[which]);
    platform::SetMessageHandler({});
    platform::SetEndAction({});
    QDir::setCurrent(QDir::tempPath());  // `dir` goes with everything in it
    return kept ? 0 : 1;
}
