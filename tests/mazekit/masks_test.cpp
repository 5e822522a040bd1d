// mazekit on maze files with a mask: convert keeps it, solve runs between its
// first and last cells, stats counts its cells alone, render draws nothing
// outside it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "MaskedMazes.h"
#include "MazeFile.h"
#include "MazeStats.h"
#include "PathSearch.h"
#include "ToolRun.h"

using mazekit_test::RunTool;
using mazekit_test::ToolResult;
using mazekit_test::WriteFile;

namespace {

// One sample shape: its mask, the maze built on it, and that maze formatted as the file text the
// tool is given.
struct MaskedFile {
    const char* name;
    core::Mask mask;
    core::Maze maze;
    std::string text;
};

// Builds one entry per sample in the order SampleMasks returns them, so index 0 is the sample the
// refusal test relies on; the text is formatted before the mask is moved into the entry, because
// the move leaves the sample's mask unusable.
std::vector<MaskedFile> MaskedFiles() {
    std::vector<MaskedFile> files;
    for (testing_support::NamedMask& sample : testing_support::SampleMasks()) {
        core::Maze maze = testing_support::SpanningTreeOn(sample.mask);
        std::string text =
            core::FormatMazeText(maze, sample.mask.Width(), sample.mask.Height(), sample.mask);
        files.push_back({sample.name, std::move(sample.mask), std::move(maze), std::move(text)});
    }
    return files;
}

// The route solve is expected to print; it dereferences FirstInside and LastInside, so the mask
// needs at least one inside cell.
std::vector<core::CellPos> FirstToLast(const MaskedFile& file) {
    return core::SearchPath(file.maze, *file.mask.FirstInside(), *file.mask.LastInside());
}

// One "x y" line per cell, the form solve prints; an empty path gives an empty string.
std::string Lines(const std::vector<core::CellPos>& cells) {
    std::string text;
    for (const core::CellPos& cell : cells)
        text += std::to_string(cell.x) + " " + std::to_string(cell.y) + "\n";
    return text;
}

// Only the RGB bits are compared, so the pixel's alpha byte has no effect on the result.
bool IsWhite(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
}

bool IsBlack(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFFu) == 0;
}

}  // namespace

// Each sample goes through convert twice, once to standard output and once through -o, and both
// must reproduce the input text byte for byte; the input file is rewritten for every sample in the
// same directory.
TEST(MazekitOnMasks, ConvertKeepsTheMask) {
    QTemporaryDir dir;
    for (const MaskedFile& file : MaskedFiles()) {
        SCOPED_TRACE(file.name);
        const QString in = WriteFile(dir, "in.txt", file.text);
        const ToolResult printed = RunTool({"convert", in});
        EXPECT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.out, file.text);
        const QString out = dir.filePath("out.txt");
        EXPECT_EQ(RunTool({"convert", in, "-o", out}).status, 0);
        EXPECT_EQ(mazekit_test::ReadFile(out), file.text);
    }
}

TEST(MazekitOnMasks, SolveRunsFromTheFirstToTheLastMaskCell) {
    QTemporaryDir dir;
    for (const MaskedFile& file : MaskedFiles()) {
        SCOPED_TRACE(file.name);
        const QString in = WriteFile(dir, "m.txt", file.text);
        const ToolResult solved = RunTool({"solve", in});
        EXPECT_EQ(solved.status, 0) << solved.err;
        EXPECT_EQ(solved.out, Lines(FirstToLast(file)));
        // Dead-end filling fills the mask cells off the path, and no others; with
        // the path it has visited every mask cell, and its shares are of them.
        const ToolResult filled = RunTool({"solve", in, "--method", "dead-end-filling", "--stats"});
        EXPECT_EQ(filled.status, 0) << filled.err;
        // Dead-end filling should enter exactly the mask cells not on the path: with, say, 20
        // inside cells and a 7-cell path it must report "cells entered: 13".
        const long long cells = file.mask.InsideCount();
        const long long offPath = cells - static_cast<long long>(FirstToLast(file).size());
        EXPECT_NE(filled.out.find("cells entered: " + std::to_string(offPath) + "\n"),
                  std::string::npos)
            << filled.out;
        EXPECT_NE(filled.out.find("visited share: 1.0000\n"), std::string::npos) << filled.out;
    }
}

TEST(MazekitOnMasks, ACellOutsideTheMaskIsRefusedAsAnEnd) {
    QTemporaryDir dir;
    const MaskedFile ring = MaskedFiles()[0];
    // The test rests on sample 0 having (1,1) outside its mask; the assertion stops it before any
    // tool run if that stops being true.
    ASSERT_FALSE(ring.mask.Inside(1, 1));
    const QString in = WriteFile(dir, "ring.txt", ring.text);
    // Both ends of solve and the heat map's start in render must all be refused with status 2 and
    // a message naming the cell.
    for (const QStringList& arguments :
         {QStringList{"solve", in, "--from", "1,1"}, QStringList{"solve", in, "--to", "1,1"},
          QStringList{"render", in, "-o", dir.filePath("r.png"), "--heat", "--from", "1,1"}}) {
        const ToolResult refused = RunTool(arguments);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find("1,1 lies outside the maze's mask"), std::string::npos)
            << refused.err;
    }
}

