// The lab's window driven as a user would: controls during playback, the figures beside mazekit's,
// overlays that follow an Open and a rebuild, the saved maze beside the registry's, and the shapes
// it builds on beside mazekit's --mask.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "ChildProcess.h"
#include "LabCommandLine.h"
#include "LabFigures.h"
#include "LabWindow.h"
#include "LongestPath.h"
#include "MaskedMazes.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "MazeStats.h"
#include "MazeView.h"
#include "PixelRuns.h"
#include "ScreenFit.h"
#include "Translations.h"
#include "WindowHarness.h"

namespace {

// The tests' settings stay apart from the user's, and each test starts without any. Each process
// keeps them in a folder of its own: CTest runs these tests side by side, and one test's window
// closing must not write over the settings another is about to read back.
struct TestSettings {
    TestSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("maze-suite-tests");
        QCoreApplication::setApplicationName("mazelab");
        EXPECT_TRUE(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        QSettings().clear();
    }
    QTemporaryDir folder;
};

class LabWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Ready());
        Choose("wilson", 12, 9, 5);
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = window.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Action(const char* name) { return Child<QAction>(name); }

    void Choose(const char* algorithm, int width, int height, int seed) {
        Child<QComboBox>("algorithm")->setCurrentText(algorithm);
        Child<QSpinBox>("width")->setValue(width);
        Child<QSpinBox>("height")->setValue(height);
        Child<QSpinBox>("seed")->setValue(seed);
    }

    // Builds and leaves the build paused part-way.
    void BuildPartWay() {
        window.Build();
        ASSERT_TRUE(window.Playing());
        Action("play")->trigger();
        Action("forward")->trigger();
        Action("forward")->trigger();
        ASSERT_FALSE(window.Session().AtEnd());
    }

    // The maze file text of what the registry builds for these choices.
    static std::string RegistryText(const char* algorithm, int width, int height, int seed) {
        core::MersenneSource random(static_cast<std::uint32_t>(seed));
        const registry::BuiltMaze maze =
            registry::FindGenerator(algorithm)->build(width, height, random, {});
        return core::FormatMazeText(maze.grid, maze.width, maze.height);
    }

    // The same on a mask, as the file holds it with its mask section.
    static std::string RegistryTextOn(const core::Mask& mask, const char* algorithm, int seed) {
        core::MersenneSource random(static_cast<std::uint32_t>(seed));
        registry::BuildOptions options;
        options.mask = &mask;
        const registry::BuiltMaze maze =
            registry::FindGenerator(algorithm)->build(0, 0, random, options);
        return core::FormatMazeText(maze.grid, maze.width, maze.height, mask);
    }

    static std::string FileText(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    void WriteFile(const QString& path, const std::string& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    // The maze file mazekit generate writes for these choices with its mask options.
    static std::string MazekitText(const char* algorithm, int width, int height, int seed,
                                   const std::vector<std::string>& maskOptions) {
        std::vector<std::string> arguments = {
            "generate", algorithm,           std::to_string(width), std::to_string(height),
            "--seed",   std::to_string(seed)};
        arguments.insert(arguments.end(), maskOptions.begin(), maskOptions.end());
        const testing_support::ProgramOutcome mazekit =
            testing_support::RunProgramBytes(MAZEKIT_BINARY, arguments);
        EXPECT_EQ(mazekit.code, 0) << mazekit.err;
        return mazekit.out;
    }

    // The maze shown, as a file holds it.
    std::string ShownText() const {
        const mazelab::LabSession& session = window.Session();
        return core::FormatMazeText(session.Finished(), session.Width(), session.Height(),
                                    session.Mask());
    }

    void BuildToEnd() {
        window.Build();
        Action("toEnd")->trigger();
    }

    // 12 x 9 cells of ASCII art: a blob inside, away from the border, so its complement is one
    // piece too; X and # both outside, the last line short.
    static constexpr const char* kArt =
        "XXXXXXXXXXXX\n"
        "X....XXXXXXX\n"
        "X.....XXXXX#\r\n"
        "XX.....XXX##\n"
        "XXX.......##\n"
        "XXXX.......#\n"
        "XXXXX......#\n"
        "############\n"
        "XXXXXX\n";

    // A dark oval on white, clear of the edges.
    static void WritePicture(const QString& path) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(6, 4, 28, 22));
        painter.end();
        ASSERT_TRUE(picture.save(path));
    }

    void WaitForFigures() {
        if (!window.FiguresText().isEmpty()) return;
        QSignalSpy shown(&window, &mazelab::LabWindow::FiguresShown);
        ASSERT_TRUE(shown.wait(5000));
    }

    // The numbers of each line, a decimal comma or point read as a point.
    static std::vector<std::vector<std::string>> Numbers(const QString& text, QChar decimal) {
        const QRegularExpression number(QString("\\d+(\\%1\\d+)?").arg(decimal));
        std::vector<std::vector<std::string>> lines;
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
            lines.emplace_back();
            for (const QRegularExpressionMatch& match : number.globalMatch(line))
                lines.back().push_back(match.captured().replace(decimal, '.').toStdString());
        }
        return lines;
    }

    // The figures shown are mazekit stats' of the file, line for line, in Russian words with
    // decimal commas.
    void ExpectFiguresOf(const char* file) {
        WaitForFigures();
        const testing_support::ProgramOutcome mazekit =
            testing_support::RunProgramBytes(MAZEKIT_BINARY, {"stats", file});
        ASSERT_EQ(mazekit.code, 0) << mazekit.err;
        const QString shown = window.FiguresText();
        EXPECT_FALSE(shown.contains(QRegularExpression("[A-Za-z.]"))) << shown.toStdString();
        EXPECT_EQ(Numbers(shown, ','), Numbers(QString::fromStdString(mazekit.out), '.'));
    }

    TestSettings settings;
    testing_support::WindowHarness harness;
    mazelab::LabWindow window;
};

}  // namespace

