// mazekit render: PNG and SVG pictures of the walls and the path, as the workbench draws them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstring>
#include <random>

#include "Generators.h"
#include "GridView.h"
#include "MazeChecks.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "MazeShapes.h"
#include "PathSearch.h"
#include "Picture.h"
#include "QtCanvas.h"
#include "SvgCanvas.h"
#include "ToolRun.h"

using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

using testing_support::BinaryTree;
using testing_support::Comb;
using testing_support::Serpentine;

namespace {

// 3 x 2: (0, 0) opens to (1, 0), which opens down to (1, 1), and the bottom row is open. The way
// to (2, 1) is four cells, and (2, 0) and (0, 1) are dead ends.
const std::vector<std::string> kMaze = {
    "+--+--+--+", "|     |  |", "+--+  +  +", "|        |", "+--+--+--+",
};

// A serpentine with a shortcut down from (0, 0): the depth-first search winds through all nine
// cells, the shortest way takes five.
const std::vector<std::string> kShortcut = {
    "+--+--+--+", "|        |", "+  +--+  +", "|        |",
    "+  +--+--+", "|        |", "+--+--+--+",
};

bool IsBlack(const QImage& image, int x, int y) {
    // The alpha byte is masked off, and only pure black counts, so a grey smoothed pixel is not
    // black.
    return (image.pixel(x, y) & 0xFFFFFFu) == 0;
}

// Checks every wall's middle pixel and every cell's centre against the maze:
// black exactly where a wall stands or the path passes. Offset 10, as the workbench.
void ExpectPicture(const QImage& image, const core::Maze& grid,
                   const std::vector<core::CellPos>& path, int cell, const char* what) {
    // 10 pixels of margin on each side plus one column for the last wall line, which sits at 10 +
    // Width * cell. For example, 3 cells at 16 give 48 + 21 = 69.
    ASSERT_EQ(image.width(), grid.Width() * cell + 21) << what;
    ASSERT_EQ(image.height(), grid.Height() * cell + 21) << what;
    // x and y reach Width and Height, and grid(Width, y).West and grid(x, Height).North are read.
    // The maze therefore holds one column and row past its cells for the east and south frame, as
    // the 61 x 11 maze built for 60 x 10 below shows.
    for (int x = 0; x <= grid.Width(); ++x)
        for (int y = 0; y <= grid.Height(); ++y) {
            // The pixel line where the wall north of, or west of, cell (x, y) is drawn.
            const int left = 10 + x * cell, top = 10 + y * cell;
            if (x < grid.Width()) {
                // The midpoint of the north wall, halfway along the cell's top edge.
                EXPECT_EQ(IsBlack(image, left + cell / 2, top), grid(x, y).North != 0)
                    << what << ": north of " << x << "," << y;
            }
            if (y < grid.Height()) {
                EXPECT_EQ(IsBlack(image, left, top + cell / 2), grid(x, y).West != 0)
                    << what << ": west of " << x << "," << y;
            }
            if (x < grid.Width() && y < grid.Height()) {
                const bool onPath =
                    std::find(path.begin(), path.end(), core::CellPos{x, y}) != path.end();
                // The centre of a cell is black only if the path's dot is drawn there, so a dot
                // off the path also fails.
                EXPECT_EQ(IsBlack(image, left + cell / 2, top + cell / 2), onPath)
                    << what << ": centre of " << x << "," << y;
            }
        }
    EXPECT_FALSE(IsBlack(image, 5, 5)) << what;  // the margin is white
}

// The straight lines in the d attributes of the SVG's paths: one h, v or l each.
int SvgSegments(const std::string& svg) {
    // Only h, v and l command letters are counted. Moves (M) add nothing, so a wall drawn in
    // several pieces raises the count.
    int segments = 0;
    for (std::size_t at = svg.find(" d=\""); at != std::string::npos;
         at = svg.find(" d=\"", at + 1)) {
        // Scanning stops at the closing quote of the d attribute.
        const std::size_t end = svg.find('"', at + 4);
        for (std::size_t i = at + 4; i < end; ++i)
            if (std::strchr("hvlHVL", svg[i])) ++segments;
    }
    return segments;
}

QImage RenderSvg(const QString& path) {
    QSvgRenderer renderer(path);
    // An invalid file gives a null image, which the size checks that follow then fail.
    if (!renderer.isValid()) return {};
    // RGB32 has no alpha, so any pixel the SVG does not paint stays red.
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::red);  // the picture must paint its own white ground
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace

TEST(MazekitRender, PngAndSvgShowTheWallsAndThePath) {
    QTemporaryDir dir;
    const core::Maze grid = testing_support::ParseDrawing(kMaze);
    // The maze text gets an explicit 3 x 2 size.
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 3, 2));
    const std::vector<core::CellPos> path = core::SearchPath(grid, {0, 0}, {2, 1});
    // The four cells (0, 0), (1, 0), (1, 1) and (2, 1).
    ASSERT_EQ(path.size(), 4u);
    struct Case {
        QStringList options;
        int cell;
        bool solve;
    };
    // No option means 16 pixels a cell. --cell 9 also checks an odd size, where cell / 2 rounds
    // down.
    const Case cases[] = {
        {{}, 16, false}, {{"--solve"}, 16, true}, {{"--solve", "--cell", "9"}, 9, true}};
    for (const Case& c : cases) {
        const std::string what = c.options.join(' ').toStdString();
        // With an upper-case extension, the test still expects render to write SVG.
        const QString png = dir.filePath("m.png"), svg = dir.filePath("m.SVG");
        for (const QString& out : {png, svg}) {
            const ToolResult result = RunTool(QStringList{"render", maze, "-o", out} + c.options);
            EXPECT_EQ(result.status, 0) << result.err;
            // A successful render writes nothing on standard output or stderr.
            EXPECT_EQ(result.out + result.err, "");
        }
        // The format is named, so the file is read as PNG whatever its extension.
        const QImage fromPng(png, "png");
        ExpectPicture(fromPng, grid, c.solve ? path : std::vector<core::CellPos>{}, c.cell,
                      ("PNG " + what).c_str());
        const QImage fromSvg = RenderSvg(svg);
        ExpectPicture(fromSvg, grid, c.solve ? path : std::vector<core::CellPos>{}, c.cell,
                      ("SVG " + what).c_str());
        // The SVG's lines cover exactly the PNG's pixels; the renderer smooths
        // the dots' rims, so only the dots' boxes may differ.
        ASSERT_EQ(fromSvg.size(), fromPng.size());
        auto inDot = [&](int x, int y) {
            if (!c.solve) return false;
            for (const core::CellPos& p : path) {
                // The dot's centre. For cell 9: x 0 gives 10 + 9 / 2 = 14 and x 1 gives 10 + 27 /
                // 2 = 23, both in integer arithmetic.
                const int cx = 10 + (2 * p.x + 1) * c.cell / 2,
                          cy = 10 + (2 * p.y + 1) * c.cell / 2;
                // A 6 x 6 box around the centre, where smoothing may differ.
                if (x >= cx - 3 && x < cx + 3 && y >= cy - 3 && y < cy + 3) return true;
            }
            return false;
        };
        int differ = 0;
        for (int y = 0; y < fromPng.height(); ++y)
            for (int x = 0; x < fromPng.width(); ++x)
                if (!inDot(x, y) && IsBlack(fromPng, x, y) != IsBlack(fromSvg, x, y)) ++differ;
        EXPECT_EQ(differ, 0) << what;
    }
}

