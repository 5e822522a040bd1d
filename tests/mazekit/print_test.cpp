// mazekit print: the PDF's pages, the mazes and paths on them read back as pixels, the
// same bytes for the same seed, and the refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "DistanceMap.h"
#include "EdgeEnds.h"
#include "MazeFile.h"
#include "PathSearch.h"
#include "Picking.h"
#include "PictureMask.h"
#include "RecordingCanvas.h"
#include "Sheet.h"
#include "ToolRun.h"

using mazekit_test::IsOneLine;
using mazekit_test::ReadFile;
using mazekit_test::RunTool;
using mazekit_test::ToolResult;

namespace {

constexpr int kDpi = 100;       // the resolution pages are read back at
constexpr int kCellUnits = 12;  // a sheet's maze is drawn 12 units to a cell

// A poppler tool's standard output; empty when it failed.
QString Poppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (is poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfo(const QString& pdf, const QString& key) {
    const QRegularExpression line("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(Poppler("pdfinfo", {pdf})).captured(1).trimmed();
}

QImage PageImage(const QString& pdf, int page) {
    const QString prefix = pdf + "-page" + QString::number(page);
    Poppler("pdftoppm", {"-png", "-gray", "-r", QString::number(kDpi), "-f", QString::number(page),
                         "-l", QString::number(page), "-singlefile", pdf, prefix});
    return QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The darkest pixel around a point given in canvas units of a placed maze.
int Darkest(const QImage& page, const mazekit::MazePlacement& place, double ux, double uy) {
    const double scale = kDpi / 72.0, unit = place.cell / kCellUnits;
    const int px = static_cast<int>((place.origin.x() + ux * unit) * scale);
    const int py = static_cast<int>((place.origin.y() + uy * unit) * scale);
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (page.valid(px + dx, py + dy))
                darkest = std::min(darkest, qGray(page.pixel(px + dx, py + dy)));
    return darkest;
}

// Half a cell outside the side of an edge cell its arrow crosses, in canvas
// units: west, north, east, south tried in that order for an entrance, east,
// south, west, north for an exit.
std::pair<double, double> ArrowPoint(core::CellPos cell, int width, int height, bool entrance) {
    const double u = kCellUnits, cx = (cell.x + 0.5) * u, cy = (cell.y + 0.5) * u + 0.5;
    const bool west = cell.x == 0, north = cell.y == 0, east = cell.x == width - 1;
    const bool south = cell.y == height - 1;
    if (entrance ? west : !east && !south && west) return {-u / 2, cy};
    if (entrance ? north : !east && !south && !west) return {cx + 0.5, -u / 2};
    if (entrance ? east : east) return {width * u + u / 2, cy};
    return {cx + 0.5, height * u + u / 2};
}

// Ink where the walls stand, none where they are open; on an answer page ink
// at the centre of exactly the path's cells and between each two of them.
void ExpectMaze(const QImage& page, const mazekit::MazePlacement& place, const core::Maze& grid,
                int width, int height, const std::vector<core::CellPos>* path,
                const std::string& what,
                const std::pair<core::CellPos, core::CellPos>* ends = nullptr) {
    ASSERT_FALSE(page.isNull()) << what;
    int wrong = 0;
    for (int x = 0; x <= width; ++x)
        for (int y = 0; y <= height; ++y) {
            if (!path) {
                const int u = kCellUnits;
                if (x < width && (Darkest(page, place, x * u + u / 2, y * u + 0.5) < 128) !=
                                     (grid(x, y).North != 0)) {
                    ADD_FAILURE() << what << ": north wall of " << x << "," << y;
                    ++wrong;
                }
                if (y < height && (Darkest(page, place, x * u + 0.5, y * u + u / 2) < 128) !=
                                      (grid(x, y).West != 0)) {
                    ADD_FAILURE() << what << ": west wall of " << x << "," << y;
                    ++wrong;
                }
            } else if (x < width && y < height) {
                const bool onPath =
                    std::find(path->begin(), path->end(), core::CellPos{x, y}) != path->end();
                const int centre =
                    Darkest(page, place, (x + 0.5) * kCellUnits, (y + 0.5) * kCellUnits);
                if ((centre < 128) != onPath) {
                    ADD_FAILURE() << what << ": centre of " << x << "," << y;
                    ++wrong;
                }
            }
            if (wrong > 5) return;
        }
    // A line, not dots: ink where the path crosses from each cell into the next.
    for (std::size_t i = 1; path && i < path->size() && wrong <= 5; ++i) {
        const core::CellPos a = (*path)[i - 1], b = (*path)[i];
        if (Darkest(page, place, (a.x + b.x + 1) * kCellUnits / 2.0,
                    (a.y + b.y + 1) * kCellUnits / 2.0) >= 128) {
            ADD_FAILURE() << what << ": from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
            ++wrong;
        }
    }
    if (ends) {
        for (bool entrance : {true, false}) {
            const auto [ux, uy] =
                ArrowPoint(entrance ? ends->first : ends->second, width, height, entrance);
            EXPECT_LT(Darkest(page, place, ux, uy), 128)
                << what << (entrance ? ": entrance" : ": exit");
        }
        return;
    }
    // An arrow in at the top-left cell and one out at the bottom-right cell, none elsewhere.
    const double u = kCellUnits, top = u / 2 + 0.5, bottom = height * u - u / 2 + 0.5;
    EXPECT_LT(Darkest(page, place, -u / 2, top), 128) << what << ": entrance";
    EXPECT_LT(Darkest(page, place, width * u + u / 2, bottom), 128) << what << ": exit";
    EXPECT_GT(Darkest(page, place, -u / 2, bottom), 192) << what;
    EXPECT_GT(Darkest(page, place, width * u + u / 2, top), 192) << what;
}

struct Sheet {
    const char* algorithm;
    int width, height;
    unsigned seed;
    int count, perPage;
    mazekit::Paper paper;

    QStringList Arguments(const QString& output) const {
        return {"print",
                algorithm,
                QString::number(width),
                QString::number(height),
                "--seed",
                QString::number(seed),
                "--count",
                QString::number(count),
                "--per-page",
                QString::number(perPage),
                "--paper",
                paper == mazekit::Paper::A4 ? "a4" : "letter",
                "-o",
                output};
    }
};

}  // namespace

TEST(MazekitPrint, MazePagesThenAsManyAnswerPagesOnTheChosenPaper) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    struct Case {
        int count, perPage;
        mazekit::Paper paper;
        const char* pages;
        const char* size;
    };
    const Case cases[] = {{1, 1, mazekit::Paper::A4, "2", "595 x 842 pts (A4)"},
                          {3, 2, mazekit::Paper::Letter, "4", "612 x 792 pts (letter)"},
                          {5, 4, mazekit::Paper::A4, "4", "595 x 842 pts (A4)"},
                          {4, 4, mazekit::Paper::Letter, "2", "612 x 792 pts (letter)"}};
    for (const Case& c : cases) {
        const Sheet sheet{"prim", 10, 12, 1, c.count, c.perPage, c.paper};
        const ToolResult result = RunTool(sheet.Arguments(pdf));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        EXPECT_EQ(PdfInfo(pdf, "Pages"), c.pages) << c.count << " per " << c.perPage;
        EXPECT_EQ(PdfInfo(pdf, "Page size"), c.size);
    }
}

TEST(MazekitPrint, PagesShowTheMazesGenerateBuildsAndTheirPaths) {
    QTemporaryDir dir;
    const Sheet sheets[] = {{"kruskal", 30, 30, 4, 3, 2, mazekit::Paper::A4},
                            {"depth", 24, 16, 90, 3, 4, mazekit::Paper::Letter},
                            {"wilson", 20, 20, 5, 2, 2, mazekit::Paper::A4}};
    for (const Sheet& sheet : sheets) {
        const QString pdf = dir.filePath(QString(sheet.algorithm) + ".pdf");
        const ToolResult printed = RunTool(sheet.Arguments(pdf));
        ASSERT_EQ(printed.status, 0) << printed.err;
        const int mazePages = (sheet.count + sheet.perPage - 1) / sheet.perPage;
        const mazekit::SheetSetup setup{sheet.paper, sheet.perPage};
        for (int i = 0; i < sheet.count; ++i) {
            // Maze i is the one generate builds with seed N + i.
            const QString file = dir.filePath("maze.txt");
            const ToolResult generated =
                RunTool({"generate", sheet.algorithm, QString::number(sheet.width),
                         QString::number(sheet.height), "--seed", QString::number(sheet.seed + i),
                         "-o", file});
            ASSERT_EQ(generated.status, 0) << generated.err;
            const core::ReadResult maze = core::ReadMazeFile(QFile::encodeName(file).toStdString());
            ASSERT_TRUE(maze.Ok());
            const std::vector<core::CellPos> path = core::SearchPath(
                maze.maze, sheet.width, sheet.height, {0, 0}, {sheet.width - 1, sheet.height - 1});
            ASSERT_FALSE(path.empty());

            const int page = i / sheet.perPage + 1, slot = i % sheet.perPage;
            const mazekit::MazePlacement place =
                mazekit::PlaceMaze(setup, slot, sheet.width, sheet.height);
            const std::string what = std::string(sheet.algorithm) + " maze " + std::to_string(i);
            ExpectMaze(PageImage(pdf, page), place, maze.maze, sheet.width, sheet.height, nullptr,
                       what);
            ExpectMaze(PageImage(pdf, mazePages + page), place, maze.maze, sheet.width,
                       sheet.height, &path, what + " answer");
        }
    }
}

TEST(MazekitPrint, FarthestEndsAndABraidedMazeShowTheShortestWayBetweenTheEdgeCells) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("far.pdf");
    const ToolResult printed =
        RunTool({"print", "kruskal", "16", "12", "--seed", "5", "--count", "2", "--per-page", "2",
                 "--ends", "farthest", "--braid", "0.5", "-o", pdf});
    ASSERT_EQ(printed.status, 0) << printed.err;
    mazekit::SheetSetup setup{mazekit::Paper::A4, 2};
    setup.ends = mazekit::Ends::Given;
    for (int i = 0; i < 2; ++i) {
        const ToolResult generated = RunTool({"generate", "kruskal", "16", "12", "--seed",
                                              QString::number(5 + i), "--braid", "0.5"});
        const core::ReadResult maze = core::ParseMazeText(generated.out, 100);
        ASSERT_TRUE(maze.Ok());
        const analysis::EdgeEnds far = analysis::FarthestEdgeEnds(maze.maze, 16, 12);
        const std::pair ends{far.entrance, far.exit};
        const std::vector<core::CellPos> path =
            analysis::ShortestPath(maze.maze, 16, 12, far.entrance, far.exit);
        ASSERT_EQ(static_cast<int>(path.size()), far.length);
        const mazekit::MazePlacement place = mazekit::PlaceMaze(setup, i, 16, 12);
        const std::string what = "farthest maze " + std::to_string(i);
        ExpectMaze(PageImage(pdf, 1), place, maze.maze, 16, 12, nullptr, what, &ends);
        ExpectMaze(PageImage(pdf, 2), place, maze.maze, 16, 12, &path, what + " answer", &ends);
    }
    EXPECT_EQ(RunTool({"print", "kruskal", "16", "12", "--ends", "middle", "-o", pdf}).status, 2);
    EXPECT_EQ(RunTool({"print", "kruskal", "16", "12", "--braid", "2", "-o", pdf}).status, 2);
}

// The winding way between the farthest edge cells of a braided depth-first
// maze, packed into a corner: drawn as dots it was a blob; as one line its
// turns can be followed.
TEST(MazekitPrint, AnAnswerIsOneLineThroughTheCellCentresWithADotAtEachEnd) {
    const ToolResult generated =
        RunTool({"generate", "depth", "24", "24", "--seed", "1", "--braid", "0.3"});
    const core::ReadResult maze = core::ParseMazeText(generated.out, 100);
    ASSERT_TRUE(maze.Ok()) << generated.err;
    const analysis::EdgeEnds far = analysis::FarthestEdgeEnds(maze.maze, 24, 24);
    const std::vector<core::CellPos> path =
        analysis::ShortestPath(maze.maze, 24, 24, far.entrance, far.exit);
    ASSERT_GT(path.size(), 50u);

    constexpr int kCell = 6;
    canvas::RecordingCanvas drawn;
    mazekit::DrawAnswerPath(drawn, path, kCell);
    const auto centre = [](core::CellPos cell) {
        return std::pair{(2 * cell.x + 1) * kCell / 2, (2 * cell.y + 1) * kCell / 2};
    };
    // One line of straight strokes, each from where the one before ended,
    // from the first cell's centre to the last one's.
    const std::vector<canvas::RecordingCanvas::Segment>& strokes = drawn.Segments();
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(std::pair(strokes.front().x1, strokes.front().y1), centre(path.front()));
    EXPECT_EQ(std::pair(strokes.back().x2, strokes.back().y2), centre(path.back()));
    // Followed cell by cell, it passes the path's cells in order.
    std::vector<core::CellPos> followed{path.front()};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const auto& stroke = strokes[i];
        ASSERT_NE(stroke.x1 == stroke.x2, stroke.y1 == stroke.y2) << "stroke " << i;
        if (i > 0) {
            ASSERT_EQ(std::pair(stroke.x1, stroke.y1),
                      std::pair(strokes[i - 1].x2, strokes[i - 1].y2))
                << "stroke " << i;
        }
        const int dx = (stroke.x2 > stroke.x1) - (stroke.x2 < stroke.x1);
        const int dy = (stroke.y2 > stroke.y1) - (stroke.y2 < stroke.y1);
        const int cells = std::abs(stroke.x2 - stroke.x1 + stroke.y2 - stroke.y1) / kCell;
        for (int step = 0; step < cells; ++step)
            followed.push_back({followed.back().x + dx, followed.back().y + dy});
    }
    EXPECT_EQ(followed, path);
    // A dot on each end, none between; all in black.
    const std::vector<canvas::Rect> dots = drawn.Ellipses();
    ASSERT_EQ(dots.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(std::pair((dots[i].Left + dots[i].Right - 1) / 2,
                            (dots[i].Top + dots[i].Bottom - 1) / 2),
                  centre(i == 0 ? path.front() : path.back()));
    for (const auto& call : drawn.Calls())
        EXPECT_EQ(call.pen, canvas::Colour::Black);
}

TEST(MazekitPrint, TheSameSeedGivesTheSameBytesAndTitlesNameEachSeed) {
    QTemporaryDir dir;
    const Sheet sheet{"eller", 12, 10, 4294967295u, 2, 1, mazekit::Paper::A4};
    const QString first = dir.filePath("a.pdf"), second = dir.filePath("b.pdf");
    ASSERT_EQ(RunTool(sheet.Arguments(first)).status, 0);
    ASSERT_EQ(RunTool(sheet.Arguments(second)).status, 0);
    const std::string bytes = ReadFile(first);
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == ReadFile(second)) << "two runs with one seed differ";