TEST(MazekitOnMasks, StatsCountTheMaskCellsAlone) {
    QTemporaryDir dir;
    for (const MaskedFile& file : MaskedFiles()) {
        SCOPED_TRACE(file.name);
        const ToolResult stats = RunTool({"stats", WriteFile(dir, "m.txt", file.text)});
        EXPECT_EQ(stats.status, 0) << stats.err;
        // The tool's stats must equal the library's figures computed over the mask, so cells
        // outside it count toward nothing.
        EXPECT_EQ(stats.out, analysis::FormatStats(analysis::ComputeStats(file.maze, file.mask)));
        EXPECT_NE(stats.out.find("\ncells: " + std::to_string(file.mask.InsideCount()) + "\n"),
                  std::string::npos);
        EXPECT_NE(stats.out.find("\nloops: 0\n"), std::string::npos);
    }
}

// Every side's middle pixel is black exactly where a wall stands with a mask
// cell beside it; every cell's centre is white outside the mask and, inside,
// coloured by the heat map or black on the path.
TEST(MazekitOnMasks, RenderDrawsNothingOutsideTheMask) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QStringList options;
        int pitch;
        int origin;
    };
    const Case cases[] = {
        {"heat map", {"--heat"}, 16, 10},
        {"path", {"--solve"}, 16, 10},
        {"solver's path", {"--solve", "--method", "dead-end-filling"}, 16, 10},
        {"block raster", {"--heat", "--cell", "3"}, 4, 0},
    };
    for (const MaskedFile& file : MaskedFiles())
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file.name) + ", " + c.name);
            const QString in = WriteFile(dir, "m.txt", file.text);
            const QString out = dir.filePath("m.png");
            const ToolResult drawn = RunTool(QStringList{"render", in, "-o", out} + c.options);
            ASSERT_EQ(drawn.status, 0) << drawn.err;
            EXPECT_EQ(drawn.err, "");
            const QImage image(out);
            ASSERT_FALSE(image.isNull());
            const core::Mask& mask = file.mask;
            const std::vector<core::CellPos> path = FirstToLast(file);
            const bool heat = c.options.contains("--heat");
            const auto at = [&](int gridLine) { return c.origin + gridLine * c.pitch; };
            // Running x and y up to Width and Height also checks the east and south border lines
            // as the north and west sides of the row and column just past the grid; Contains is
            // called with coordinates of -1 and one past the edge.
            for (int x = 0; x <= mask.Width(); ++x)
                for (int y = 0; y <= mask.Height(); ++y) {
                    const bool here = mask.Contains(x, y);
                    if (x < mask.Width()) {
                        const bool wall =
                            file.maze(x, y).North != 0 && (here || mask.Contains(x, y - 1));
                        EXPECT_EQ(IsBlack(image, at(x) + c.pitch / 2, at(y)), wall)
                            << "north of " << x << "," << y;
                    }
                    if (y < mask.Height()) {
                        const bool wall =
                            file.maze(x, y).West != 0 && (here || mask.Contains(x - 1, y));
                        EXPECT_EQ(IsBlack(image, at(x), at(y) + c.pitch / 2), wall)
                            << "west of " << x << "," << y;
                    }
                    // Centres are checked only for real cells and only at pitch 16; the block
                    // raster at pitch 4 has no room for a distinct centre pixel.
                    if (x == mask.Width() || y == mask.Height() || c.pitch < 16) continue;
                    const int cx = at(x) + c.pitch / 2, cy = at(y) + c.pitch / 2;
                    const bool onPath =
                        std::find(path.begin(), path.end(), core::CellPos{x, y}) != path.end();
                    const bool white = IsWhite(image, cx, cy), black = IsBlack(image, cx, cy);
                    // Inside the mask a heat map colours every cell, so only "not white" is
                    // checked; without heat a centre is black exactly when the cell is on the
                    // first-to-last path; outside the mask it must stay white.
                    EXPECT_TRUE(here ? (heat ? !white : black == onPath) : white)
                        << "centre of " << x << "," << y;
                }
        }
}

TEST(MazekitOnMasks, RenderMarksTheLongestPathOnTheMask) {
    QTemporaryDir dir;
    for (const MaskedFile& file : MaskedFiles()) {
        SCOPED_TRACE(file.name);
        const QString out = dir.filePath("m.png");
        const ToolResult drawn =
            RunTool({"render", WriteFile(dir, "m.txt", file.text), "-o", out, "--longest"});
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        const QImage image(out);
        for (int y = 0; y < file.mask.Height(); ++y)
            for (int x = 0; x < file.mask.Width(); ++x)
                if (!file.mask.Inside(x, y)) {
                    // Uses the default layout of origin 10 and pitch 16, so 8 lands on the cell's
                    // centre; only cells outside the mask are checked, and they must stay white
                    // with --longest.
                    EXPECT_TRUE(IsWhite(image, 10 + 16 * x + 8, 10 + 16 * y + 8)) << x << "," << y;
                }
    }
}
