#include "Picture.h"

#include "GridView.h"
#include "HeatPalette.h"
#include "QtCanvas.h"
#include "SvgCanvas.h"
#include "WorkbenchMarkers.h"

namespace mazekit {

QSize PictureSize(int width, int height, int cellSize) {
    // The frame's right and bottom lines are one pixel wide beyond W x cellSize.
    return {width * cellSize + 2 * kPictureOffset + 1, height * cellSize + 2 * kPictureOffset + 1};
}

namespace {

// The faint tint of the cells a solver visited: the path's black dots and the walls stay clear.
constexpr std::uint32_t kVisitedRgb = 0xcfe2f3;

// Each row's cells in runs of one colour, one box per run; `rgb` gives a cell's colour, or
// kWhite for none.
constexpr std::uint32_t kWhite = 0xffffff;
template <class Colour>
void FillRuns(canvas::Canvas& canvas, int width, int height, int cellSize, Colour rgb) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            const std::uint32_t colour = rgb(x, y);
            int end = x + 1;
            while (end < width && rgb(end, y) == colour)
                ++end;
            if (colour != kWhite) {
                canvas.SetBrushColor(canvas::Rgb(colour));
                canvas.FillRect({kPictureOffset + x * cellSize, kPictureOffset + y * cellSize,
                                 kPictureOffset + end * cellSize,
                                 kPictureOffset + (y + 1) * cellSize});
            }
            x = end;
        }
}

}  // namespace

void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid, const Overlays& overlays,
                 int cellSize) {
    canvas.SetBrushColor(canvas::Colour::White);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    const int width = grid.Width(), height = grid.Height();
    if (const analysis::DistanceMap* heat = overlays.heat) {
        const int farthest = heat->Farthest();
        FillRuns(canvas, heat->width, heat->height, cellSize, [&](int x, int y) {
            return analysis::HeatRgb(heat->At({x, y}), farthest);
        });
    } else if (!overlays.visited.empty()) {
        std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * height, 0);
        for (const core::CellPos& cell : overlays.visited)
            visited[static_cast<std::size_t>(cell.y) * width + cell.x] = 1;
        FillRuns(canvas, width, height, cellSize, [&](int x, int y) {
            return visited[static_cast<std::size_t>(y) * width + x] ? kVisitedRgb : kWhite;
        });
    }
    core::ShowMazeRuns(canvas, grid, width, height, cellSize, kPictureOffset);
    // The workbench's visible image has a black brush, which fills the dots.
    canvas.SetBrushColor(overlays.heat ? canvas::Colour::White : canvas::Colour::Black);
    mazeloom::MarkPath(canvas, overlays.path, cellSize, kPictureOffset);
}

core::SaveResult WritePicture(const std::string& fileName, PictureFormat format,
                              const core::Maze& grid, const Overlays& overlays, int cellSize) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    if (format == PictureFormat::Svg) {
        SvgCanvas canvas(
            size.width(), size.height(),
            "Maze " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()),
            "Drawn by mazekit");
        DrawPicture(canvas, grid, overlays, cellSize);
        return platform::SavePictureFile(fileName, canvas.Finish());
    }
    platform::QtCanvas canvas(size.width(), size.height());
    DrawPicture(canvas, grid, overlays, cellSize);
    // Without colours the picture is black and white only: at one bit a pixel the same picture
    // is written many times faster, and smaller, than in 24-bit colour.
    const bool coloured = overlays.heat || !overlays.visited.empty();
    return platform::SavePngFile(
        fileName, coloured
                      ? canvas.Image()
                      : canvas.Image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

}  // namespace mazekit