TEST(MazekitRender, SolveMarksTheShortestWayAndDepthFirstTheWindowsSearch) {
    QTemporaryDir dir;
    const core::Maze grid = testing_support::ParseDrawing(kShortcut);
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 3, 3));
    // Down the left column from (0, 0), then right along the bottom row.
    const std::vector<core::CellPos> shortest = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    // This search winds through every one of the nine cells before it reaches (2, 2).
    const std::vector<core::CellPos> search = core::SearchPath(grid, {0, 0}, {2, 2});
    ASSERT_EQ(search.size(), 9u);
    // Plain --solve must draw the shortest way, and depth-first must draw the search's own path.
    for (const auto& [options, path] :
         {std::pair{QStringList{"--solve"}, shortest},
          std::pair{QStringList{"--solve", "--method", "depth-first"}, search}}) {
        const std::string what = options.join(' ').toStdString();
        const QString png = dir.filePath("m.png");
        const ToolResult result = RunTool(QStringList{"render", maze, "-o", png} + options);
        ASSERT_EQ(result.status, 0) << what << ": " << result.err;
        ExpectPicture(QImage(png, "png"), grid, path, 16, what.c_str());
    }
}

// On a perfect maze the shortest way is its one path: the picture is, byte for byte, the one
// drawn with the windows' search.
TEST(MazekitRender, SolveOnAPerfectMazeDrawsTheWindowsSearchByteForByte) {
    QTemporaryDir dir;
    const int w = 14, h = 10;
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants()) {
        // Each variant gets a fresh source with the same seed.
        core::MersenneSource random(5);
        const registry::BuiltMaze built = variant.generator->build(w, h, random, variant.options);
        if (!testing_support::IsPerfectMaze(built.grid, w, h)) continue;  // an unrepaired eller
        const QString file = WriteFile(dir, "m.txt", core::FormatMazeText(built.grid, w, h));
        const core::ReadResult maze = core::ReadMazeFile(file.toStdString(), 2000);
        ASSERT_TRUE(maze.Ok()) << variant.label;
        mazekit::Overlays overlays;
        // Corner to corner, the same ends render uses by default.
        overlays.path = core::SearchPath(maze.maze, {0, 0}, {w - 1, h - 1});
        for (const auto& [ending, format] : {std::pair{".png", mazekit::PictureFormat::Png},
                                             std::pair{".svg", mazekit::PictureFormat::Svg}}) {
            const QString expected = dir.filePath(QString("expected") + ending),
                          rendered = dir.filePath(QString("rendered") + ending);
            // CellSizeFor gives the cell size render picks for this size, so only the path can
            // make the two files differ.
            ASSERT_TRUE(mazekit::WritePicture(expected.toStdString(), format, maze.maze, overlays,
                                              core::CellSizeFor(w, h))
                            .ok);
            const ToolResult result = RunTool({"render", file, "-o", rendered, "--solve"});
            ASSERT_EQ(result.status, 0) << variant.label << ": " << result.err;
            // A byte-for-byte match, so even the same picture encoded differently fails.
            EXPECT_EQ(mazekit_test::ReadFile(rendered), mazekit_test::ReadFile(expected))
                << variant.label << " " << ending;
        }
    }
}