TEST_F(LabWindowTest, AChangeMidBuildStopsItAndDropsItsRecord) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"algorithm", [this] { Choose("prim", 12, 9, 5); }},
        {"width", [this] { Choose("wilson", 13, 9, 5); }},
        {"height", [this] { Choose("wilson", 12, 10, 5); }},
        {"seed", [this] { Choose("wilson", 12, 9, 6); }},
        {"new seed", [this] { Action("newSeed")->trigger(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Choose("wilson", 12, 9, 5);
        window.Build();
        ASSERT_TRUE(window.Playing());
        change();
        EXPECT_FALSE(window.Playing());
        EXPECT_FALSE(window.Session().HasMaze());
        for (const char* name : {"play", "forward", "back", "toStart", "toEnd", "save", "print"})
            EXPECT_FALSE(Action(name)->isEnabled()) << name;
        EXPECT_TRUE(Action("build")->isEnabled());
    }
}

TEST_F(LabWindowTest, AChangeToAFinishedMazesChoicesKeepsTheMaze) {
    window.Build();
    Action("toEnd")->trigger();
    Choose("prim", 20, 20, 9);
    EXPECT_TRUE(window.Session().HasMaze());
    EXPECT_EQ(window.Session().Width(), 12);
}

TEST_F(LabWindowTest, OpenMidBuildShowsTheFileFinished) {
    const std::string text = RegistryText("kruskal", 14, 11, 3);
    WriteFile("other.txt", text);
    BuildPartWay();
    ASSERT_TRUE(window.OpenFile("other.txt"));
    EXPECT_FALSE(window.Playing());
    EXPECT_TRUE(window.Session().AtEnd());
    EXPECT_EQ(window.Session().StepCount(), 0u);
    EXPECT_EQ(core::FormatMazeText(window.Session().Current(), 14, 11), text);
    EXPECT_FALSE(Action("play")->isEnabled());
    EXPECT_FALSE(Action("back")->isEnabled());
}

TEST_F(LabWindowTest, AFileThatCannotBeReadIsRefusedInABoxAndTheBuildGoesOn) {
    // A damaged mask section after sound cells: its last row one character short.
    std::string damagedMask = RegistryTextOn(testing_support::WindowSizedMask(), "prim", 2);
    damagedMask.erase(damagedMask.size() - 3, 1);
    // A size the lab does not open is told as any other file error, with the file's name.
    const struct {
        std::string text;
        QString said;
    } cases[] = {
        {"3 3\r\n1 x\r\n", "строка 2: «x» — не целое число"},
        {damagedMask, "в строке маски"},
        {"0 0\r\n", "размер 0 × 0"},
        {"2001 3\r\n", "размер 2001 × 3"},
        // A flag the solvers would pass and the view draw as a wall.
        {"2  2\r\n1  1\r\n1  0\r\n0  1\r\n2  1\r\n", "строка 5: «2» — ни 0 (проход), ни 1 (стена)"},
    };
    for (const auto& [text, said] : cases) {
        SCOPED_TRACE(text.substr(0, 12));
        harness.shown.clear();
        WriteFile("bad.txt", text);
        BuildPartWay();
        const std::size_t position = window.Session().Position();
        EXPECT_FALSE(window.OpenFile("bad.txt"));
        ASSERT_EQ(harness.shown.size(), 1u);
        EXPECT_EQ(harness.shown[0].kind, platform::MessageKind::Error);
        EXPECT_TRUE(harness.shown[0].text.contains("«bad.txt»"))
            << harness.shown[0].text.toStdString();
        EXPECT_TRUE(harness.shown[0].text.contains(said)) << harness.shown[0].text.toStdString();
        EXPECT_TRUE(harness.shown[0].text.contains("Ничего не загружено"));
        EXPECT_EQ(window.Session().Position(), position);
        EXPECT_EQ(window.Session().Width(), 12);
        EXPECT_TRUE(window.Session().Mask().Empty());
    }
}

TEST_F(LabWindowTest, AFileWithAByteOrderMarkOpensOnItsMask) {
    const core::Mask mask = testing_support::WindowSizedMask();
    const std::string text = RegistryTextOn(mask, "kruskal", 4);
    WriteFile("marked.txt", "\xEF\xBB\xBF" + text);
    ASSERT_TRUE(window.OpenFile("marked.txt"));
    EXPECT_TRUE(harness.shown.empty());
    EXPECT_EQ(window.Session().Mask(), mask);
    ASSERT_TRUE(window.SaveFile("resaved.txt"));
    EXPECT_EQ(FileText("resaved.txt"), text);
}

TEST_F(LabWindowTest, BuildPressedTwiceStartsOneFreshPlayback) {
    window.Build();
    Action("forward")->trigger();
    window.Build();
    EXPECT_TRUE(window.Playing());
    EXPECT_TRUE(window.Session().AtStart());
    mazelab::LabSession alone;
    alone.Build({registry::FindGenerator("wilson"), {}, 12, 9, 5});
    EXPECT_EQ(window.Session().StepCount(), alone.StepCount());
}

TEST_F(LabWindowTest, ClosingMidBuildStopsThePlaybackAndKeepsTheChoices) {
    window.show();
    window.Build();
    ASSERT_TRUE(window.Playing());
    window.close();
    EXPECT_FALSE(window.Playing());
    mazelab::LabWindow again;
    EXPECT_EQ(again.findChild<QComboBox*>("algorithm")->currentText(), "wilson");
    EXPECT_EQ(again.findChild<QSpinBox*>("width")->value(), 12);
}

// + and − change the rate in fine steps, at most about ×1.26 a press, all the way from the
// slowest to the fastest and back; a speed saved before loads as the same rate.
TEST_F(LabWindowTest, TheSpeedMovesInFineStepsAndASavedSpeedStillLoads) {
    QSlider* speed = Child<QSlider>("speed");
    speed->setValue(speed->minimum());
    EXPECT_NEAR(window.Rate(), mazelab::LabWindow::kSlowestRate, 1e-9);
    const std::pair<const char*, double> directions[] = {{"faster", 1}, {"slower", -1}};
    for (const auto& [name, sign] : directions) {
        SCOPED_TRACE(name);
        int presses = 0;
        while (Action(name)->isEnabled() && presses < 1000) {
            const double before = window.Rate();
            Action(name)->trigger();
            ++presses;
            const double ratio = std::pow(window.Rate() / before, sign);
            EXPECT_GT(ratio, 1.0);
            EXPECT_LE(ratio, 1.26);
        }
        EXPECT_NEAR(window.Rate(),
                    sign > 0 ? mazelab::LabWindow::kFastestRate : mazelab::LabWindow::kSlowestRate,
                    1e-6);
        EXPECT_GE(presses, 40);
    }
    // The key holds the slider's position, on the same scale as before.
    QSettings().setValue("speed", 70);
    mazelab::LabWindow again;
    EXPECT_EQ(again.findChild<QSlider*>("speed")->value(), 70);
    EXPECT_NEAR(again.Rate(), std::pow(20000.0, 0.7), 1e-6);
}

// Shown, the window and its frame lie whole inside the screen's free area, as large as made
// where that fits (run on several screens and display scales as well).
TEST_F(LabWindowTest, TheWindowAndItsFrameFitTheScreen) {
    const QSize made = window.size();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const QRect available = window.screen()->availableGeometry();
    const QRect frameBox = window.frameGeometry(), client = window.geometry();
    const QMargins frame =
        frameBox == client
            ? platform::kAssumedFrame
            : QMargins(client.left() - frameBox.left(), client.top() - frameBox.top(),
                       frameBox.right() - client.right(), frameBox.bottom() - client.bottom());
    const QRect outer = client.marginsAdded(frame);
    EXPECT_TRUE(available.contains(outer))
        << "frame " << outer.x() << "," << outer.y() << " " << outer.width() << " x "
        << outer.height() << " on " << available.width() << " x " << available.height();
    const QSize room = available.size().shrunkBy(frame);
    EXPECT_EQ(window.size(), made.boundedTo(room));
}

TEST_F(LabWindowTest, StepsAreOfferedOnlyWhereTheyCanAct) {
    window.Build();
    Action("toStart")->trigger();
    EXPECT_FALSE(Action("back")->isEnabled());
    EXPECT_FALSE(Action("toStart")->isEnabled());
    EXPECT_TRUE(Action("forward")->isEnabled());
    Action("forward")->trigger();
    EXPECT_EQ(window.Session().Position(), 1u);
    EXPECT_TRUE(Action("back")->isEnabled());
    Action("toEnd")->trigger();
    for (const char* name : {"play", "forward", "toEnd"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    Action("back")->trigger();
    EXPECT_EQ(window.Session().Position(), window.Session().StepCount() - 1);
}

TEST_F(LabWindowTest, PausedThePositionShownIsTheStepReached) {
    Child<QSlider>("speed")->setValue(mazelab::LabWindow::kSpeedTicks * 3 / 4);
    window.Build();
    QTest::qWait(150);
    Action("play")->trigger();
    ASSERT_FALSE(window.Playing());
    const std::size_t reached = window.Session().Position();
    EXPECT_GT(reached, 0u);
    EXPECT_EQ(Child<QLabel>("position")->text(),
              QString("Шаг %1 из %2").arg(reached).arg(window.Session().StepCount()));
}

TEST_F(LabWindowTest, PlaybackReachesTheEndAtFullRate) {
    Child<QSlider>("speed")->setValue(mazelab::LabWindow::kSpeedTicks);
    Choose("prim", 10, 10, 2);
    window.Build();
    QTRY_VERIFY_WITH_TIMEOUT(window.Session().AtEnd(), 5000);
    EXPECT_FALSE(window.Playing());
}

TEST_F(LabWindowTest, TheSavedMazeIsTheRegistrysAndItsFiguresAreMazekitStats) {
    for (const char* algorithm : {"depth", "recursive-division", "eller"}) {
        SCOPED_TRACE(algorithm);
        Choose(algorithm, 12, 10, 4);
        window.Build();
        Action("toEnd")->trigger();
        ASSERT_TRUE(window.SaveFile("saved.txt"));
        EXPECT_EQ(FileText("saved.txt"), RegistryText(algorithm, 12, 10, 4));
        ExpectFiguresOf("saved.txt");
    }
}

TEST_F(LabWindowTest, ABuildAbove500By500IsShownFinishedWithItsFigures) {
    Choose("kruskal", 600, 501, 3);
    window.Build();
    EXPECT_FALSE(window.Playing());
    EXPECT_EQ(window.Session().StepCount(), 0u);
    ASSERT_TRUE(window.SaveFile("large.txt"));
    EXPECT_EQ(FileText("large.txt"), RegistryText("kruskal", 600, 501, 3));
    WaitForFigures();
    EXPECT_TRUE(window.FiguresText().startsWith("размер: 600 × 501"));
}

TEST_F(LabWindowTest, OverlaysFollowAnOpenAndARebuild) {
    Child<QCheckBox>("longest")->setChecked(true);
    const auto longestOf = [](const core::Maze& grid, int w, int h) {
        const analysis::LongestPath longest = analysis::FindLongestPath(grid, w, h);
        return analysis::ShortestPath(grid, w, h, longest.from, longest.to);
    };
    window.Build();
    EXPECT_TRUE(window.ShownOverlays().longestPath.empty());  // not while it plays
    Action("toEnd")->trigger();
    const mazelab::LabSession& session = window.Session();
    EXPECT_EQ(window.ShownOverlays().longestPath, longestOf(session.Finished(), 12, 9));

    WriteFile("other.txt", RegistryText("kruskal", 14, 11, 3));
    ASSERT_TRUE(window.OpenFile("other.txt"));
    EXPECT_EQ(window.ShownOverlays().longestPath, longestOf(session.Finished(), 14, 11));
    WaitForFigures();
    EXPECT_TRUE(window.FiguresText().contains("размер: 14 × 11"));

    // A heat map from a clicked cell, and again from the corner after a rebuild.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    mazelab::MazeView* view = window.View();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->CentreOf({5, 6}));
    ASSERT_NE(window.ShownOverlays().heat, nullptr);
    EXPECT_EQ(window.ShownOverlays().heat->At({5, 6}), 0);
    Choose("prim", 10, 12, 8);
    window.Build();
    Action("toEnd")->trigger();
    ASSERT_NE(window.ShownOverlays().heat, nullptr);
    EXPECT_EQ(window.ShownOverlays().heat->width, 10);
    EXPECT_EQ(window.ShownOverlays().heat->At({0, 0}), 0);
    EXPECT_EQ(window.ShownOverlays().longestPath, longestOf(session.Finished(), 10, 12));
}

TEST_F(LabWindowTest, ShiftAndCtrlClicksSetTheRoutesEnds) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Build();
    Action("toEnd")->trigger();
    mazelab::MazeView* view = window.View();
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, view->CentreOf({2, 3}));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, view->CentreOf({9, 1}));
    const auto& route = window.ShownOverlays().route;
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), (core::CellPos{2, 3}));
    EXPECT_EQ(route.back(), (core::CellPos{9, 1}));
    // A press dragged further than a few pixels pans and picks nothing.
    const QPoint from = view->CentreOf({4, 4});
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, from + QPoint(30, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(30, 0));
    EXPECT_EQ(window.ShownOverlays().heat, nullptr);
}

