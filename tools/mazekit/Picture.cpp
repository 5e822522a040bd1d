#include "Picture.h"

#include <algorithm>

#include "GridView.h"
#include "HeatPalette.h"
#include "QtCanvas.h"
#include "Runs.h"
#include "SvgCanvas.h"
#include "WorkbenchMarkers.h"

namespace mazekit {

QSize PictureSize(int width, int height, int cellSize) {
    if (cellSize < kBlockCellsBelow)
        return {width * (cellSize + 1) + 1, height * (cellSize + 1) + 1};
    // The frame's right and bottom lines are one pixel wide beyond W x cellSize.
    return {width * cellSize + 2 * kPictureOffset + 1, height * cellSize + 2 * kPictureOffset + 1};
}

namespace {

// The faint tint of the cells a solver visited: the path's black dots and the walls stay clear.
constexpr std::uint32_t kVisitedRgb = 0xcfe2f3;
constexpr std::uint32_t kWhite = 0xffffff;

// Cells in blocks of one colour, `rgb(x, y)` each (white ones left as the
// ground): each row's runs of equal colour, a run carried down while the rows
// below have the same run, one box per block. The boxes do not overlap, so
// the order they are drawn in changes no pixel; an SVG stays a fraction of
// one box a run. `pitch` is a cell's step in pixels and `origin` where cell
// (0, 0) starts.
template <class Colour>
void FillBlocks(canvas::Canvas& canvas, int width, int height, int pitch, int origin, Colour rgb) {
    struct Run {
        int x0, x1, top;
        std::uint32_t rgb;
    };
    const auto fill = [&](const Run& run, int bottom) {
        if (run.rgb == kWhite) return;
        canvas.SetBrushColor(canvas::Rgb(run.rgb));
        canvas.FillRect({origin + run.x0 * pitch, origin + run.top * pitch, origin + run.x1 * pitch,
                         origin + bottom * pitch});
    };
    std::vector<Run> open, next;
    for (int y = 0; y <= height; ++y) {
        next.clear();
        std::size_t above = 0;  // the open runs, in order of x0, met so far
        for (int x = 0; y < height && x < width;) {
            const std::uint32_t colour = rgb(x, y);
            int end = x + 1;
            while (end < width && rgb(end, y) == colour)
                ++end;
            while (above < open.size() && open[above].x0 < x)
                fill(open[above++], y);
            if (above < open.size() && open[above].x0 == x && open[above].x1 == end &&
                open[above].rgb == colour)
                next.push_back(open[above++]);
            else
                next.push_back({x, end, y, colour});
            x = end;
        }
        while (above < open.size())
            fill(open[above++], y);
        std::swap(open, next);
    }
}

// Whether a side between two cells (either may lie outside the grid) is part
// of the maze's picture: always without a mask, else when one of them is a mask cell.
bool SideShown(const core::Mask& mask, int x1, int y1, int x2, int y2) {
    return mask.Empty() || mask.Contains(x1, y1) || mask.Contains(x2, y2);
}

// The heat map or the visited cells, if any, under the walls; nothing outside the mask.
void FillCells(canvas::Canvas& canvas, const core::Maze& grid, const Overlays& overlays, int pitch,
               int origin, const core::Mask& mask) {
    const int width = grid.Width(), height = grid.Height();
    if (const analysis::DistanceMap* heat = overlays.heat) {
        const int farthest = heat->Farthest();
        FillBlocks(canvas, heat->width, heat->height, pitch, origin, [&](int x, int y) {
            return core::InMaze(mask, x, y) ? analysis::HeatRgb(heat->At({x, y}), farthest)
                                            : kWhite;
        });
    } else if (!overlays.visited.empty()) {
        std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * height, 0);
        for (const core::CellPos& cell : overlays.visited)
            visited[static_cast<std::size_t>(cell.y) * width + cell.x] = 1;
        FillBlocks(canvas, width, height, pitch, origin, [&](int x, int y) {
            return visited[static_cast<std::size_t>(y) * width + x] ? kVisitedRgb : kWhite;
        });
    }
}

// The block raster: walls as one-pixel runs, cells N x N between them.
void DrawBlocks(canvas::Canvas& canvas, const core::Maze& grid,
                const std::vector<core::CellPos>& path, int cellSize, const core::Mask& mask) {
    const int pitch = cellSize + 1;
    const int width = grid.Width(), height = grid.Height();
    canvas.SetBrushColor(canvas::Colour::Black);
    // Row j's north sides, then column i's west sides, each run of walls one box.
    for (int j = 0; j <= height; ++j)
        ForEachRun(
            width, [&](int x) { return grid(x, j).North == 1 && SideShown(mask, x, j, x, j - 1); },
            [&](int x, int end) {
                canvas.FillRect({x * pitch, j * pitch, end * pitch + 1, j * pitch + 1});
            });
    for (int i = 0; i <= width; ++i)
        ForEachRun(
            height, [&](int y) { return grid(i, y).West == 1 && SideShown(mask, i, y, i - 1, y); },
            [&](int y, int end) {
                canvas.FillRect({i * pitch, y * pitch, i * pitch + 1, end * pitch + 1});
            });
    // The path: each cell, and the opening it came through from the one before.
    canvas.SetBrushColor(canvas::Rgb(0xD00000));
    for (std::size_t k = 0; k < path.size(); ++k) {
        const core::CellPos cell = path[k];
        canvas::Rect box{cell.x * pitch + 1, cell.y * pitch + 1, (cell.x + 1) * pitch,
                         (cell.y + 1) * pitch};
        if (k > 0) {
            const core::CellPos from = path[k - 1];
            box.Left = std::min(box.Left, from.x * pitch + 1);
            box.Top = std::min(box.Top, from.y * pitch + 1);
            box.Right = std::max(box.Right, (from.x + 1) * pitch);
            box.Bottom = std::max(box.Bottom, (from.y + 1) * pitch);
        }
        canvas.FillRect(box);
    }
}

}  // namespace