TEST(MazekitRender, BelowFourPixelsACellTheMazeIsABlockRaster) {
    // The maze above at 1, 2 and 3 pixels a cell: each cell N x N pixels, each
    // wall one pixel with its end points, no margin; the path's cells and the
    // openings between them red, the same in the PNG and the SVG.
    QTemporaryDir dir;
    const core::Maze grid = testing_support::ParseDrawing(kMaze);
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 3, 2));
    const std::vector<core::CellPos> path = core::SearchPath(grid, {0, 0}, {2, 1});
    // The path colour compared against below, with alpha masked off.
    constexpr QRgb kRed = 0xD00000;
    for (int n : {1, 2, 3}) {
        // Each cell is n pixels plus one pixel of wall line.
        const int pitch = n + 1;
        const QString png = dir.filePath("m.png"), svg = dir.filePath("m.svg");
        for (const QString& out : {png, svg})
            ASSERT_EQ(RunTool({"render", maze, "-o", out, "--solve", "--cell", QString::number(n)})
                          .status,
                      0);
        const QImage image(png, "png"), drawn = RenderSvg(svg);
        // No margin. For example, n = 2 gives pitch 3 and 3 * 3 + 1 = 10 by 2 * 3 + 1 = 7 pixels.
        ASSERT_EQ(image.size(), QSize(3 * pitch + 1, 2 * pitch + 1)) << n;
        ASSERT_EQ(drawn.size(), image.size()) << n;
        const auto rgb = [](const QImage& picture, int x, int y) {
            return picture.pixel(x, y) & 0xFFFFFFu;
        };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(rgb(drawn, x, y), rgb(image, x, y)) << n << ": " << x << "," << y;
        const auto onPath = [&](int x, int y) {
            return std::find(path.begin(), path.end(), core::CellPos{x, y}) != path.end();
        };
        for (int x = 0; x <= 3; ++x)
            for (int y = 0; y <= 2; ++y) {
                // The corner pixel where the wall lines of cell (x, y) meet.
                const int left = x * pitch, top = y * pitch;
                // The frame corners are tested first, so grid(x - 1, y) and grid(x, y - 1) are
                // read only when x and y are above 0. The corner is black if any of the four walls
                // meeting there stands.
                EXPECT_EQ(rgb(image, left, top) == 0,
                          x == 0 || x == 3 || y == 0 || y == 2 || grid(x, y).North ||
                              grid(x, y).West || grid(x - 1, y).North || grid(x, y - 1).West)
                    << n << ": corner " << x << "," << y;
                if (x < 3) {
                    // An opening in the frame row (y = 0 or 2) is never red. Inside, it is red
                    // when the cells on both sides lie on the path.
                    const bool through = y > 0 && y < 2 && onPath(x, y) && onPath(x, y - 1);
                    // left + 1 is the first pixel of the north wall after the corner.
                    EXPECT_EQ(rgb(image, left + 1, top), grid(x, y).North ? 0u
                                                         : through        ? kRed
                                                                          : 0xFFFFFFu)
                        << n << ": north of " << x << "," << y;
                }
                if (y < 2) {
                    // The same rule for the west opening, with the frame columns x = 0 and 3
                    // excluded.
                    const bool through = x > 0 && x < 3 && onPath(x, y) && onPath(x - 1, y);
                    EXPECT_EQ(rgb(image, left, top + 1), grid(x, y).West ? 0u
                                                         : through       ? kRed
                                                                         : 0xFFFFFFu)
                        << n << ": west of " << x << "," << y;
                }
                if (x < 3 && y < 2) {
                    // left + n is the cell's last pixel before the next wall line.
                    EXPECT_EQ(rgb(image, left + n, top + n), onPath(x, y) ? kRed : 0xFFFFFFu)
                        << n << ": cell " << x << "," << y;
                }
            }
    }
}

