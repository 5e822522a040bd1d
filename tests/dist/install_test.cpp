// The install tree the Debian package is made from: exactly its files, each
// accepted by the desktop's own checkers, and the installed mazekit working.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <map>

namespace {

// Outcome of a child process. status stays -1 when the program could not start, crashed or was
// killed, so any check of status against 0 fails then, and out holds the reason instead of output.
struct Result {
    int status = -1;
    QString out;  // standard output and error together
};

// Runs a program to its end with no time limit and returns everything it printed. The environment
// defaults to the test's own, so a caller passes one only to add a variable, as SetUpTestSuite
// does with DESTDIR.
Result RunCommand(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merged channels let callers compare a single string, so a tool's messages on standard error
    // also land in out; the empty-output checks for desktop-file-validate and groff rely on this.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    // A start failure, a crash or a kill ends here with status -1. Only a normal exit reports its
    // exit code, and a non-zero code counts as a normal exit too.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        result.out = program + " did not run: " + process.errorString();
        return result;
    }
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAll());
    return result;
}

// Every file the package holds, as `cmake --install --prefix /usr` puts it down.
const QStringList kPackageFiles = {
    "usr/bin/delvemaze",
    "usr/bin/mazekit",
    "usr/bin/mazelab",
    "usr/bin/mazeloom",
    "usr/bin/rowmaze",
    "usr/share/applications/delvemaze.desktop",
    "usr/share/applications/mazelab.desktop",
    "usr/share/applications/mazeloom.desktop",
    "usr/share/applications/rowmaze.desktop",
    "usr/share/bash-completion/completions/mazekit",
    "usr/share/bash-completion/completions/mazelab",
    "usr/share/doc/maze-suite/changelog.gz",
    "usr/share/doc/maze-suite/copyright",
    "usr/share/icons/hicolor/scalable/apps/delvemaze.svg",
    "usr/share/icons/hicolor/scalable/apps/mazelab.svg",
    "usr/share/icons/hicolor/scalable/apps/mazeloom.svg",
    "usr/share/icons/hicolor/scalable/apps/rowmaze.svg",
    "usr/share/man/man1/delvemaze.1.gz",
    "usr/share/man/man1/mazekit.1.gz",
    "usr/share/man/man1/mazelab.1.gz",
    "usr/share/man/man1/mazeloom.1.gz",
    "usr/share/man/man1/rowmaze.1.gz",
    "usr/share/metainfo/io.github.mazesuite.mazesuite.metainfo.xml",
};

// The four programs that open a window, each with a menu entry, an icon and a window manual page.
// mazekit is not among them, so those loops skip it.
const char* const kWindowPrograms[] = {"mazeloom", "delvemaze", "rowmaze", "mazelab"};

// The keys of a desktop entry's one group.
std::map<QString, QString> DesktopEntry(const QString& path) {
    QFile file(path);
    std::map<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly)) return keys;
    // A line becomes a key only when '=' follows at least one character and the line does not
    // start with '#', so the group header and blank lines are dropped. A repeated key keeps its
    // last value. For example, "Name[ru]=X" gives the key "Name[ru]" and the value "X". An
    // unreadable file gives an empty map.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#')) keys[line.left(equals)] = line.mid(equals + 1);
    }
    return keys;
}