TEST_F(LabWindowTest, APlayedSolveEndsOnTheSameCellsMazekitSolvePrints) {
    Choose("kruskal", 14, 10, 6);
    Child<QDoubleSpinBox>("braid")->setValue(0.5);
    window.Build();
    Action("toEnd")->trigger();
    ASSERT_TRUE(window.SaveFile("solved.txt"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    mazelab::MazeView* view = window.View();
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, view->CentreOf({3, 2}));
    const std::vector<std::pair<const char*, const char*>> solvers = {
        {"depth-first", nullptr}, {"breadth-first", nullptr},    {"wall-follower", "right"},
        {"tremaux", nullptr},     {"dead-end-filling", nullptr}, {"random-mouse", nullptr},
        {"a-star", nullptr},      {"bidirectional", nullptr}};
    for (const auto& [name, hand] : solvers) {
        SCOPED_TRACE(name);
        Child<QComboBox>("solver")->setCurrentText(name);
        if (hand) {
            auto* option = Child<QComboBox>("solverOption");
            option->setCurrentIndex(option->findData(hand));
        }
        Action("solve")->trigger();
        const mazelab::LabSession& solve = window.SolveSession();
        ASSERT_TRUE(solve.IsSolve());
        EXPECT_TRUE(window.Playing());
        EXPECT_TRUE(Action("dropSolve")->isEnabled());
        Action("toEnd")->trigger();
        EXPECT_TRUE(solve.AtEnd());
        std::vector<std::string> arguments = {"solve", "solved.txt", "--method",
                                              name,    "--from",     "3,2"};
        if (hand) arguments.insert(arguments.end(), {"--hand", hand});
        // The window's seed field walks the mouse.
        if (std::string(name) == "random-mouse") arguments.insert(arguments.end(), {"--seed", "6"});
        const testing_support::ProgramOutcome mazekit =
            testing_support::RunProgramBytes(MAZEKIT_BINARY, arguments);
        std::string played;
        for (const core::CellPos cell : solve.Solution().path)
            played += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
        EXPECT_EQ(played, mazekit.out);
        EXPECT_FALSE(played.empty());
    }
}

TEST_F(LabWindowTest, ANewGoalOrMazeDropsTheSolversRun) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Build();
    EXPECT_FALSE(Action("solve")->isEnabled());  // not while the build plays
    Action("toEnd")->trigger();
    mazelab::MazeView* view = window.View();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"goal",
         [&] {
             QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, view->CentreOf({4, 4}));
         }},
        {"start",
         [&] {
             QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, view->CentreOf({1, 2}));
         }},
        {"solver", [&] { Child<QComboBox>("solver")->setCurrentText("a-star"); }},
        {"drop", [&] { Action("dropSolve")->trigger(); }},
        {"rebuild", [&] { window.Build(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Action("toEnd")->trigger();
        Action("solve")->trigger();
        ASSERT_TRUE(window.SolveSession().IsSolve());
        EXPECT_EQ(window.SolveSession().Solution().path.front(), window.RouteStart());
        EXPECT_EQ(window.SolveSession().Solution().path.back(), window.RouteGoal());
        Action("forward")->trigger();
        change();
        EXPECT_FALSE(window.SolveSession().HasMaze());
        EXPECT_FALSE(Action("dropSolve")->isEnabled());
    }
    // The controls play the new build.
    EXPECT_TRUE(window.Playing());
    EXPECT_FALSE(window.Session().AtEnd());
}

// Every solve tells how it ended, with the figures mazekit solve --stats prints for the same
// maze and ends: on two open rooms with a wall between them, the searches find no way to the other
// room, the wall follower circles its own, the mouse wanders its own until its limit, and within
// one room the goal is reached.
TEST_F(LabWindowTest, EverySolveTellsHowItEndedWithMazekitsFigures) {
    const core::Maze rooms = testing_support::ParseDrawing({
        "+--+--+--+--+--+",
        "|        |     |",
        "+  +  +  +  +  +",
        "|        |     |",
        "+  +  +  +  +  +",
        "|        |     |",
        "+  +  +  +  +  +",
        "|        |     |",
        "+--+--+--+--+--+",
    });
    WriteFile("rooms.txt", core::FormatMazeText(rooms, 5, 4));
    ASSERT_TRUE(window.OpenFile("rooms.txt"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLabel* report = Child<QLabel>("solveReport");
    struct Case {
        const char* solver;
        const char* hand;
        core::CellPos goal;
        QString outcome;
    };
    const Case cases[] = {
        {"depth-first", nullptr, {4, 3}, "Пути нет"},
        {"dead-end-filling", nullptr, {4, 3}, "Пути нет"},
        {"wall-follower", "right", {4, 3}, "Обход по стене вернулся к первому шагу"},
        {"random-mouse", nullptr, {4, 3}, "Случайная мышь сдалась"},
        {"breadth-first", nullptr, {2, 3}, "Цель достигнута"},
        {"wall-follower", "left", {2, 3}, "Цель достигнута"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.solver) + " to " + std::to_string(c.goal.x));
        window.View()->Fit();
        QTest::mouseClick(window.View(), Qt::LeftButton, Qt::ControlModifier,
                          window.View()->CentreOf(c.goal));
        ASSERT_EQ(window.RouteGoal(), c.goal);
        Child<QComboBox>("solver")->setCurrentText(c.solver);
        if (c.hand) {
            auto* option = Child<QComboBox>("solverOption");
            option->setCurrentIndex(option->findData(c.hand));
        }
        Action("solve")->trigger();
        // Told at the end of the run; a run of no step (dead-end filling without a dead end)
        // is there at once.
        const bool steps = window.SolveSession().StepCount() > 0;
        EXPECT_EQ(report->isHidden(), steps);
        Action("toEnd")->trigger();
        ASSERT_FALSE(report->isHidden());
        const QString said = report->text();
        EXPECT_TRUE(said.startsWith(c.outcome)) << said.toStdString();

        std::vector<std::string> arguments = {
            "solve",  "rooms.txt", "--method",
            c.solver, "--to",      std::to_string(c.goal.x) + "," + std::to_string(c.goal.y),
            "--stats"};
        if (c.hand) arguments.insert(arguments.end(), {"--hand", c.hand});
        if (std::string(c.solver) == "random-mouse")
            arguments.insert(arguments.end(), {"--seed", "5"});
        const testing_support::ProgramOutcome mazekit =
            testing_support::RunProgramBytes(MAZEKIT_BINARY, arguments);
        std::map<std::string, QString> figures;
        std::istringstream lines(mazekit.out);
        for (std::string line; std::getline(lines, line);)
            if (const auto colon = line.find(": "); colon != std::string::npos)
                figures[line.substr(0, colon)] = QString::fromStdString(line.substr(colon + 2));
        // The shares with the decimal sign the window writes.
        for (const char* share : {"visited share", "entered per cell"})
            figures[share].replace('.', mazelab::NumberLocale().decimalPoint());
        const QString length = figures["path length"] == "none" ? "нет" : figures["path length"];
        for (const QString& expected : {"Длина пути: " + length,
                                        "Посещено клеток: " + figures["visited cells"] + " (доля " +
                                            figures["visited share"] + ")",
                                        "Входов в клетки: " + figures["cells entered"] +
                                            " (на клетку " + figures["entered per cell"] + ")"})
            EXPECT_TRUE(said.contains(expected)) << said.toStdString() << "\nmazekit:\n"
                                                 << mazekit.out;
        // Stepping back from the end leaves the outcome to the end again.
        Action("back")->trigger();
        EXPECT_EQ(report->isHidden(), steps);
    }
    // The outcome goes with the run it tells of.
    Action("dropSolve")->trigger();
    EXPECT_TRUE(report->isHidden());
}

// At display scales 1, 1.5 and 2 the view draws at device pixels: every pixel the background
// or a wall, nothing smoothed between them, every wall crossed equally thick (as thick as the
// scale rounds to where walls are lines, one device pixel in the raster below three pixels a cell).
TEST_F(LabWindowTest, TheViewIsCrispAtTheDisplaysScale) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Choose("prim", 30, 20, 4);
    window.Build();
    Action("toEnd")->trigger();
    mazelab::MazeView* view = window.View();
    const double ratio = view->devicePixelRatioF();
    SCOPED_TRACE(ratio);
    for (const auto& [scale, thickness] :
         {std::pair{8.0, std::max(1, static_cast<int>(std::lround(ratio)))}, {2.0, 1}}) {
        SCOPED_TRACE(scale);
        view->SetScale(scale);
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.width(), static_cast<int>(std::lround(view->width() * ratio)));
        const QRgb wall = canvas::RgbValue(mazelab::colours::kWall);
        const std::set<QRgb> palette = {canvas::RgbValue(mazelab::colours::kBackground), wall};
        int off = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                off += !palette.count(shown.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(off, 0) << "pixels of none of the picture's colours";
        const std::set<int> expected{thickness};
        const int cell = static_cast<int>(scale * ratio);
        EXPECT_EQ(testing_support::ShortRuns(shown, wall, true, cell), expected)
            << "across the vertical walls";
        EXPECT_EQ(testing_support::ShortRuns(shown, wall, false, cell), expected)
            << "across the horizontal walls";
    }
}

// Below a pixel a cell the whole of the largest maze fits the view on a 1366 x 768 screen.
TEST_F(LabWindowTest, A2000By2000MazeFitsA1366By768View) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    mazelab::MazeView* view = window.View();
    view->resize(1366, 768);
    Choose("binary-tree", 2000, 2000, 4);
    window.Build();
    view->Fit();
    EXPECT_LT(view->Scale(), 1.0);
    EXPECT_EQ(view->CellAt({1366 / 2, 768 / 2}).x, 1000);
    const QImage shown = view->grab().toImage();
    // The raster shows walls as darker pixels everywhere the maze lies.
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFF,
              canvas::RgbValue(mazelab::colours::kBackground));
}