TEST(MazekitRender, CellSizeFollowsTheMazeSizeAndAMissingPathIsNoted) {
    QTemporaryDir dir;
    // Every wall standing, so no path links the corners.
    core::Maze walled(61, 11, {1, 1});  // 60 x 10, every wall standing
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(walled, 60, 10));
    const ToolResult result = RunTool({"render", maze, "-o", dir.filePath("w.png"), "--solve"});
    // A missing path is not an error: the picture is still written, and stderr notes it.
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("no path"), std::string::npos) << result.err;
    // At 60 x 10 the size rule is expected to pick 11 pixels a cell.
    ExpectPicture(QImage(dir.filePath("w.png")), walled, {}, 11, "60 x 10");
}

TEST(MazekitRender, AFailedWriteLeavesNoFile) {
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", "1  1\r\n1  1\r\n");
    // The directory does not exist, so the write must fail.
    for (const char* name : {"no/such/dir/m.png", "no/such/dir/m.svg"}) {
        const ToolResult result = RunTool({"render", maze, "-o", dir.filePath(name)});
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_TRUE(mazekit_test::IsOneLine(result.err)) << result.err;
    }
    // Only the maze remains, with no partial picture of either format.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"m.txt"});
}

TEST(MazekitRender, SvgDrawsEachStraightRunOfWallsAsOneLine) {
    struct Case {
        const char* name;
        core::Maze grid;
        int runs;  // the walls' runs, and the two frame lines
    };
    const Case cases[] = {
        {"serpentine 30 x 12", Serpentine(30, 12), 12 + 3},  // the top, 11 rows, the left side
        {"comb 25 x 9", Comb(25, 9), 25 + 3},                // the top, the left side, 24 teeth
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString maze =
            WriteFile(dir, "m.txt", core::FormatMazeText(c.grid, c.grid.Width(), c.grid.Height()));
        const QString svg = dir.filePath("m.svg");
        const ToolResult result = RunTool({"render", maze, "-o", svg});
        ASSERT_EQ(result.status, 0) << result.err;
        // A run split at cell boundaries would count once per piece.
        EXPECT_EQ(SvgSegments(mazekit_test::ReadFile(svg)), c.runs) << c.name;
        ExpectPicture(RenderSvg(svg), c.grid, {}, 16, c.name);
    }
}

