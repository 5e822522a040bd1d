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
#include "GridView.h"
#include "MaskedMazes.h"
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

constexpr int kDpi = 100;  // the resolution pages are read back at
constexpr int kCellUnits = mazekit::kSheetCellUnits;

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

// The side of an edge cell its opening is cut in (as core::DirX and core::DirY): west, north,
// east, south tried in that order for an entrance, east, south, west, north for an exit.
int EndSide(core::CellPos cell, int width, int height, bool entrance) {
    const bool west = cell.x == 0, north = cell.y == 0, east = cell.x == width - 1;
    const bool south = cell.y == height - 1;
    if (entrance ? west : !east && !south && west) return 2;
    if (entrance ? north : !east && !south && !west) return 1;
    if (east) return 0;
    return 3;
}

// Half a cell outside that side, in canvas units: the arrow passes there.
std::pair<double, double> ArrowPoint(core::CellPos cell, int side) {
    const double u = kCellUnits, cx = (cell.x + 0.5) * u + 0.5, cy = (cell.y + 0.5) * u + 0.5;
    const double dx = core::DirX[side], dy = core::DirY[side];
    return {dx != 0 ? (cell.x + 0.5 + dx) * u : cx, dy != 0 ? (cell.y + 0.5 + dy) * u : cy};
}