TEST_F(LabWindowTest, TheRunningCountsShownAreThoseOfTheMazeAtTheStep) {
    Choose("kruskal", 12, 9, 5);
    window.Build();
    Action("toStart")->trigger();
    const auto shown = [this] {
        const mazelab::RunningCounts counts = mazelab::LabSession::CountCells(
            window.Session().Current(), window.Session().Width(), window.Session().Height());
        return QString("Соединено клеток: %1, тупиков: %2").arg(counts.joined).arg(counts.deadEnds);
    };
    for (int k = 0; k < 40; ++k)
        Action("forward")->trigger();
    EXPECT_EQ(Child<QLabel>("counts")->text(), shown());
    EXPECT_NE(window.Session().Counts().joined, 0);
    for (int j = 0; j < 15; ++j)
        Action("back")->trigger();
    EXPECT_EQ(Child<QLabel>("counts")->text(), shown());
}

// A masked file: held with its mask, saved back byte for byte, its figures, overlays and solve
// on the mask's cells, and the view showing nothing far from them at any zoom.
TEST_F(LabWindowTest, AMaskedFileIsShownSolvedAndSavedOnItsMask) {
    const core::Mask mask = testing_support::WindowSizedMask();
    const int w = mask.Width(), h = mask.Height();
    const std::string text = RegistryTextOn(mask, "prim", 3);
    WriteFile("masked.txt", text);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.OpenFile("masked.txt"));
    const mazelab::LabSession& session = window.Session();
    EXPECT_EQ(session.Mask(), mask);
    ASSERT_TRUE(window.SaveFile("resaved.txt"));
    EXPECT_EQ(FileText("resaved.txt"), text);
    ExpectFiguresOf("masked.txt");

    Child<QCheckBox>("longest")->setChecked(true);
    const analysis::LongestPath longest = analysis::FindLongestPath(session.Finished(), w, h, mask);
    EXPECT_EQ(window.ShownOverlays().longestPath,
              analysis::ShortestPath(session.Finished(), w, h, longest.from, longest.to));
    mazelab::MazeView* view = window.View();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->CentreOf({w - 1, 0}));  // outside
    EXPECT_EQ(window.ShownOverlays().heat, nullptr);
    EXPECT_EQ(window.RouteStart(), *mask.FirstInside());
    EXPECT_EQ(window.RouteGoal(), *mask.LastInside());
    Child<QComboBox>("solver")->setCurrentText("breadth-first");
    Action("solve")->trigger();
    Action("toEnd")->trigger();
    std::string played;
    for (const core::CellPos cell : window.SolveSession().Solution().path)
        played += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
    EXPECT_EQ(played, testing_support::RunProgramBytes(
                          MAZEKIT_BINARY, {"solve", "masked.txt", "--method", "breadth-first"})
                          .out);
    Action("dropSolve")->trigger();
    Child<QCheckBox>("longest")->setChecked(false);

    // Walls drawn as lines, then as the raster: the background round every cell whose
    // neighbours all lie outside the mask.
    const auto farOutside = [&](core::CellPos cell) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (mask.Contains(cell.x + dx, cell.y + dy)) return false;
        return true;
    };
    for (const double scale : {8.0, 1.0}) {
        SCOPED_TRACE(scale);
        view->SetScale(scale);
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int walls = 0, outside = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool wall = (shown.pixel(x, y) & 0xFFFFFF) !=
                                  canvas::RgbValue(mazelab::colours::kBackground);
                walls += wall;
                const core::CellPos cell = view->CellAt({x, y});
                if (cell.x >= 0 && cell.y >= 0 && cell.x < w && cell.y < h && farOutside(cell))
                    outside += wall;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(walls, 0);
    }
}