TEST(MazekitRender, ABigMazeGivesASmallSvgAndTooLargeAPngIsRefused) {
    QTemporaryDir dir;
    // A million cells, seed 5.
    const core::Maze grid = BinaryTree(1000, 1000, 5);
    const QString maze = WriteFile(dir, "big.txt", core::FormatMazeText(grid, 1000, 1000));
    const QString svg = dir.filePath("big.svg");
    const ToolResult drawn = RunTool({"render", maze, "-o", svg, "--solve"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::string text = mazekit_test::ReadFile(svg);
    EXPECT_LT(text.size(), 5'000'000u);  // about 3.6 MB
    // The file ends with the closing tag, so it was written out in full.
    EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");

    // At 10 pixels a cell the PNG would have 10021 x 10021 pixels.
    const ToolResult refused =
        RunTool({"render", maze, "-o", dir.filePath("big.png"), "--cell", "10"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(mazekit_test::IsOneLine(refused.err)) << refused.err;
    EXPECT_NE(refused.err.find("10021 x 10021"), std::string::npos) << refused.err;
    // The refused PNG must not leave even an empty file.
    EXPECT_FALSE(QFile::exists(dir.filePath("big.png")));
}

TEST(MazekitRender, SvgCanvasPaintsThePixelsOfTheQtCanvas) {
    using canvas::Colour;
    // Lines in all four directions, colour changes between lines (a new path)
    // and shapes (a new group), boxes filled and outlined.
    auto draw = [](canvas::Canvas& canvas) {
        canvas.SetBrushColor(Colour::Navy);
        canvas.FillRect({0, 0, 40, 30});
        canvas.SetPenColor(Colour::White);
        canvas.MoveTo(2, 3);
        canvas.LineTo(30, 3);
        canvas.LineTo(30, 20);
        canvas.SetPenColor(Colour::Teal);
        canvas.LineTo(5, 20);
        canvas.LineTo(5, 8);
        canvas.SetBrushColor(Colour::Blue);
        canvas.Rectangle(10, 6, 20, 14);
        canvas.SetPenColor(Colour::Black);
        canvas.Rectangle(22, 6, 27, 9);
        canvas.MoveTo(0, 29);
        canvas.LineTo(40, 29);
    };
    // A raster canvas, whose pixels are the reference.
    platform::QtCanvas pixels(40, 30);
    draw(pixels);
    platform::SvgCanvas vector(40, 30, "t", "d");
    draw(vector);
    QTemporaryDir dir;
    // Finish returns the SVG text for the drawing made so far.
    const QString svg = WriteFile(dir, "c.svg", vector.Finish());
    const QImage drawn = RenderSvg(svg);
    ASSERT_EQ(drawn.size(), pixels.Image().size());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(drawn.pixel(x, y) & 0xFFFFFFu, pixels.Pixel(x, y)) << x << "," << y;
}

TEST(MazekitRender, SolveWithAMethodTintsTheCellsTheSolverVisitedUnderItsPath) {
    QTemporaryDir dir;
    const core::Maze grid = testing_support::ParseDrawing(kMaze);
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 3, 2));
    // Breadth first reaches the goal (2, 1) before the dead ends (2, 0) and (0, 1), which
    // dead-end filling fills.
    struct Case {
        const char* method;
        std::vector<core::CellPos> unvisited;
    };
    // Dead-end filling is expected to tint every cell, so none is listed.
    const Case cases[] = {{"breadth-first", {{2, 0}, {0, 1}}}, {"dead-end-filling", {}}};
    const std::vector<core::CellPos> path = core::SearchPath(grid, {0, 0}, {2, 1});
    for (const Case& c : cases)
        for (const char* ending : {".png", ".svg"}) {
            const QString out = dir.filePath(QStringLiteral("m") + ending);
            const ToolResult result =
                RunTool({"render", maze, "-o", out, "--solve", "--method", c.method});
            ASSERT_EQ(result.status, 0) << result.err;
            // ".png" and ".svg" differ in their second character.
            const QImage image = ending[1] == 'p' ? QImage(out, "png") : RenderSvg(out);
            ExpectPicture(image, grid, path, 16, c.method);
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 2; ++y) {
                    // Every cell not listed as unvisited must show the tint.
                    const bool tinted = std::find(c.unvisited.begin(), c.unvisited.end(),
                                                  core::CellPos{x, y}) == c.unvisited.end();
                    // A point between the dot and the walls.
                    EXPECT_EQ(image.pixel(10 + x * 16 + 3, 10 + y * 16 + 3) & 0xFFFFFFu,
                              tinted ? 0xcfe2f3u : 0xffffffu)
                        << c.method << ending << " " << x << "," << y;
                }
        }
    // Plain --solve stays black on white, and a solver's options need --solve.
    EXPECT_EQ(RunTool({"render", maze, "-o", dir.filePath("p.png"), "--solve"}).status, 0);
    // Without --method nothing is tinted, so every pixel stays grey.
    EXPECT_TRUE(QImage(dir.filePath("p.png"), "png").allGray());
    // --method or --seed without --solve; --heat or --longest with --method; and --seed with
    // a-star.
    for (const QStringList& refused :
         {QStringList{"--method", "a-star"}, QStringList{"--seed", "1"},
          QStringList{"--solve", "--method", "a-star", "--heat"},
          QStringList{"--solve", "--method", "a-star", "--longest"},
          QStringList{"--solve", "--method", "a-star", "--seed", "1"}}) {
        const ToolResult result =
            RunTool(QStringList{"render", maze, "-o", dir.filePath("r.png")} + refused);
        EXPECT_EQ(result.status, 2) << refused.join(' ').toStdString();
        EXPECT_TRUE(mazekit_test::IsOneLine(result.err)) << result.err;
    }
}