// Installs the build once for the whole suite, and every test reads that same tree. gtest calls
// SetUpTestSuite before the first test and TearDownTestSuite after the last, so the tree and its
// flag are static.
class InstallTree : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Held on the heap so the directory lives across all tests; deleting it in
        // TearDownTestSuite removes the directory.
        destination_ = new QTemporaryDir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With DESTDIR set, cmake puts the files under the temporary directory and keeps the /usr
        // prefix below it, so Path("usr/bin/mazekit") finds the installed program.
        environment.insert("DESTDIR", destination_->path());
        const Result install =
            RunCommand(MAZE_CMAKE, {"--install", MAZE_BUILD_DIR, "--prefix", "/usr"}, environment);
        installed_ = install.status == 0;
        // The install output is printed once here. Each test then stops in SetUp with a short
        // message instead of repeating it.
        if (!installed_) std::fprintf(stderr, "%s\n", qPrintable(install.out));
    }
    static void TearDownTestSuite() {
        delete destination_;
        destination_ = nullptr;
    }
    // An ASSERT in SetUp keeps the test body from running against a partial or empty tree.
    void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed"; }

    // Paths are relative to the tree's root, for example "usr/bin/mazekit"; Path("") gives the
    // root itself.
    static QString Path(const QString& file) { return destination_->filePath(file); }
    static QByteArray ReadBytes(const QString& file) {
        QFile in(Path(file));
        // A missing or unreadable file gives an empty array, so the callers' content checks fail.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static QString Read(const QString& file) { return QString::fromUtf8(ReadBytes(file)); }
    // Returns an empty string when gzip fails, which the callers' isEmpty assertions catch.
    // Because the channels are merged, gzip's standard error text on a successful run would also
    // be part of the page.
    static QString Unzip(const QString& file) {
        const Result unzipped = RunCommand("gzip", {"-dc", Path(file)});
        return unzipped.status == 0 ? unzipped.out : QString();
    }
    // groff's warnings (all of them, -ww) about an installed manual page, read
    // as man shows it on a terminal: UTF-8 through preconv, for a UTF-8 device.
    static QString GroffWarnings(const QString& page) {
        // A fresh directory on each call, removed on return; the page is decompressed into a plain
        // file so that groff can read it.
        QTemporaryDir dir;
        QFile plain(dir.filePath("page"));
        // Returns a non-empty reason, so the caller's comparison with "" fails and shows why.
        if (!plain.open(QIODevice::WriteOnly)) return "cannot write " + plain.fileName();
        plain.write(Unzip(page).toUtf8());
        plain.close();
        const Result groff =
            RunCommand("groff", {"-k", "-Tutf8", "-man", "-ww", "-z", plain.fileName()});
        // A non-zero exit is prefixed so it can never pass as an empty, warning-free result.
        return groff.status == 0 ? groff.out : "groff failed: " + groff.out;
    }

  private:
    static QTemporaryDir* destination_;
    static bool installed_;
};

QTemporaryDir* InstallTree::destination_ = nullptr;
bool InstallTree::installed_ = false;

}  // namespace