// Build on the shape: offered only to the generators that take a mask, and the maze it builds
// is the registry's on the same mask and seed.
TEST_F(LabWindowTest, ABuildOnTheShapeIsTheRegistrysOnTheSameMask) {
    const core::Mask mask = testing_support::WindowSizedMask();
    WriteFile("masked.txt", RegistryTextOn(mask, "prim", 3));
    QCheckBox* shape = Child<QCheckBox>("shape");
    EXPECT_TRUE(shape->isHidden());
    ASSERT_TRUE(window.OpenFile("masked.txt"));
    EXPECT_FALSE(shape->isHidden());
    Choose("sidewinder", 12, 9, 7);
    EXPECT_FALSE(shape->isEnabled());
    for (const registry::Generator* generator : registry::GeneratorsTakingMask())
        EXPECT_TRUE(shape->toolTip().contains(generator->name)) << generator->name;
    for (const char* algorithm : {"wilson", "growing-tree"}) {
        SCOPED_TRACE(algorithm);
        Choose(algorithm, 12, 9, 7);
        ASSERT_TRUE(shape->isEnabled());
        shape->setChecked(true);
        window.Build();
        Action("toEnd")->trigger();
        EXPECT_EQ(window.Session().Mask(), mask);
        ASSERT_TRUE(window.SaveFile("shaped.txt"));
        EXPECT_EQ(FileText("shaped.txt"), RegistryTextOn(mask, algorithm, 7));
    }
}

// A shape from each source, laid on the size fields: the maze built on it is mazekit's with
// --mask or --mask-text for the same size and seed, and inverted it is mazekit's --mask-invert,
// on the complement.
TEST_F(LabWindowTest, AShapeFromEachSourceBuildsAsMazekitsMask) {
    WriteFile("shape.txt", kArt);
    WritePicture("shape.png");
    struct Source {
        const char* name;
        int width, height;
        std::function<bool()> choose;
        std::vector<std::string> maskOptions;
    };
    const std::vector<Source> sources = {
        {"«shape.txt»",
         12,
         9,
         [&] { return window.OpenShapeFile("shape.txt"); },
         {"--mask", "shape.txt"}},
        {"«shape.png»",
         16,
         12,
         [&] { return window.OpenShapeFile("shape.png"); },
         {"--mask", "shape.png"}},
        {"«U»", 20, 20, [&] { return window.ShapeFromText("U"); }, {"--mask-text", "U"}},
    };
    EXPECT_FALSE(Action("invertShape")->isEnabled());
    EXPECT_FALSE(Action("dropShape")->isEnabled());
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        Choose("wilson", source.width, source.height, 7);
        ASSERT_TRUE(source.choose());
        EXPECT_TRUE(Child<QCheckBox>("shape")->isChecked());
        EXPECT_TRUE(Action("invertShape")->isEnabled());
        EXPECT_TRUE(Child<QLabel>("shapeName")
                        ->text()
                        .startsWith(QString("Форма %1: %2 × %3")
                                        .arg(source.name)
                                        .arg(source.width)
                                        .arg(source.height)));
        BuildToEnd();
        EXPECT_EQ(ShownText(),
                  MazekitText("wilson", source.width, source.height, 7, source.maskOptions));
        const core::Mask shape = window.Session().Mask();

        Action("invertShape")->trigger();
        BuildToEnd();
        std::vector<std::string> inverted = source.maskOptions;
        inverted.push_back("--mask-invert");
        EXPECT_EQ(ShownText(), MazekitText("wilson", source.width, source.height, 7, inverted));
        const core::Mask& complement = window.Session().Mask();
        ASSERT_EQ(complement.Width(), source.width);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x)
                EXPECT_NE(complement.Inside(x, y), shape.Inside(x, y)) << x << ", " << y;
    }
    // Loops are opened on the shape's cells only, as mazekit's --braid with a mask.
    Child<QDoubleSpinBox>("braid")->setValue(0.4);
    BuildToEnd();
    EXPECT_EQ(ShownText(), MazekitText("wilson", 20, 20, 7,
                                       {"--mask-text", "U", "--mask-invert", "--braid", "0.4"}));
    Child<QDoubleSpinBox>("braid")->setValue(0);
    // A generator that takes no mask builds the rectangle; so does any once the shape is dropped.
    Choose("sidewinder", 12, 9, 7);
    BuildToEnd();
    EXPECT_EQ(ShownText(), RegistryText("sidewinder", 12, 9, 7));
    Choose("wilson", 12, 9, 7);
    Action("dropShape")->trigger();
    EXPECT_TRUE(Child<QCheckBox>("shape")->isHidden());
    EXPECT_FALSE(Action("invertShape")->isEnabled());
    BuildToEnd();
    EXPECT_EQ(ShownText(), RegistryText("wilson", 12, 9, 7));
}

// A shape that cannot be had is told in a box, and the shape and the maze held stay as they were.
TEST_F(LabWindowTest, AShapeThatCannotBeHadIsToldAndLosesNothing) {
    WriteFile("broken.png", "\x89PNG\r\n\x1a\n not a picture after all");
    std::string foreign = kArt;
    foreign[2 * 13 + 4] = 'o';  // line 3, column 5
    WriteFile("foreign.txt", foreign);
    Choose("wilson", 14, 10, 3);
    ASSERT_TRUE(window.ShapeFromText("HI"));
    BuildToEnd();
    const std::string maze = ShownText();
    const core::Mask shape = window.Shape()->Laid().mask;
    const QString named = Child<QLabel>("shapeName")->text();
    // The decoder's reason, as mazekit gives it.
    const std::string refusal =
        testing_support::RunProgramBytes(MAZEKIT_BINARY,
                                         {"generate", "wilson", "14", "10", "--mask", "broken.png"})
            .err;
    const std::size_t colon = refusal.find("can be read: ");
    ASSERT_NE(colon, std::string::npos) << refusal;
    const QString reason = QString::fromStdString(refusal.substr(colon + 13)).trimmed();
    ASSERT_FALSE(reason.isEmpty());

    struct Attempt {
        const char* what;
        std::function<void()> attempt;
        platform::MessageKind kind;
        QStringList said;
    };
    const auto message = platform::MessageKind::Message;
    const std::vector<Attempt> attempts = {
        {"broken picture",
         [&] { window.OpenShapeFile("broken.png"); },
         message,
         {"«broken.png»", "не рисунок", reason}},
        {"foreign character",
         [&] { window.OpenShapeFile("foreign.txt"); },
         message,
         {"«foreign.txt», строка 3, столбец 5", "«o» (U+006F)"}},
        {"missing file",
         [&] { window.OpenShapeFile("missing.png"); },
         platform::MessageKind::Error,
         {"«missing.png»", "такого файла нет"}},
        {"text too long",
         [&] { window.ShapeFromText("HELLO WORLD"); },
         message,
         {"«HELLO WORLD»", "14 × 10", "65 × 8"}},
        {"complement in pieces",
         [&] { Action("invertShape")->trigger(); },
         message,
         {"«HI»", "их 4"}},
        {"blank text", [&] { window.ShapeFromText("   "); }, message, {"кроме пробела"}},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        harness.shown.clear();
        attempt.attempt();
        ASSERT_EQ(harness.shown.size(), 1u);
        EXPECT_EQ(harness.shown[0].kind, attempt.kind);
        for (const QString& said : attempt.said)
            EXPECT_TRUE(harness.shown[0].text.contains(said))
                << harness.shown[0].text.toStdString();
        EXPECT_EQ(window.Shape()->Laid().mask, shape);
        EXPECT_FALSE(window.Shape()->Inverted());
        EXPECT_EQ(Child<QLabel>("shapeName")->text(), named);
        EXPECT_EQ(ShownText(), maze);
    }
}