// Ink where the walls stand, none where they are open; on an answer page ink
// at the centre of exactly the path's cells and between each two of them.
void ExpectMaze(const QImage& page, const mazekit::MazePlacement& place, const core::Maze& grid,
                int width, int height, const std::vector<core::CellPos>* path,
                const std::string& what,
                const std::pair<core::CellPos, core::CellPos>* ends = nullptr) {
    ASSERT_FALSE(page.isNull()) << what;
    const std::pair<core::CellPos, core::CellPos> corners{{0, 0}, {width - 1, height - 1}};
    const std::pair<core::CellPos, core::CellPos>& cells = ends ? *ends : corners;
    struct Opening {
        core::CellPos cell;
        int side;
    };
    const Opening openings[2] = {{cells.first, EndSide(cells.first, width, height, true)},
                                 {cells.second, EndSide(cells.second, width, height, false)}};
    // The north (d = 1) or west (d = 2) side of grid cell (x, y) is an end's opening.
    const auto isOpening = [&](int x, int y, int d) {
        for (const Opening& o : openings)
            if ((o.cell == core::CellPos{x, y} && o.side == d) ||
                (o.cell == core::CellPos{x + core::DirX[d], y + core::DirY[d]} &&
                 o.side == (d + 2) % 4))
                return true;
        return false;
    };
    int wrong = 0;
    for (int x = 0; x <= width; ++x)
        for (int y = 0; y <= height; ++y) {
            if (!path) {
                const int u = kCellUnits;
                if (x < width && !isOpening(x, y, 1) &&
                    (Darkest(page, place, x * u + u / 2, y * u + 0.5) < 128) !=
                        (grid(x, y).North != 0)) {
                    ADD_FAILURE() << what << ": north wall of " << x << "," << y;
                    ++wrong;
                }
                if (y < height && !isOpening(x, y, 2) &&
                    (Darkest(page, place, x * u + 0.5, y * u + u / 2) < 128) !=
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
    // Each end's arrow half a cell out; where a unit is a few pixels wide, the wall's line across
    // its opening mostly white, but where the arrow crosses it (a closed side is black all along).
    const bool wide = place.cell / kCellUnits * kDpi / 72.0 >= 3;
    for (const Opening& o : openings) {
        const std::string end = what + (&o == openings ? ": entrance" : ": exit");
        const auto [ux, uy] = ArrowPoint(o.cell, o.side);
        EXPECT_LT(Darkest(page, place, ux, uy), 128) << end;
        if (!wide) continue;
        const int u = kCellUnits, dx = core::DirX[o.side], dy = core::DirY[o.side];
        const double wall = (dx != 0 ? o.cell.x + (dx > 0) : o.cell.y + (dy > 0)) * u + 0.5;
        const double scale = kDpi / 72.0, unit = place.cell / u;
        int samples = 0, dark = 0;
        for (double along = 1.5; along <= u - 1.5; along += 0.25, ++samples) {
            const double at = (dx != 0 ? o.cell.y : o.cell.x) * u + along;
            const double x = place.origin.x() + (dx != 0 ? wall : at) * unit;
            const double y = place.origin.y() + (dx != 0 ? at : wall) * unit;
            dark +=
                qGray(page.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale))) < 128;
        }
        EXPECT_LT(dark * 2, samples) << end << ": the wall is not open";
    }
    if (ends) return;
    // No arrow at the other two corners.
    const double u = kCellUnits, top = u / 2 + 0.5, bottom = height * u - u / 2 + 0.5;
    EXPECT_GT(Darkest(page, place, -u / 2, bottom), 192) << what;
    EXPECT_GT(Darkest(page, place, width * u + u / 2, top), 192) << what;
}

// The setup with the room for titles print gives a sheet of `count` mazes titled `title` (as
// print writes it for the widest seed).
mazekit::SheetSetup WithTitleRoom(mazekit::SheetSetup setup, const QStringList& title, int count) {
    std::vector<mazekit::TitlePiece> pieces;
    for (const QString& piece : title)
        pieces.push_back({piece});
    setup.titleLines = mazekit::TitleLinesFor(setup, pieces, count);
    return setup;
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
                            {"sidewinder", 8, 6, 3, 1, 1, mazekit::Paper::A4},
                            {"wilson", 20, 20, 5, 2, 2, mazekit::Paper::A4}};
    for (const Sheet& sheet : sheets) {
        const QString pdf = dir.filePath(QString(sheet.algorithm) + ".pdf");
        const ToolResult printed = RunTool(sheet.Arguments(pdf));
        ASSERT_EQ(printed.status, 0) << printed.err;
        const int mazePages = (sheet.count + sheet.perPage - 1) / sheet.perPage;
        const mazekit::SheetSetup setup = WithTitleRoom(
            {sheet.paper, sheet.perPage},
            {sheet.algorithm, QStringLiteral("%1 × %2,").arg(sheet.width).arg(sheet.height),
             "seed 4294967295"},
            sheet.count);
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
    setup = WithTitleRoom(setup, {"kruskal", "16 × 12,", "seed 4294967295,", "braid 0.5"}, 2);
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
        setup =
            WithTitleRoom(setup, {"wilson", "12 × 10", "on", "shape.txt,", "seed 4294967295"}, 1);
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

namespace {

// The pixels a recorded line paints along its axis, its end point left out.
std::pair<int, int> Painted(int from, int to) {
    return from <= to ? std::pair{from, to} : std::pair{to + 1, from + 1};
}

// Whether lines along the wall line of `side` of `cell` paint the pixels between its corners:
// all of them (`all`) or any of them.
bool WallCovers(const std::vector<canvas::RecordingCanvas::Segment>& lines, core::CellPos cell,
                int side, bool all) {
    const int u = kCellUnits, dx = core::DirX[side], dy = core::DirY[side];
    // The wall's line and, along it, the pixels strictly between its corners.
    const int line = dx != 0 ? u * (cell.x + (dx > 0)) : u * (cell.y + (dy > 0));
    const int first = (dx != 0 ? cell.y : cell.x) * u + 1, last = first + u - 1;
    std::vector<bool> covered(static_cast<std::size_t>(last - first), false);
    for (const auto& s : lines) {
        const bool along = dx != 0 ? s.x1 == line && s.x2 == line : s.y1 == line && s.y2 == line;
        if (!along) continue;
        const auto [from, to] = dx != 0 ? Painted(s.y1, s.y2) : Painted(s.x1, s.x2);
        for (int p = std::max(from, first); p < std::min(to, last); ++p)
            covered[static_cast<std::size_t>(p - first)] = true;
    }
    return all ? std::all_of(covered.begin(), covered.end(), [](bool c) { return c; })
               : std::any_of(covered.begin(), covered.end(), [](bool c) { return c; });
}

// The straight stroke that crosses the wall line of `side` of `cell` in the side's middle,
// if any: {from outside to inside, how far it reaches beyond the wall, how far in}.
struct Crossing {
    bool found = false, inward = false;
    int beyond = 0, within = 0;
};
Crossing CrossingStroke(const std::vector<canvas::RecordingCanvas::Segment>& lines,
                        core::CellPos cell, int side) {
    const int u = kCellUnits, dx = core::DirX[side], dy = core::DirY[side];
    const int wall = dx != 0 ? u * (cell.x + (dx > 0)) : u * (cell.y + (dy > 0));
    const int middle = dx != 0 ? core::CellCentre(cell.y, u) : core::CellCentre(cell.x, u);
    for (const auto& s : lines) {
        // Across the wall: perpendicular to it, on the side's middle.
        const bool across = dx != 0 ? s.y1 == middle && s.y2 == middle && s.x1 != s.x2
                                    : s.x1 == middle && s.x2 == middle && s.y1 != s.y2;
        if (!across) continue;
        const int a = dx != 0 ? s.x1 : s.y1, b = dx != 0 ? s.x2 : s.y2;
        const auto [from, to] = Painted(a, b);
        if (from > wall - 1 || to < wall + 2) continue;  // it must paint both sides of the wall
        const int out = dx + dy;                         // +1 when outside is the larger side
        const int inside = out > 0 ? wall - from : to - 1 - wall;
        const int outside = out > 0 ? to - 1 - wall : wall - from;
        return {true, (b - a) * out < 0, outside, inside};
    }
    return {};
}

}  // namespace

// The entrance and the exit are gaps in the outer wall, each with its arrow through it: in at
// the entrance, out at the exit. A side facing the space around a shape comes before one on a
// hole inside it, which is taken only when the cell has no other way out.
TEST(MazekitPrint, EachEndIsAnOpeningInTheOuterWallWithItsArrowThroughIt) {
    enum Side { E, N, W, S };
    struct Case {
        const char* what;
        std::vector<std::string> shape;  // '.' inside; all inside: no mask
        mazekit::Ends ends;
        core::CellPos entrance, exit;
        Side entranceSide, exitSide;
        bool ringOutside = false;
    };
    const std::vector<std::string> box = {"......", "......", "......", "......"};
    const Case cases[] = {
        {"corners", box, mazekit::Ends::Corners, {0, 0}, {5, 3}, W, E},
        {"top and bottom", box, mazekit::Ends::Given, {3, 0}, {2, 3}, N, S},
        {"west before north, east before south", box, mazekit::Ends::Given, {0, 3}, {5, 0}, W, E},
        {"the outline before a hole",
         {"..X...", ".X....", "......"},
         mazekit::Ends::Given,
         {2, 1},
         {5, 2},
         N,
         E},
        {"a hole when nothing else leads out",
         {".....", ".....", "..X..", ".....", "....."},
         mazekit::Ends::Given,
         {2, 1},
         {2, 3},
         S,
         N},
        {"arrows on the outside ring",
         {"XXXXXX", "X....X", "X....X", "XXXXXX"},
         mazekit::Ends::Given,
         {1, 1},
         {4, 2},
         W,
         E,
         true},
    };
    for (const Case& c : cases) {
        const core::Mask shape = testing_support::ParseMask(c.shape);
        const bool whole = shape.InsideCount() == shape.Width() * shape.Height();
        mazekit::SheetMaze maze;
        maze.grid = testing_support::SpanningTreeOn(shape);
        maze.width = shape.Width();
        maze.height = shape.Height();
        if (!whole) maze.mask = shape;
        maze.entrance = c.entrance;
        maze.exit = c.exit;
        mazekit::SheetSetup setup;
        setup.ends = c.ends;
        setup.arrowsInside = c.ringOutside;
        canvas::RecordingCanvas drawn;
        mazekit::DrawSheetMaze(drawn, setup, maze);
        const auto& lines = drawn.Segments();
        for (const auto& line : lines)
            EXPECT_EQ(line.pen, canvas::Colour::Black) << c.what;

        EXPECT_EQ(mazekit::OpeningSide(maze, c.entrance, true), c.entranceSide) << c.what;
        EXPECT_EQ(mazekit::OpeningSide(maze, c.exit, false), c.exitSide) << c.what;
        for (const bool entrance : {true, false}) {
            const core::CellPos cell = entrance ? c.entrance : c.exit;
            const int side = entrance ? c.entranceSide : c.exitSide;
            const std::string what = std::string(c.what) + (entrance ? ": entrance" : ": exit");
            EXPECT_FALSE(WallCovers(lines, cell, side, false)) << what << " is not open";
            const Crossing arrow = CrossingStroke(lines, cell, side);
            ASSERT_TRUE(arrow.found) << what << " has no arrow through its opening";
            EXPECT_EQ(arrow.inward, entrance) << what << " points the wrong way";
            // Into the cell, clear of the answer's dot at its centre, and no further out than a
            // cell, the room the sheet keeps.
            EXPECT_GT(arrow.within, 0) << what;
            EXPECT_LT(arrow.within, kCellUnits / 2 - 2) << what;
            EXPECT_GT(arrow.beyond, kCellUnits / 2) << what;
            EXPECT_LE(arrow.beyond, kCellUnits) << what;
        }
        // Every other side between a cell of the maze and the outside stays walled whole.
        for (int y = 0; y < maze.height; ++y)
            for (int x = 0; x < maze.width; ++x)
                for (int d = 0; d < 4; ++d) {
                    if (!shape.Contains(x, y) ||
                        shape.Contains(x + core::DirX[d], y + core::DirY[d]))
                        continue;
                    const core::CellPos cell{x, y};
                    if ((cell == c.entrance && d == c.entranceSide) ||
                        (cell == c.exit && d == c.exitSide))
                        continue;
                    EXPECT_TRUE(WallCovers(lines, cell, d, true))
                        << c.what << ": side " << d << " of " << x << "," << y;
                }
    }
}

// The longest titles print makes: a growing tree's longest pick, the largest size, the last
// seed, a braid, a shape's name as long as a file name gets (or the longest text a mask can
// spell), the thousandth maze, and on the answer page its difficulty. Each line of every title
// stays in its slot and above its maze (and the arrows over it); the title breaks between its
// pieces into no more lines than it is given, shortening only the shape's name, and the
// number and the difficulty are always there whole.
TEST(MazekitPrint, ATitleFitsItsSlotWholeButForAShortenedShapeName) {
    const QString longName = QString(240, u'n') + QStringLiteral("-shape.png,");
    struct Title {
        const char* what;
        QString shape;  // empty: none
        bool answer;
    };
    const Title titles[] = {
        {"a long file name", longName, false},
        {"a long file name, answer", longName, true},
        {"a file name with spaces", QStringLiteral("my heart shape.png,"), true},
        {"the longest text", QStringLiteral("\"MMMMMMMMM\","), true},
        {"no shape", {}, true}};
    for (const int perPage : {1, 2, 4})
        for (const mazekit::Paper paper : {mazekit::Paper::A4, mazekit::Paper::Letter})
            for (const mazekit::Ends ends : {mazekit::Ends::Corners, mazekit::Ends::Given})
                for (const Title& t : titles) {
                    mazekit::SheetSetup setup{paper, perPage};
                    setup.ends = ends;
                    mazekit::SheetMaze maze;
                    maze.title = {{"growing-tree"}, {"mixed:0.000000000000000001"}, {"100 × 100,"}};
                    if (!t.shape.isEmpty()) {
                        maze.title.push_back({"on"});
                        maze.title.push_back({t.shape, true});
                    }
                    maze.title.push_back({"seed 4294967295,"});
                    maze.title.push_back({"braid 0.333333"});
                    maze.difficulty = 100;
                    setup.titleLines = mazekit::TitleLinesFor(setup, maze.title, 1000);
                    ASSERT_LE(setup.titleLines, mazekit::MostTitleLines(setup));
                    const QSize largest = mazekit::LargestReadable(setup);
                    maze.width = t.answer ? largest.width() : 1;  // the largest and the smallest
                    maze.height = t.answer ? largest.height() : 1;
                    const std::string what = std::string(t.what) + ", " + std::to_string(perPage) +
                                             " a page" +
                                             (paper == mazekit::Paper::A4 ? " A4" : " letter") +
                                             (ends == mazekit::Ends::Given ? ", given ends" : "");
                    for (const int slot : {0, perPage - 1}) {
                        const std::vector<mazekit::TitleLine> lines =
                            mazekit::LayOutTitle(setup, slot, maze, 1000, t.answer);
                        ASSERT_FALSE(lines.empty()) << what;
                        EXPECT_LE(static_cast<int>(lines.size()), setup.titleLines) << what;
                        const QRectF box = mazekit::SlotBox(setup, slot);
                        const mazekit::MazePlacement place =
                            mazekit::PlaceMaze(setup, slot, maze.width, maze.height);
                        const double mazeTop =
                            place.origin.y() - (ends == mazekit::Ends::Given ? place.cell : 0);
                        QStringList texts;
                        for (const mazekit::TitleLine& line : lines) {
                            EXPECT_GE(line.box.left(), box.left()) << what;
                            EXPECT_LE(line.box.right(), box.right()) << what;
                            EXPECT_GE(line.box.top(), box.top()) << what;
                            EXPECT_LE(line.box.bottom(), mazeTop) << what;
                            texts.append(line.text);
                        }
                        for (std::size_t i = 1; i < lines.size(); ++i)
                            EXPECT_LE(lines[i - 1].box.bottom(), lines[i].box.top()) << what;
                        // Every piece but the shape's name whole on one line, in order.
                        EXPECT_TRUE(texts.front().startsWith("1000. growing-tree")) << what;
                        const QString drawn = texts.join(u' ');
                        QStringList whole = {"seed 4294967295,", "braid 0.333333"};
                        if (t.answer) whole += {"— answer,", "difficulty 100 (hard)"};
                        qsizetype from = 0;
                        for (const QString& piece : whole) {
                            const qsizetype at = drawn.indexOf(piece, from);
                            EXPECT_GE(at, from) << what << ": " << piece.toStdString();
                            from = std::max(from, at);
                        }
                        EXPECT_TRUE(texts.back().endsWith(t.answer ? "difficulty 100 (hard)"
                                                                   : "braid 0.333333"))
                            << what;
                        if (!t.shape.isEmpty()) {
                            // Whole, or its middle given up: its start and its end are kept.
                            const qsizetype on = drawn.indexOf(" on ");
                            const qsizetype seed = drawn.indexOf(" seed 4294967295,");
                            ASSERT_TRUE(on > 0 && seed > on) << what;
                            const QString shown = drawn.mid(on + 4, seed - on - 4);
                            if (shown != t.shape) {
                                EXPECT_TRUE(shown.contains(u'…')) << what << shown.toStdString();
                                EXPECT_TRUE(t.shape.startsWith(shown.section(u'…', 0, 0)));
                                EXPECT_TRUE(t.shape.endsWith(shown.section(u'…', 1)));
                            }
                        }
                    }
                }
}

// A title is given the room it needs, no more: a short one leaves the maze the room it had.
TEST(MazekitPrint, ATitleIsGivenTheLinesItNeedsUpToTwoOrFourAtFourAPage) {
    const std::vector<mazekit::TitlePiece> plain = {{"kruskal"}, {"30 × 30,"}, {"seed 4294967295"}};
    std::vector<mazekit::TitlePiece> shaped = {{"wilson"}, {"40 × 40"}, {"on"}};
    shaped.push_back({QString(200, u'n') + ".png,", true});
    shaped.push_back({"seed 4294967295"});
    struct Case {
        int perPage;
        const std::vector<mazekit::TitlePiece>* title;
        int lines;
    };
    const Case cases[] = {{1, &plain, 1},  {2, &plain, 1},  {4, &plain, 2},
                          {1, &shaped, 2}, {2, &shaped, 2}, {4, &shaped, 4}};
    for (const Case& c : cases) {
        const mazekit::SheetSetup setup{mazekit::Paper::A4, c.perPage};
        EXPECT_EQ(mazekit::TitleLinesFor(setup, *c.title, 9), c.lines)
            << c.perPage << " a page, " << mazekit::TitleText(*c.title).size() << " characters";
    }
    // One line of room is what a title always had: the largest mazes stay as large.
    for (const int perPage : {1, 2, 4}) {
        mazekit::SheetSetup one{mazekit::Paper::A4, perPage}, two = one;
        two.titleLines = 2;
        EXPECT_GT(mazekit::LargestReadable(one).height(), mazekit::LargestReadable(two).height());
    }
}

// The same on the printed page, as a PDF reader finds the words: a sheet of the longest titles
// at 4 a page has every word of its titles inside its slot, the numbers and the difficulties
// whole, and the shape's long file name shortened in its middle.
TEST(MazekitPrint, ThePrintedTitlesStayInTheirSlots) {
    QTemporaryDir dir;
    std::string art;
    for (int y = 0; y < 26; ++y)
        art += (y == 0 ? std::string(25, '.') + "X" : std::string(26, '.')) + "\n";
    const QString shapeName = QString(200, u's') + QStringLiteral("-end.txt");
    const QString maskFile = mazekit_test::WriteFile(dir, shapeName, art);
    const QString pdf = dir.filePath("titles.pdf");
    const ToolResult printed =
        RunTool({"print", "growing-tree", "26", "26", "--pick", "mixed:0.000000000000000001",
                 "--mask", maskFile, "--count", "4", "--per-page", "4", "--seed", "4294967290",
                 "--braid", "0.333333", "-o", pdf});
    ASSERT_EQ(printed.status, 0) << printed.err;
    mazekit::SheetSetup setup{mazekit::Paper::A4, 4};
    const QRegularExpression wordPattern(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    const QString bbox = Poppler("pdftotext", {"-bbox", pdf, "-"});
    const QStringList pages = bbox.split("<page ", Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(pages.size(), 2);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QStringList words;
        auto match = wordPattern.globalMatch(pages[page]);
        while (match.hasNext()) {
            const QRegularExpressionMatch word = match.next();
            const QRectF box(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                             QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()));
            words.append(word.captured(5));
            if (word.captured(5) == "Page" || word.captured(5) == "Answers,") break;  // footer
            bool inSlot = false;
            for (int slot = 0; slot < 4; ++slot)
                inSlot = inSlot ||
                         mazekit::SlotBox(setup, slot).adjusted(-0.5, -1, 0.5, 0).contains(box);
            EXPECT_TRUE(inSlot) << "page " << page + 1 << ": \"" << word.captured(5).toStdString()
                                << "\" at " << box.left() << ".." << box.right() << ", "
                                << box.top() << ".." << box.bottom();
        }
        // A reader gives the "ffi" of "difficulty" as the font's one ligature.
        const QString text = words.join(u' ').normalized(QString::NormalizationForm_KC);
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(words.contains(QStringLiteral("%1.").arg(i))) << text.toStdString();
        EXPECT_EQ(text.count("seed 42949672"), 4) << text.toStdString();
        // The shape's name shortened in its middle: a start of it, "…" (read as "..."), an end.
        auto shape = QRegularExpression(" on (s+)\\.\\.\\.([^ ]*) seed ").globalMatch(text);
        int shapes = 0;
        for (; shape.hasNext(); ++shapes)
            EXPECT_TRUE((shapeName + u',').endsWith(shape.next().captured(2)))
                << text.toStdString();
        EXPECT_EQ(shapes, 4) << text.toStdString();
        if (page == 1) {
            EXPECT_EQ(text.count(QRegularExpression("difficulty \\d+ \\((easy|medium|hard)\\)")), 4)
                << text.toStdString();
        }
    }
}