void ShowMaskedMaze(canvas::Canvas& canvas, const core::Maze& grid, const core::Mask& mask,
                    int cellSize, int mazeOffset) {
    const int width = std::min(grid.Width(), mask.Width());
    const int height = std::min(grid.Height(), mask.Height());
    const auto at = [&](int gridLine) { return mazeOffset + gridLine * cellSize; };
    // Each run of shown walls along one grid line is one line, its end point
    // drawn too, so that the outline's corners close.
    canvas.SetPenColor(canvas::Colour::Black);
    for (int y = 0; y <= height; ++y)
        ForEachRun(
            width, [&](int x) { return grid(x, y).North != 0 && SideShown(mask, x, y, x, y - 1); },
            [&](int x, int end) {
                canvas.MoveTo(at(x), at(y));
                canvas.LineTo(at(end) + 1, at(y));
            });
    for (int x = 0; x <= width; ++x)
        ForEachRun(
            height, [&](int y) { return grid(x, y).West != 0 && SideShown(mask, x, y, x - 1, y); },
            [&](int y, int end) {
                canvas.MoveTo(at(x), at(y));
                canvas.LineTo(at(x), at(end) + 1);
            });
}

void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid, const Overlays& overlays,
                 int cellSize, const core::Mask& mask) {
    canvas.SetBrushColor(canvas::Colour::White);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    if (cellSize < kBlockCellsBelow) {
        FillCells(canvas, grid, overlays, cellSize + 1, 0, mask);
        DrawBlocks(canvas, grid, overlays.path, cellSize, mask);
        return;
    }
    FillCells(canvas, grid, overlays, cellSize, kPictureOffset, mask);
    if (mask.Empty())
        core::ShowMazeRuns(canvas, grid, grid.Width(), grid.Height(), cellSize, kPictureOffset);
    else
        ShowMaskedMaze(canvas, grid, mask, cellSize, kPictureOffset);
    // The workbench's visible image has a black brush, which fills the dots.
    canvas.SetBrushColor(overlays.heat ? canvas::Colour::White : canvas::Colour::Black);
    mazeloom::MarkPath(canvas, overlays.path, cellSize, kPictureOffset);
}

core::SaveResult WritePicture(const std::string& fileName, PictureFormat format,
                              const core::Maze& grid, const Overlays& overlays, int cellSize,
                              const core::Mask& mask) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    if (format == PictureFormat::Svg) {
        platform::SvgCanvas canvas(
            size.width(), size.height(),
            "Maze " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()),
            "Drawn by mazekit");
        DrawPicture(canvas, grid, overlays, cellSize, mask);
        return platform::SavePictureFile(fileName, canvas.Finish());
    }
    platform::QtCanvas canvas(size.width(), size.height());
    DrawPicture(canvas, grid, overlays, cellSize, mask);
    // Without colours (a heat map, visited cells, a block raster's red path)
    // the picture is black and white only: at one bit a pixel the same picture
    // is written many times faster, and smaller, than in 24-bit colour.
    const bool coloured = overlays.heat || !overlays.visited.empty() ||
                          (cellSize < kBlockCellsBelow && !overlays.path.empty());
    return platform::SavePngFile(
        fileName, coloured
                      ? canvas.Image()
                      : canvas.Image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

}  // namespace mazekit