// Depth at an odd side would cut its far corner off, leaving no way through: Build refuses it in
// a box and keeps the maze shown. On a shape every cell is carved, at any size.
TEST_F(LabWindowTest, DepthAtAnOddSideIsRefusedAndTheMazeShownStays) {
    Choose("depth", 20, 14, 3);
    BuildToEnd();
    const std::string maze = ShownText();
    for (auto [width, height] : {std::pair{21, 14}, {20, 15}, {9, 99}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Choose("depth", width, height, 3);
        harness.shown.clear();
        window.Build();
        ASSERT_EQ(harness.shown.size(), 1u);
        EXPECT_EQ(harness.shown[0].kind, platform::MessageKind::Message);
        const QString even =
            QStringLiteral("%1 × %2").arg(width - width % 2).arg(height - height % 2);
        for (const QString& said :
             {QStringLiteral("depth"), QStringLiteral("при %1 × %2").arg(width).arg(height), even})
            EXPECT_TRUE(harness.shown[0].text.contains(said))
                << harness.shown[0].text.toStdString();
        EXPECT_FALSE(window.Playing());
        EXPECT_EQ(ShownText(), maze);
    }
    harness.shown.clear();
    Choose("depth", 22, 14, 3);
    BuildToEnd();
    EXPECT_EQ(ShownText(), RegistryText("depth", 22, 14, 3));
    ASSERT_TRUE(window.ShapeFromText("HI"));
    Choose("depth", 21, 15, 3);
    BuildToEnd();
    EXPECT_EQ(ShownText(), MazekitText("depth", 21, 15, 3, {"--mask-text", "HI"}));
    EXPECT_TRUE(harness.shown.empty());
}

// A shape that does not lie on the size fields, but does on its own size, offers that size in a
// question: declined, it is refused as before; taken, the size fields follow it and the build is
// mazekit's on that size. A size the generator does not build is not offered.
TEST_F(LabWindowTest, AShapeMayTakeItsOwnSizeInsteadOfBeingRefused) {
    WriteFile("art.txt", kArt);  // 12 x 9
    WriteFile("tiny.txt", "..\n..\n");
    {
        // 40 x 30 pixels: a line one pixel thick, too thin to darken a cell of a smaller maze.
        QImage line(40, 30, QImage::Format_RGB32);
        line.fill(Qt::white);
        for (int x = 5; x < 35; ++x)
            line.setPixel(x, 15, qRgb(0, 0, 0));
        ASSERT_TRUE(line.save("line.png"));
    }
    struct Case {
        const char* what;
        const char* file;
        const char* algorithm;
        bool yes;
        QSize asked;      // the size offered; empty when none is
        QString refusal;  // the refusal told after, or empty when the shape is taken
    };
    const Case cases[] = {
        {"declined", "art.txt", "growing-tree", false, {12, 9}, "строк: 9"},
        {"beyond the generator's sizes", "tiny.txt", "eller", true, {}, "строк: 2"},
        {"ascii art", "art.txt", "growing-tree", true, {12, 9}, {}},
        {"picture", "line.png", "wilson", true, {40, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Action("dropShape")->trigger();
        Choose(c.algorithm, 14, 10, 4);
        harness.shown.clear();
        harness.asked.clear();
        harness.answerYes = c.yes;
        EXPECT_EQ(window.OpenShapeFile(c.file), c.refusal.isEmpty());
        if (c.asked.isEmpty()) {
            EXPECT_TRUE(harness.asked.empty());
        } else {
            ASSERT_EQ(harness.asked.size(), 1u);
            EXPECT_TRUE(harness.asked[0].text.contains(
                QString("%1 × %2 клеток?").arg(c.asked.width()).arg(c.asked.height())))
                << harness.asked[0].text.toStdString();
        }
        const QSize fields(Child<QSpinBox>("width")->value(), Child<QSpinBox>("height")->value());
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(harness.shown.size(), 1u);
            EXPECT_TRUE(harness.shown[0].text.contains(c.refusal))
                << harness.shown[0].text.toStdString();
            EXPECT_EQ(window.Shape(), nullptr);
            EXPECT_EQ(fields, QSize(14, 10));
            continue;
        }
        EXPECT_TRUE(harness.shown.empty());
        EXPECT_EQ(fields, c.asked);
        BuildToEnd();
        EXPECT_EQ(ShownText(), MazekitText(c.algorithm, c.asked.width(), c.asked.height(), 4,
                                           {"--mask", c.file}));
    }

    // A size that no longer fits is offered at Build too.
    Action("dropShape")->trigger();
    Choose("growing-tree", 12, 9, 4);
    ASSERT_TRUE(window.OpenShapeFile("art.txt"));
    Choose("growing-tree", 13, 9, 4);
    harness.asked.clear();
    harness.shown.clear();
    harness.answerYes = true;
    BuildToEnd();
    EXPECT_EQ(harness.asked.size(), 1u);
    EXPECT_TRUE(harness.shown.empty());
    EXPECT_EQ(Child<QSpinBox>("width")->value(), 12);
    EXPECT_EQ(ShownText(), MazekitText("growing-tree", 12, 9, 4, {"--mask", "art.txt"}));
}

// The size fields lay the shape again; one they do not fit is told when Build is pressed, and
// builds nothing.
TEST_F(LabWindowTest, AShapeFollowsTheSizeFields) {
    WritePicture("shape.png");
    Choose("growing-tree", 16, 12, 5);
    ASSERT_TRUE(window.OpenShapeFile("shape.png"));
    Choose("growing-tree", 21, 15, 5);
    BuildToEnd();
    EXPECT_EQ(ShownText(), MazekitText("growing-tree", 21, 15, 5, {"--mask", "shape.png"}));

    const std::string maze = ShownText();
    WriteFile("shape.txt", kArt);
    Choose("growing-tree", 12, 9, 5);
    ASSERT_TRUE(window.OpenShapeFile("shape.txt"));
    Choose("growing-tree", 13, 9, 5);
    EXPECT_TRUE(Child<QLabel>("shapeName")->text().contains("13"));
    harness.shown.clear();
    window.Build();
    ASSERT_EQ(harness.shown.size(), 1u);
    EXPECT_EQ(harness.shown[0].text, Child<QLabel>("shapeName")->text());
    EXPECT_EQ(ShownText(), maze);
    Choose("growing-tree", 12, 9, 5);
    BuildToEnd();
    EXPECT_EQ(ShownText(), MazekitText("growing-tree", 12, 9, 5, {"--mask", "shape.txt"}));
}

namespace {

// One stroke element of an SVG document: its colour and its lines, each as it was written
// (moves start a new part of the stroke).
struct SvgStroke {
    QString colour;
    int moves = 0;
    std::vector<QLineF> lines;
};

// The <path> elements of an SVG document, their relative and absolute moves and lines read back
// to absolute coordinates.
std::vector<SvgStroke> SvgStrokes(const QString& svg) {
    static const QRegularExpression path(
        R"re(<path fill="none" stroke="(#[0-9a-f]{6})" d="([^"]*)")re");
    static const QRegularExpression command(R"re(([MmhvlL])([-\d.e]+)(?: ([-\d.e]+))?)re");
    std::vector<SvgStroke> strokes;
    for (auto element = path.globalMatch(svg); element.hasNext();) {
        const auto found = element.next();
        SvgStroke stroke{found.captured(1), 0, {}};
        QPointF at;
        for (auto step = command.globalMatch(found.captured(2)); step.hasNext();) {
            const auto part = step.next();
            const QChar kind = part.captured(1)[0];
            const double a = part.captured(2).toDouble(), b = part.captured(3).toDouble();
            const QPointF from = at;
            if (kind == 'M') at = {a, b};
            if (kind == 'm') at += QPointF(a, b);
            if (kind == 'h') at += QPointF(a, 0);
            if (kind == 'v') at += QPointF(0, a);
            if (kind == 'l') at += QPointF(a, b);
            if (kind == 'L') at = {a, b};
            if (kind == 'M' || kind == 'm')
                ++stroke.moves;
            else
                stroke.lines.emplace_back(from, at);
        }
        strokes.push_back(stroke);
    }
    return strokes;
}

bool Whole(double v) {
    return v == std::floor(v);
}

bool Half(double v) {
    return v - std::floor(v) == 0.5;
}

}  // namespace

// The saved SVG is sized in pixels, its walls run along pixel centres between whole pixels (crisp
// at 1:1, never smoothed grey), and the longest path and a solver's path are each one joined
// stroke per line of their width, turning on pixel centres.
TEST_F(LabWindowTest, TheSavedSvgIsCrispAndItsPathsAreOneStroke) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Choose("prim", 12, 9, 5);
    BuildToEnd();
    Child<QCheckBox>("longest")->setChecked(true);
    const auto save = [&](const char* name) {
        harness.saveAnswer = [name](const platform::SaveFileQuestion&) {
            return platform::SaveFileAnswer{QDir::current().filePath(name), 1};
        };
        Action("exportPicture")->trigger();
        return QString::fromStdString(FileText(QDir::current().filePath(name)));
    };
    for (const auto& [scale, solved, strokes] :
         {std::tuple{9.0, false, 2}, {4.0, false, 1}, {12.0, true, 2}}) {
        SCOPED_TRACE(scale);
        window.View()->SetScale(scale);
        if (solved) {
            window.Solve();
            Action("toEnd")->trigger();
        }
        const QString svg = save(solved ? "solved.svg" : "picture.svg");
        static const QRegularExpression size(
            R"re(<svg width="(\d+)" height="(\d+)" viewBox="0 0 (\d+) (\d+)")re");
        const auto sized = size.match(svg);
        ASSERT_TRUE(sized.hasMatch()) << svg.left(300).toStdString();
        EXPECT_EQ(sized.captured(1), sized.captured(3));
        EXPECT_EQ(sized.captured(2), sized.captured(4));

        const QString wall =
            QString("#%1").arg(canvas::RgbValue(mazelab::colours::kWall), 6, 16, QChar('0'));
        const QString path = QString("#%1").arg(
            canvas::RgbValue(solved ? mazelab::colours::kFound : mazelab::colours::kLongestPath), 6,
            16, QChar('0'));
        int walls = 0, paths = 0;
        for (const SvgStroke& stroke : SvgStrokes(svg)) {
            if (stroke.colour == wall) {
                ++walls;
                for (const QLineF& line : stroke.lines) {
                    const bool across = line.y1() == line.y2();
                    ASSERT_TRUE(across || line.x1() == line.x2()) << "a slanted wall";
                    EXPECT_TRUE(across ? Half(line.y1()) && Whole(line.x1()) && Whole(line.x2())
                                       : Half(line.x1()) && Whole(line.y1()) && Whole(line.y2()))
                        << line.x1() << "," << line.y1() << " " << line.x2() << "," << line.y2();
                }
            }
            if (stroke.colour == path) {
                ++paths;
                EXPECT_EQ(stroke.moves, strokes) << "one stroke per line of the path's width";
                ASSERT_GE(stroke.lines.size(), 2u);
                // Every turn on a pixel centre, the stroke's two ends where a line alone ends.
                for (std::size_t i = 0; i + 1 < stroke.lines.size(); ++i) {
                    const QLineF &in = stroke.lines[i], &out = stroke.lines[i + 1];
                    if (in.p2() == out.p1() && in.angle() != out.angle()) {
                        EXPECT_TRUE(Half(in.x2()) && Half(in.y2())) << in.x2() << "," << in.y2();
                    }
                }
            }
        }
        EXPECT_EQ(walls, 1) << "the walls in one element";
        EXPECT_EQ(paths, 1) << "the path in one element";
    }
}

// Keys, focus and the wheel: the playback keys reach the playback from every control but a field
// being typed in, Esc leaves a field for the view, a focused slider takes its arrows, and a wheel
// turned over a control that has no focus leaves it as it was.
class LabWindowFocusTest : public LabWindowTest {
  protected:
    void SetUp() override {
        LabWindowTest::SetUp();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(LabWindowFocusTest, BuildAndSolveHandTheKeysToTheView) {
    Child<QSpinBox>("seed")->setFocus();
    Action("build")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window.View());
    Action("toEnd")->trigger();
    Child<QComboBox>("solver")->setFocus();
    Action("solve")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window.View());
}

TEST_F(LabWindowFocusTest, ThePlaybackKeysPlayFromEveryControlNotBeingTypedIn) {
    for (const char* name : {"seed", "width", "braid", "option", "algorithm", "solver", "speed",
                             "figures", "buildButton"}) {
        SCOPED_TRACE(name);
        Choose("growing-tree", 12, 9, 5);
        window.Build();
        Action("play")->trigger();
        Action("forward")->trigger();
        auto* control = Child<QWidget>(name);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
        const mazelab::LabSession& session = window.Session();
        if (std::string(name) != "speed") {
            Press(Qt::Key_Right);
            EXPECT_EQ(session.Position(), 2u);
            Press(Qt::Key_Left);
            EXPECT_EQ(session.Position(), 1u);
        }
        Press(Qt::Key_Space);
        EXPECT_TRUE(window.Playing());
        Press(Qt::Key_Space);
        EXPECT_FALSE(window.Playing());
        Press(Qt::Key_End);
        EXPECT_TRUE(session.AtEnd());
        Press(Qt::Key_Home);
        EXPECT_TRUE(session.AtStart());
        // Nothing was typed into the fields.
        EXPECT_EQ(Child<QSpinBox>("seed")->value(), 5);
        EXPECT_EQ(Child<QSpinBox>("width")->value(), 12);
        EXPECT_EQ(Child<QComboBox>("algorithm")->currentText(), "growing-tree");
    }
}

TEST_F(LabWindowFocusTest, AFieldBeingTypedInKeepsItsKeysUntilEsc) {
    window.Build();
    Action("play")->trigger();
    auto* seed = Child<QSpinBox>("seed");
    seed->setFocus();
    seed->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "42");
    EXPECT_EQ(seed->value(), 42);
    Press(Qt::Key_Left);
    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    EXPECT_FALSE(window.Playing());
    EXPECT_TRUE(window.Session().AtStart());
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), window.View());
    EXPECT_EQ(seed->value(), 42);
    Child<QComboBox>("solver")->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), window.View());
    window.Build();
    Action("play")->trigger();
    Press(Qt::Key_Right);
    EXPECT_EQ(window.Session().Position(), 1u);
}

