// mazekit render --heat: cells coloured by their distance from the start, near to far.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

#include "DistanceMap.h"
#include "HeatPalette.h"
#include "MazeDrawing.h"
#include "MazeFile.h"
#include "MazeShapes.h"
#include "ToolRun.h"

using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

constexpr int kCell = 16;

QRgb CellColour(const QImage& image, int x, int y) {
    // A quarter in from the corner: off the walls and off any path dot.
    return image.pixel(10 + x * kCell + 4, 10 + y * kCell + 4) & 0xFFFFFFu;
}

// The palette step of a colour, or -1.
int Step(QRgb rgb) {
    for (int step = 0; step < analysis::kHeatSteps; ++step)
        if (analysis::HeatPaletteRgb(step) == rgb) return step;
    return -1;
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(MazekitHeat, StartNearFarthestFarNeighboursOneStepApart) {
    // A 12 x 8 serpentine: 95 steps from end to end, more than the palette's 64.
    const core::Maze grid = testing_support::Serpentine(12, 8);
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 12, 8));
    const QString png = dir.filePath("heat.png");
    const ToolResult result = RunTool({"render", maze, "-o", png, "--heat", "--cell", "16"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(Step(CellColour(image, 0, 0)), 0);
    EXPECT_EQ(Step(CellColour(image, 0, 7)), analysis::kHeatSteps - 1);  // the far end
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 8; ++y) {
            ASSERT_GE(Step(CellColour(image, x, y)), 0) << x << "," << y;
            for (int d : {0, 3}) {
                if (!core::CanStep(grid, 12, 8, x, y, d)) continue;
                EXPECT_LE(std::abs(Step(CellColour(image, x, y)) -
                                   Step(CellColour(image, x + core::DirX[d], y + core::DirY[d]))),
                          1)
                    << x << "," << y;
            }
        }
    // Walls stay black on top of the colours.
    EXPECT_EQ(image.pixel(10 + 5 * kCell + 8, 10 + kCell) & 0xFFFFFFu, 0u);
}

TEST(MazekitHeat, FromMovesTheStartAndCutOffCellsAreGrey) {
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+  +--+--+",
        "|        |",
        "+--+--+--+",
    });
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 3, 2));
    const QString png = dir.filePath("heat.png");
    ASSERT_EQ(
        RunTool({"render", maze, "-o", png, "--heat", "--from", "2,1", "--cell", "16"}).status, 0);
    const QImage image(png);
    EXPECT_EQ(CellColour(image, 2, 1), analysis::HeatPaletteRgb(0));
    EXPECT_EQ(CellColour(image, 1, 0), analysis::HeatPaletteRgb(analysis::kHeatSteps - 1));
    EXPECT_EQ(CellColour(image, 2, 0), analysis::kUnreachableRgb);
    EXPECT_EQ(RunTool({"render", maze, "-o", png, "--heat", "--from", "3,0"}).status, 2);
    EXPECT_EQ(RunTool({"render", maze, "-o", png, "--from", "1,1"}).status, 2);  // only with --heat
}

TEST(MazekitHeat, LongestMarksTheLongestPathAndSvgFillsOneBoxPerRun) {
    // Columns hanging from the top row: the longest path runs from the first
    // column's foot to the last one's.
    const core::Maze grid = testing_support::Comb(5, 4);
    QTemporaryDir dir;
    const QString maze = WriteFile(dir, "m.txt", core::FormatMazeText(grid, 5, 4));
    const QString png = dir.filePath("heat.png");
    ASSERT_EQ(RunTool({"render", maze, "-o", png, "--heat", "--longest", "--cell", "16"}).status,
              0);
    const QImage image(png);
    const auto dotted = [&](int x, int y) {
        return (image.pixel(10 + x * kCell + 8, 10 + y * kCell + 8) & 0xFFFFFFu) == 0xFFFFFFu;
    };
    for (int y = 0; y < 4; ++y) {
        EXPECT_TRUE(dotted(0, y)) << y;
        EXPECT_TRUE(dotted(4, y)) << y;
        EXPECT_FALSE(dotted(2, y) && y > 0) << y;
    }
    // Without --heat, --longest marks the same path in black.
    ASSERT_EQ(RunTool({"render", maze, "-o", png, "--longest", "--cell", "16"}).status, 0);
    EXPECT_EQ(QImage(png).pixel(10 + 4 * kCell + 8, 10 + 3 * kCell + 8) & 0xFFFFFFu, 0u);

    // Row y of the comb from (0, 0): distances y, y+1, ..., y+4 along the row
    // below the top one, so every cell is a run of its own, 5 x 4 boxes, plus
    // the white ground.
    const QString svg = dir.filePath("heat.svg");
    ASSERT_EQ(RunTool({"render", maze, "-o", svg, "--heat"}).status, 0);
    EXPECT_EQ(Count(mazekit_test::ReadFile(svg), "<rect"), 1 + 20);
    // A corridor from the middle: equal distances on both sides, but a run is
    // of neighbouring cells, so still one box per cell; a long maze shares
    // colours along its rows.
    const QString wide =
        WriteFile(dir, "wide.txt", core::FormatMazeText(testing_support::Comb(200, 2), 200, 2));
    ASSERT_EQ(RunTool({"render", wide, "-o", svg, "--heat"}).status, 0);
    EXPECT_LT(Count(mazekit_test::ReadFile(svg), "<rect"), 1 + 2 * 200);
}

TEST(MazekitHeat, BlocksMergedAcrossRowsKeepEveryCellsColourInPngSvgAndBlockRaster) {
    // A braided maze whose colours repeat in blocks: each cell's pixel in the
    // PNG, the SVG and the block raster is the colour of its own distance.
    QTemporaryDir dir;
    const QString maze = dir.filePath("m.txt");
    ASSERT_EQ(
        RunTool({"generate", "kruskal", "40", "30", "--seed", "4", "--braid", "0.5", "-o", maze})
            .status,
        0);
    const core::ReadResult read = core::ReadMazeFile(maze.toStdString(), 100);
    ASSERT_TRUE(read.Ok());
    const analysis::DistanceMap heat = analysis::DistancesFrom(read.maze, 40, 30, {0, 0});
    struct Case {
        const char* cell;
        const char* ending;
        int pitch, origin;
    };
    for (const Case& c :
         {Case{"8", "png", 8, 10}, Case{"8", "svg", 8, 10}, Case{"2", "png", 3, 0}}) {
        const QString out = dir.filePath(QStringLiteral("heat.") + c.ending);
        ASSERT_EQ(RunTool({"render", maze, "-o", out, "--heat", "--cell", c.cell}).status, 0);
        QImage image(out);
        if (QString(c.ending) == "svg") {
            QSvgRenderer renderer(out);
            image = QImage(renderer.defaultSize(), QImage::Format_RGB32);
            QPainter painter(&image);
            renderer.render(&painter);
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(image.pixel(c.origin + x * c.pitch + c.pitch / 2,
                                      c.origin + y * c.pitch + c.pitch / 2) &
                              0xFFFFFFu,
                          analysis::HeatRgb(heat.At({x, y}), heat.Farthest()))
                    << c.cell << " " << c.ending << ": " << x << "," << y;
    }
}