    // Seeds count on from N, past the largest back to 0.
    const QString text = Poppler("pdftotext", {"-layout", first, "-"}).simplified();
    EXPECT_TRUE(text.contains("1. eller 12 × 10, seed 4294967295")) << text.toStdString();
    EXPECT_TRUE(text.contains("2. eller 12 × 10, seed 0")) << text.toStdString();
    EXPECT_TRUE(text.contains("1. eller 12 × 10, seed 4294967295 — answer"));
    // Vector drawing: no picture anywhere (pdfimages lists a two-line header only).
    EXPECT_EQ(Poppler("pdfimages", {"-list", first}).trimmed().count('\n'), 1);
}

TEST(MazekitPrint, BadArgumentsExitWithStatus2AndOneLineAndNoFile) {
    QTemporaryDir dir;
    const QString out = dir.filePath("sheet.pdf");
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"print", "prim", "10", "10"}, "print needs -o OUT.pdf"},
        {{"print", "prim", "10", "-o", out}, "print needs ALGO W H"},
        {{"print", "maze", "10", "10", "-o", out}, "unknown algorithm \"maze\""},
        {{"print", "eller", "60", "10", "-o", out}, "eller builds mazes of 8..50 cells a side"},
        {{"print", "prim", "ten", "10", "-o", out}, "W must be a whole number"},
        {{"print", "prim", "10", "10", "-o", dir.filePath("sheet.png")}, "must end in .pdf"},
        {{"print", "prim", "10", "10", "--count", "0", "-o", out},
         "--count takes a number 1..1000"},
        {{"print", "prim", "10", "10", "--per-page", "3", "-o", out}, "--per-page is 1, 2 or 4"},
        {{"print", "prim", "10", "10", "--paper", "a3", "-o", out}, "--paper is a4 or letter"},
        {{"print", "prim", "10", "10", "--seed", "-1", "-o", out}, "--seed takes a number"},
        {{"print", "prim", "10", "10", "--colour", "-o", out}, "Unknown option 'colour'"},
        {{"print", "prim", "10", "10", "--pick", "random", "-o", out},
         "--pick is for growing-tree"},
        {{"print", "growing-tree", "10", "10", "--pick", "old", "-o", out},
         "--pick is newest, random"},
        {{"print", "prim", "10", "10", "-o", dir.filePath("no/such/dir/s.pdf")}, "Cannot save"},
        // Answers with no path: the far corner of an odd-sided depth maze is cut off.
        {{"print", "depth", "21", "20", "--count", "3", "--difficulty", "easy", "-o", out},
         "depth builds even sizes only: at 21 x 20 its far corner would be cut off"},
        {{"print", "depth", "20", "21", "--ends", "farthest", "-o", out}, "try 20 x 20 or 20 x 22"},
        {{"print", "prim", "-10", "10", "-o", out}, "-10 x 10 is outside that range"},
    };
    for (const Case& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        const ToolResult result = RunTool(c.arguments);
        EXPECT_EQ(result.status, 2) << what;
        EXPECT_TRUE(IsOneLine(result.err)) << result.err;
        EXPECT_EQ(result.err.rfind("mazekit: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << what << ": " << result.err;
        EXPECT_EQ(result.out, "") << what;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST(MazekitPrint, AMazeTooSmallToReadIsRefusedWithTheLargestThatFits) {
    QTemporaryDir dir;
    const QString out = dir.filePath("sheet.pdf");
    struct Case {
        QStringList options;
        const char* algorithm;
    };
    const Case cases[] = {{{"--per-page", "4"}, "prim"},
                          {{"--per-page", "2", "--paper", "letter"}, "kruskal"},
                          {{}, "depth"}};
    for (const Case& c : cases) {
        const auto print = [&](int width, int height) {
            return RunTool(QStringList{"print", c.algorithm, QString::number(width),
                                       QString::number(height), "-o", out} +
                           c.options);
        };
        const ToolResult refused = print(100, 100);
        ASSERT_EQ(refused.status, 2) << refused.err;
        const QRegularExpressionMatch fits =
            QRegularExpression("the largest that fits is (\\d+) x (\\d+)\n$")
                .match(QString::fromStdString(refused.err));
        ASSERT_TRUE(fits.hasMatch()) << refused.err;
        const int width = fits.captured(1).toInt(), height = fits.captured(2).toInt();
        const std::string what = c.options.join(' ').toStdString();
        EXPECT_EQ(print(width, height).status, 0) << what;
        if (width < 100) {
            EXPECT_EQ(print(width + 1, height).status, 2) << what;
        }
        if (height < 100) {
            EXPECT_EQ(print(width, height + 1).status, 2) << what;
        }
    }
}

// As a program on a machine without a display: no window system is needed and
// nothing but the sheet comes out.
TEST(MazekitPrint, RunsWithoutADisplayAndSaysNothing) {
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    const QString pdf = dir.filePath("sheet.pdf");
    process.start(QStringLiteral(MAZEKIT_BINARY), {"print", "kruskal", "30", "30", "--seed", "4",
                                                   "--count", "6", "--per-page", "2", "-o", pdf});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "6");
}

TEST(MazekitPrint, OnAMaskNothingIsDrawnOutsideItAndTheArrowsCrossItsEdge) {
    // A hole in the middle and the top-right corner cut off: the ends may face either.
    const std::string art =
        "........XXXX\n........XXXX\n............\n...XXXX.....\n...XXXX.....\n"
        "...XXXX.....\n............\n............\n............\n............\n";
    QTemporaryDir dir;
    const QString maskFile = mazekit_test::WriteFile(dir, "shape.txt", art);
    const QString pdf = dir.filePath("shape.pdf");
    for (const char* ends : {"corners", "farthest"}) {
        const ToolResult printed = RunTool({"print", "wilson", "12", "10", "--mask", maskFile,
                                            "--ends", ends, "--seed", "5", "-o", pdf});
        ASSERT_EQ(printed.status, 0) << printed.err;
        const shapes::MaskResult read = shapes::MaskFromFile(maskFile.toStdString(), 12, 10, false);
        ASSERT_TRUE(read.Ok());
        const core::Mask& mask = read.mask;
        mazekit::MazeRecipe recipe{registry::FindGenerator("wilson"), 12, 10, {}};
        recipe.options.mask = &mask;
        recipe.farthest = std::string(ends) == "farthest";
        const mazekit::PickedMaze maze = mazekit::BuildFromSeed(recipe, 5);
        mazekit::SheetSetup setup{mazekit::Paper::A4, 1};
        setup.ends = mazekit::Ends::Given;
        const mazekit::MazePlacement place = mazekit::PlaceMaze(setup, 0, 12, 10);
        const QImage page = PageImage(pdf, 1), answer = PageImage(pdf, 2);
        // Each arrow half a cell beyond the first side that leads out of the mask: west, north,
        // east, south for the entrance, east, south, west, north for the exit.
        std::vector<core::CellPos> arrowCells;
        for (const bool entrance : {true, false}) {
            const core::CellPos cell = entrance ? maze.entrance : maze.exit;
            for (const int d : entrance ? std::array{2, 1, 0, 3} : std::array{0, 3, 2, 1}) {
                const core::CellPos beyond{cell.x + core::DirX[d], cell.y + core::DirY[d]};
                if (mask.Contains(beyond.x, beyond.y)) continue;
                arrowCells.push_back(beyond);
                EXPECT_LT(Darkest(page, place, (beyond.x + 0.5) * kCellUnits,
                                  (beyond.y + 0.5) * kCellUnits + 0.5),
                          128)
                    << ends << (entrance ? ": entrance" : ": exit");
                break;
            }
        }
        // No ink in an outside cell but where an arrow lies; the answer's way on its cells.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const core::CellPos cell{x, y};
                if (std::find(arrowCells.begin(), arrowCells.end(), cell) != arrowCells.end())
                    continue;
                const double cx = (x + 0.5) * kCellUnits, cy = (y + 0.5) * kCellUnits;
                if (!mask.Inside(x, y)) {
                    EXPECT_GT(Darkest(page, place, cx, cy), 192) << ends << " " << x << "," << y;
                }
                const bool onPath =
                    std::find(maze.path.begin(), maze.path.end(), cell) != maze.path.end();
                EXPECT_EQ(Darkest(answer, place, cx, cy) < 128, onPath)
                    << ends << " answer " << x << "," << y;
            }
    }
}