TEST_F(InstallTree, HoldsExactlyThePackagesFilesWithRunnablePrograms) {
    QStringList files;
    // Lists every file, hidden ones included, in every subdirectory. Directories themselves are
    // not listed, so only files take part in the comparison.
    QDirIterator it(Path(""), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(Path("")).relativeFilePath(it.next());
    // kPackageFiles is written in sorted order, so sorting makes the comparison independent of the
    // order the iterator walks in.
    files.sort();
    EXPECT_EQ(files, kPackageFiles);
    // Exactly the files under usr/bin must be executable; any other file with an executable bit
    // fails as well.
    for (const QString& file : kPackageFiles)
        EXPECT_EQ(QFileInfo(Path(file)).isExecutable(), file.startsWith("usr/bin/"))
            << file.toStdString();

    // Runs the installed copy, not the build's, and expects its usage text.
    const Result help = RunCommand(Path("usr/bin/mazekit"), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: mazekit ")) << help.out.toStdString();
}

TEST_F(InstallTree, MenuEntriesValidateAndNameTheirProgramAndIcon) {
    for (const char* program : kWindowPrograms) {
        const QString file = QString("usr/share/applications/%1.desktop").arg(program);
        const Result check = RunCommand("desktop-file-validate", {Path(file)});
        EXPECT_EQ(check.status, 0) << program << ": " << check.out.toStdString();
        EXPECT_EQ(check.out, "") << program;  // no warnings either

        // operator[] inserts an empty string for a missing key, so an absent Exec or Name gives a
        // failed comparison rather than an error.
        std::map<QString, QString> entry = DesktopEntry(Path(file));
        EXPECT_EQ(entry["Exec"], program);
        EXPECT_EQ(entry["Icon"], program);
        EXPECT_EQ(entry["Terminal"], "false");
        EXPECT_EQ(entry["Categories"], "Game;LogicGame;");
        // Both the plain and the Russian Name and Comment must be present and non-empty.
        for (const char* key : {"Name", "Name[ru]", "Comment", "Comment[ru]"})
            EXPECT_FALSE(entry[key].isEmpty()) << program << " " << key;
        EXPECT_TRUE(QFileInfo::exists(Path(QString("usr/bin/") + program)));

        // The icon the menu shows is the picture the window shows.
        QSvgRenderer icon(
            Path(QString("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(program)));
        EXPECT_TRUE(icon.isValid()) << program;
        // An invalid SVG also fails the isValid check just above, which reports the failure
        // separately.
        EXPECT_EQ(icon.viewBox(), QRect(0, 0, 32, 32)) << program;
    }
}

TEST_F(InstallTree, MetainfoValidatesAndListsWhatIsInstalled) {
    const QString file = "usr/share/metainfo/io.github.mazesuite.mazesuite.metainfo.xml";
    // Only the exit status is checked here, unlike desktop-file-validate, so output text alone
    // does not fail the test.
    const Result check =
        RunCommand("appstreamcli", {"validate", "--no-net", "--pedantic", Path(file)});
    EXPECT_EQ(check.status, 0) << check.out.toStdString();

    const QString metainfo = Read(file);
    for (const char* program : kWindowPrograms)
        EXPECT_TRUE(metainfo.contains(
            QString("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(program)));
    // Each <binary> name must exist in usr/bin, and there must be five of them, the count of
    // programs in kPackageFiles. The pattern allows only lowercase letters, so a name with a digit
    // or a hyphen would not be counted.
    const QRegularExpression binary("<binary>([a-z]+)</binary>");
    int binaries = 0;
    // The counter is incremented in the loop header, so it goes up once for each match.
    for (auto match = binary.globalMatch(metainfo); match.hasNext(); ++binaries)
        EXPECT_TRUE(QFileInfo::exists(Path("usr/bin/" + match.next().captured(1))));
    EXPECT_EQ(binaries, 5);
    // MAZE_VERSION, like MAZE_CMAKE and MAZE_BUILD_DIR, is a macro the test is compiled with.
    EXPECT_TRUE(metainfo.contains(QString("<release version=\"%1\"").arg(MAZE_VERSION)))
        << "the newest release is not the project's version " << MAZE_VERSION;
    EXPECT_TRUE(metainfo.contains("<project_license>GPL-3.0-or-later</project_license>"));
}

TEST_F(InstallTree, ManualPageFormatsCleanlyAndCoversEveryCommand) {
    const QString page = Unzip("usr/share/man/man1/mazekit.1.gz");
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains(QString("\"maze-suite %1\"").arg(MAZE_VERSION)));
    EXPECT_EQ(GroffWarnings("usr/share/man/man1/mazekit.1.gz"), "") << "groff warns";

    // Each command of mazekit --help has its own section.
    const QString help = RunCommand(Path("usr/bin/mazekit"), {"--help"}).out;
    // Cuts the --help text at its headings into three parts: commands from "Commands:" to
    // "Algorithms", algorithms up to "Solvers", and solvers to the end. The slices are right only
    // when all three headings appear in that order.
    const qsizetype commandsAt = help.indexOf("Commands:");
    const qsizetype algorithmsAt = help.indexOf("Algorithms");
    const qsizetype solversAt = help.indexOf("Solvers");
    const QString commands = help.mid(commandsAt, algorithmsAt - commandsAt);
    // And every algorithm and every solver it lists has its entry on the page.
    const struct {
        const char* list;
        QString names;
    } tables[] = {{"algorithms", help.mid(algorithmsAt, solversAt - algorithmsAt)},
                  {"solvers", help.mid(solversAt)}};
    // A row is a line with two leading spaces, then a lowercase name that may contain hyphens,
    // then two spaces. For example, "  depth-first  ..." captures "depth-first".
    const QRegularExpression row("^  ([a-z-]+)  ", QRegularExpression::MultilineOption);
    for (const auto& table : tables) {
        int rows = 0;
        for (auto match = row.globalMatch(table.names); match.hasNext(); ++rows) {
            const QString name = match.next().captured(1);
            const QString onPage =
                QString(name).replace("-", "\\\\-");  // a hyphen is \- on the page
            // ^\.BR? accepts ".B " or ".BR " at the start of a line. ( |$) keeps a name from
            // matching a longer entry that begins with it.
            EXPECT_TRUE(page.contains(QRegularExpression("^\\.BR? " + onPage + "( |$)",
                                                         QRegularExpression::MultilineOption)))
                << "no entry for " << name.toStdString();
        }
        // The rows that help shows must equal the lines that --list prints, so both name the same
        // number of entries.
        const QString listed = RunCommand(Path("usr/bin/mazekit"), {"--list", table.list}).out;
        EXPECT_EQ(rows, listed.count('\n')) << table.list;
    }
    // Commands match a single space after a name of letters only. Each one needs a .SS heading
    // that begins with the quoted name, and there must be exactly eight.
    const QRegularExpression command("^  ([a-z]+) ", QRegularExpression::MultilineOption);
    int count = 0;
    for (auto match = command.globalMatch(commands); match.hasNext(); ++count) {
        const QString name = match.next().captured(1);
        EXPECT_TRUE(page.contains(
            QRegularExpression("^\\.SS \"" + name + " ", QRegularExpression::MultilineOption)))
            << "no section for " << name.toStdString();
    }
    EXPECT_EQ(count, 8);
}

TEST_F(InstallTree, WindowManualPagesFormatCleanlyAndTellControlsSharedFileAndEsc) {
    struct Page {
        const char* program;
        QStringList controls;  // the captions of its buttons, each an entry of its own
        bool endsOnEsc;
    };
    // Captions are written as they appear in the page's source, so delvemaze's hyphen is escaped;
    // mazelab's controls are Russian.
    const Page pages[] = {
        {"mazeloom",
         {"=Prim=", "=Kruskal=", "Solve", "Solve2", "Show", "LOAD", "SAVE", "EXIT"},
         true},
        {"delvemaze", {"Depth\\-First", "SOLVE", "SHOW", "LOAD", "SAVE", "EXIT"}, false},
        {"rowmaze", {"=Eller=", "SOLVE", "LOAD", "SAVE", "EXIT"}, true},
        {"mazelab", {"Построить", "Новое зерно", "Пуск"}, false},
    };
    for (const Page& p : pages) {
        const QString program = p.program;
        const QString file = "usr/share/man/man1/" + program + ".1.gz";
        const QString page = Unzip(file);
        ASSERT_FALSE(page.isEmpty()) << p.program;
        // For example, the page must begin with ".TH MAZELOOM 1 ".
        EXPECT_TRUE(page.startsWith(QString(".TH %1 1 ").arg(program.toUpper()))) << p.program;
        EXPECT_TRUE(page.contains(QString("\"maze-suite %1\"").arg(MAZE_VERSION))) << p.program;
        EXPECT_TRUE(page.contains(".SH NAME\n" + program + " \\- ")) << p.program;
        EXPECT_EQ(GroffWarnings(file), "") << p.program << ": groff warns";

        // Each control needs a ".B caption" line of its own. A caption that appears only in
        // running text does not count.
        for (const QString& control : p.controls)
            EXPECT_TRUE(page.contains("\n.B " + control + "\n"))
                << p.program << ": no entry for " << control.toStdString();
        // Compared against the flag, so a page that lists Esc when it should not also fails.
        EXPECT_EQ(page.contains("\n.B Esc\n"), p.endsOnEsc) << p.program;
        // Every window page, mazelab's included, names mazeloom.txt under FILES.
        EXPECT_TRUE(page.contains(".SH FILES\n.TP\n.I mazeloom.txt\n")) << p.program;
        // Each page must refer to all four other programs in the ".BR name (1)" form, and is not
        // checked for a reference to itself.
        for (const QString other : {"mazeloom", "delvemaze", "rowmaze", "mazekit", "mazelab"}) {
            if (other == program) continue;
            EXPECT_TRUE(page.contains(".BR " + other + " (1)"))
                << p.program << " does not point to " << other.toStdString();
        }
    }
}

TEST_F(InstallTree, DocumentationHoldsTheLicenceAndTheChangelogOfThisVersion) {
    const QString copyright = Read("usr/share/doc/maze-suite/copyright");
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_TRUE(copyright.contains("\nFiles: *\nCopyright: ")) << "no paragraph for all files";
    EXPECT_TRUE(copyright.contains("\nLicense: GPL-3+\n"));
    EXPECT_TRUE(copyright.contains("\"/usr/share/common-licenses/GPL-3\""));

    // The newest entry of the changelog, as dpkg reads it, is this version's.
    QTemporaryDir dir;
    // dpkg-parsechangelog -l takes a file path, so the changelog is decompressed into a temporary
    // file first.
    QFile changelog(dir.filePath("changelog"));
    ASSERT_TRUE(changelog.open(QIODevice::WriteOnly));
    changelog.write(Unzip("usr/share/doc/maze-suite/changelog.gz").toUtf8());
    changelog.close();
    // -S prints only that field's value. It is trimmed of its newline, and any warning merged into
    // out would break the equality.
    for (const auto& [field, value] : {std::pair<QString, QString>{"Source", "maze-suite"},
                                       {"Version", MAZE_VERSION},
                                       {"Distribution", "unstable"}}) {
        const Result parsed =
            RunCommand("dpkg-parsechangelog", {"-l", changelog.fileName(), "-S", field});
        EXPECT_EQ(parsed.status, 0) << parsed.out.toStdString();
        EXPECT_EQ(parsed.out.trimmed(), value);
    }
}

TEST_F(InstallTree, CompressedFilesCarryNoNameOrTime) {
    // A gzip header: magic, method, flags, four bytes of time, extra flags.
    for (const QString& file : kPackageFiles) {
        // Only the changelog and the five manual pages end in .gz.
        if (!file.endsWith(".gz")) continue;
        const QByteArray bytes = ReadBytes(file);
        // A fixed header needs at least ten bytes, so the reads of indexes 3 to 8 below stay in
        // range.
        ASSERT_GE(bytes.size(), 10) << file.toStdString();
        EXPECT_EQ(bytes.left(3), QByteArray("\x1f\x8b\x08", 3)) << file.toStdString();
        EXPECT_EQ(bytes[3] & 0x08, 0) << file.toStdString() << " holds a file name";
        EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0')) << file.toStdString() << " holds a time";
        // Byte 8 is the extra-flags byte; the expected value is the one the failure message ties
        // to -9.
        EXPECT_EQ(bytes[8], 2) << file.toStdString() << " is not compressed with -9";
    }
}

TEST_F(InstallTree, BashCompletesCommandsAlgorithmsAndOptionValues) {
    // The algorithms come from the installed mazekit, as the completion asks it.
    const QString algorithms = RunCommand(Path("usr/bin/mazekit"), {"--list", "algorithms"})
                                   .out.trimmed()
                                   .replace('\n', ' ');
    // An ASSERT, because the "mazekit print " case below expects this whole list word for word.
    ASSERT_TRUE(algorithms.startsWith("prim kruskal depth eller ")) << algorithms.toStdString();
    const QString solvers =
        RunCommand(Path("usr/bin/mazekit"), {"--list", "solvers"}).out.trimmed().replace('\n', ' ');
    ASSERT_TRUE(solvers.startsWith("depth-first breadth-first ")) << solvers.toStdString();
    struct Case {
        QString words;  // the command line up to the word being completed
        QString replies;
    };
    // Replies are the COMPREPLY words joined by spaces, so their order matters. An empty reply
    // means no completion is offered, as after a size number.
    const Case cases[] = {
        {"mazekit pr", "print"},
        {"mazekit --list ", "algorithms solvers commands"},
        {"mazekit s", "solve stats survey"},
        {"mazekit print ", algorithms},
        {"mazekit generate growing-tree 30 30 --pick ", "newest random mixed:"},
        {"mazekit generate w", "wilson"},
        {"mazekit stats m.txt --", "--json --help"},
        {"mazekit survey --size 50 50 --seeds 20 k", "kruskal"},
        {"mazekit print kruskal 30 30 --ends ", "corners farthest"},
        {"mazekit print wilson 40 40 --difficulty ", "easy medium hard"},
        {"mazekit generate wilson 40 40 --mask-t", "--mask-text"},
        {"mazekit print --mask-text ANNA k", "kruskal"},
        {"mazekit generate kruskal 30 20 --b", "--braid"},
        {"mazekit print kruskal 30 30 --per", "--per-page"},
        {"mazekit print kruskal 30 30 --paper ", "a4 letter"},
        {"mazekit print kruskal 30 30 --per-page ", "1 2 4"},
        {"mazekit generate --seed 4 k", "kruskal"},
        {"mazekit generate kruskal 30 ", ""},
        {"mazekit solve m.txt --method ", solvers},
        {"mazekit solve m.txt --method b", "breadth-first bidirectional"},
        {"mazekit solve m.txt --method wall-follower --hand ", "left right"},
        {"mazekit render m.txt --",
         "--output --solve --method --hand --seed --draws --longest "
         "--heat --from --cell --help"},
        {"mazekit race t", "tremaux"},
        {"mazekit race tremaux --algorithms prim k", "kruskal"},
        {"mazekit race --algorithms prim --seeds 5 t", "tremaux"},
        {"mazekit race --b", "--braid"},
        {"mazekit race --m", "--mask --mask-text --mask-invert"},
    };
    // $1 is put in front of PATH so that the completion's own calls to mazekit reach the installed
    // one. $2 is the completion script, which gets sourced. The remaining words become COMP_WORDS,
    // and COMP_CWORD is the index of the last word. The argument "bash" fills $0.
    const QString script =
        "PATH=\"$1:$PATH\"; shift; source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - "
        "1)); _mazekit;"
        " echo \"${COMPREPLY[*]}\"";
    for (const Case& c : cases) {
        // Splitting on single spaces turns a trailing space into an empty last word, the word
        // being completed. For example, "mazekit --list " gives three words, and COMP_CWORD is 2.
        QStringList words = c.words.split(' ');
        const Result reply =
            RunCommand("bash", QStringList{"-c", script, "bash", Path("usr/bin"),
                                           Path("usr/share/bash-completion/completions/"
                                                "mazekit")} +
                                   words);
        EXPECT_EQ(reply.out.trimmed(), c.replies) << c.words.toStdString();
    }
}

TEST_F(InstallTree, BashCompletesTheLabsMazeFileAndOptions) {
    QTemporaryDir dir;
    // Empty files plus a folder in a fresh directory, which the script makes its working directory
    // so the completion sees only these.
    for (const char* name : {"maze.txt", "picture.png"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("mazes"));
    const QString script =
        "cd \"$1\"; shift; source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1));"
        " _mazelab; echo \"${COMPREPLY[*]}\"";
    const auto complete = [&](const QStringList& words) {
        return RunCommand("bash",
                          QStringList{"-c", script, "bash", dir.path(),
                                      Path("usr/share/bash-completion/completions/mazelab")} +
                              words)
            .out.trimmed();
    };
    // "m" offers the text file and the folder, but not picture.png; after a file name nothing is
    // offered.
    EXPECT_EQ(complete({"mazelab", "m"}), "maze.txt mazes");
    EXPECT_EQ(complete({"mazelab", "maze.txt", ""}), "");
    EXPECT_EQ(complete({"mazelab", "--"}), "--help --version");
}