TEST_F(LabWindowFocusTest, AFocusedSliderTakesTheArrows) {
    window.Build();
    Action("play")->trigger();
    auto* speed = Child<QSlider>("speed");
    speed->setFocus();
    const int before = speed->value();
    Press(Qt::Key_Right);
    EXPECT_EQ(speed->value(), before + speed->singleStep());
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(speed->value(), before - speed->singleStep());
    EXPECT_TRUE(window.Session().AtStart());
}

TEST_F(LabWindowFocusTest, TheWheelChangesOnlyTheControlWithTheFocus) {
    const auto turn = [](QWidget* control) {
        const QPointF at(control->width() / 2.0, control->height() / 2.0);
        QWheelEvent wheel(at, control->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    };
    auto* solver = Child<QComboBox>("solver");
    auto* braid = Child<QDoubleSpinBox>("braid");
    auto* speed = Child<QSlider>("speed");
    const int solverBefore = solver->currentIndex();
    const int speedBefore = speed->value();
    window.View()->setFocus();
    for (QWidget* control : std::initializer_list<QWidget*>{solver, braid, speed})
        turn(control);
    EXPECT_EQ(solver->currentIndex(), solverBefore);
    EXPECT_EQ(braid->value(), 0.0);
    EXPECT_EQ(speed->value(), speedBefore);
    solver->setFocus();
    turn(solver);
    EXPECT_NE(solver->currentIndex(), solverBefore);
}

TEST_F(LabWindowTest, AFreshWindowGreysEveryCommandThatNeedsAMaze) {
    for (const char* name :
         {"save", "saveAs", "exportPicture", "print", "copy", "solve", "dropSolve", "play",
          "forward", "back", "toStart", "toEnd", "zoomIn", "zoomOut", "fit"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(Action("build")->isEnabled());
    EXPECT_TRUE(Child<QLabel>("mazeName")->text().isEmpty());
}

// The title names the file, the status bar what the maze is, and a save says where it went.
TEST_F(LabWindowTest, TheTitleAndStatusBarTellTheMazeShown) {
    const core::Mask mask = testing_support::WindowSizedMask();
    WriteFile("masked.txt", RegistryTextOn(mask, "prim", 3));
    Choose("wilson", 30, 30, 5);
    ASSERT_TRUE(window.OpenFile("masked.txt"));
    EXPECT_EQ(Child<QSpinBox>("width")->value(), mask.Width());
    EXPECT_EQ(Child<QSpinBox>("height")->value(), mask.Height());
    EXPECT_EQ(window.windowTitle(), "masked.txt — Лаборатория лабиринтов");
    EXPECT_EQ(Child<QLabel>("mazeName")->text(), "masked.txt, 12 × 10");

    Choose("wilson", 12, 9, 5);
    window.Build();
    EXPECT_EQ(window.windowTitle(), "Лаборатория лабиринтов");
    EXPECT_EQ(Child<QLabel>("mazeName")->text(), "wilson, 12 × 9, зерно 5");
    Action("toEnd")->trigger();
    ASSERT_TRUE(window.SaveFile("saved.txt"));
    EXPECT_EQ(window.windowTitle(), "saved.txt — Лаборатория лабиринтов");
    EXPECT_EQ(Child<QLabel>("mazeName")->text(), "wilson, 12 × 9, зерно 5");
    EXPECT_EQ(window.statusBar()->currentMessage(), "Сохранено в «saved.txt»");
}

// At the fitting zoom the view fits the maze again as the window is resized; once zoomed it
// keeps its zoom. The panel keeps its width whether the record plays or not.
TEST_F(LabWindowTest, TheViewRefitsAndThePanelKeepsItsWidth) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Choose("prim", 30, 20, 4);
    window.Build();
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const auto panelWidth = [scroll] {
        QApplication::processEvents();  // the layouts catch up with the new texts
        return std::pair{scroll->width(), scroll->widget()->minimumSizeHint().width()};
    };
    ASSERT_TRUE(window.Playing());
    const auto playing = panelWidth();
    EXPECT_LE(playing.second, scroll->widget()->width());
    Action("play")->trigger();
    EXPECT_EQ(panelWidth(), playing);
    Action("play")->trigger();
    EXPECT_EQ(panelWidth(), playing);

    mazelab::MazeView* view = window.View();
    const auto fitting = [view] {
        return std::floor(std::min((view->width() - 16.0) / 30, (view->height() - 16.0) / 20));
    };
    EXPECT_EQ(view->Scale(), fitting());
    for (const QSize size : {QSize(1600, 1000), QSize(900, 600)}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(view->Scale(), fitting()) << size.width();
    }
    Action("zoomIn")->trigger();
    const double zoomed = view->Scale();
    window.resize(1500, 950);
    QApplication::processEvents();
    EXPECT_EQ(view->Scale(), zoomed);
}

// The words of the lab in each language it speaks: plural forms that agree with their number,
// and the figures in English word for word what mazekit stats prints.
TEST_F(LabWindowTest, TheSpeedAndTheFiguresAreWordedInTheLanguageShown) {
    struct Installed {
        explicit Installed(const char* locale) { platform::InstallTranslations(QLocale(locale)); }
        ~Installed() { platform::RemoveTranslations(); }
    };
    const std::vector<std::pair<int, const char*>> russian = {{0, "1 шаг в секунду"},
                                                              {10, "3 шага в секунду"},
                                                              {50, "141 шаг в секунду"},
                                                              {100, "20000 шагов в секунду"}};
    const std::vector<std::pair<int, const char*>> english = {{0, "1 step a second"},
                                                              {10, "3 steps a second"},
                                                              {50, "141 steps a second"},
                                                              {100, "20000 steps a second"}};
    for (const auto& [locale, said] : {std::pair{"ru_RU", russian}, std::pair{"en_US", english}}) {
        SCOPED_TRACE(locale);
        const Installed language(locale);
        for (const auto& [position, text] : said) {
            Child<QSlider>("speed")->setValue(position + 1);
            Child<QSlider>("speed")->setValue(position);
            EXPECT_EQ(Child<QLabel>("speedLabel")->text(), QString(text));
        }
    }
    // The loops field writes its share as the figures do.
    mazelab::LabWindow inRussian;
    EXPECT_EQ(inRussian.findChild<QDoubleSpinBox*>("braid")->text(), "0,00");
    const Installed language("en_US");
    mazelab::LabWindow inEnglish;
    EXPECT_EQ(inEnglish.findChild<QDoubleSpinBox*>("braid")->text(), "0.00");
    Choose("kruskal", 11, 9, 4);
    BuildToEnd();
    ASSERT_TRUE(window.SaveFile("english.txt"));
    WaitForFigures();
    const testing_support::ProgramOutcome mazekit =
        testing_support::RunProgramBytes(MAZEKIT_BINARY, {"stats", "english.txt"});
    EXPECT_EQ(window.FiguresText().toStdString(), mazekit.out);
}

// The playback of a random walk starts from the cells already in the maze: Aldous-Broder's walk
// stands on its first cell and Wilson's first cell is marked, both at step 0.
TEST_F(LabWindowTest, ARandomWalkShowsItsFirstCellAtStepZero) {
    for (const char* algorithm : {"aldous-broder", "wilson"}) {
        SCOPED_TRACE(algorithm);
        Choose(algorithm, 12, 9, 5);
        window.Build();
        Action("toStart")->trigger();
        const mazelab::LabSession& session = window.Session();
        int marked = 0;
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 9; ++y)
                marked += session.Mark(x, y) != mazelab::CellMark::None;
        const bool walker = std::string(algorithm) == "aldous-broder";
        EXPECT_EQ(session.CurrentCell().x >= 0, walker);
        EXPECT_EQ(marked, walker ? 0 : 1);
        // The record still ends on the registry's maze.
        Action("toEnd")->trigger();
        EXPECT_EQ(ShownText(), RegistryText(algorithm, 12, 9, 5));
    }
}

TEST_F(LabWindowTest, TheCommandLineOpensAFileOrAnswersOnTheTerminal) {
    struct Case {
        std::vector<std::string> arguments;
        int code;
        const char* out;  // contained in standard output
        bool errs;        // one line on standard error
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, "--version", false},
        {{"-h"}, 0, "--help", false},
        {{"--version"}, 0, "mazelab 1", false},
        {{"--bogus"}, 2, "", true},
        {{"one.txt", "two.txt"}, 2, "", true},
        // Qt's own options are the application's, not refused.
        {{"-platform", "offscreen", "--version"}, 0, "mazelab 1", false},
        {{"-platform", "offscreen", "--bogus"}, 2, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const testing_support::ProgramOutcome run =
            testing_support::RunProgramBytes(MAZELAB_BINARY, c.arguments);
        EXPECT_EQ(run.code, c.code);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        if (c.errs) {
            EXPECT_TRUE(run.out.empty());
            EXPECT_EQ(run.err.rfind("mazelab: ", 0), 0u) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        } else {
            EXPECT_TRUE(run.err.empty()) << run.err;
        }
    }
    // A file, even one named as an option after "--", is opened.
    for (const auto& [arguments, file] :
         {std::pair{QStringList{"mazelab", "maze.txt"}, "maze.txt"},
          std::pair{QStringList{"mazelab", "--", "--help"}, "--help"},
          std::pair{QStringList{"mazelab"}, ""}}) {
        const mazelab::CommandLine line = mazelab::ReadCommandLine(arguments);
        EXPECT_EQ(line.answer, mazelab::CommandLine::Answer::Run);
        EXPECT_EQ(line.file, QString(file));
    }
}
