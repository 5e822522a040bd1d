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

// Each row's cells in runs of one colour, one box per run.
void FillHeat(canvas::Canvas& canvas, const analysis::DistanceMap& heat, int cellSize) {
    const int farthest = heat.Farthest();
    for (int y = 0; y < heat.height; ++y)
        for (int x = 0; x < heat.width;) {
            const std::uint32_t rgb = analysis::HeatRgb(heat.At({x, y}), farthest);
            int end = x + 1;
            while (end < heat.width && analysis::HeatRgb(heat.At({end, y}), farthest) == rgb)
                ++end;
            canvas.SetBrushColor(canvas::Rgb(rgb));
            canvas.FillRect({kPictureOffset + x * cellSize, kPictureOffset + y * cellSize,
                             kPictureOffset + end * cellSize, kPictureOffset + (y + 1) * cellSize});
            x = end;
        }
}

}  // namespace

void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid,
                 const std::vector<core::CellPos>& path, int cellSize,
                 const analysis::DistanceMap* heat) {
    canvas.SetBrushColor(canvas::Colour::White);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    if (heat) FillHeat(canvas, *heat, cellSize);
    core::ShowMazeRuns(canvas, grid, grid.Width(), grid.Height(), cellSize, kPictureOffset);
    // The workbench's visible image has a black brush, which fills the dots.
    canvas.SetBrushColor(heat ? canvas::Colour::White : canvas::Colour::Black);
    mazeloom::MarkPath(canvas, path, cellSize, kPictureOffset);
}

core::SaveResult WritePicture(const std::string& fileName, PictureFormat format,
                              const core::Maze& grid, const std::vector<core::CellPos>& path,
                              int cellSize, const analysis::DistanceMap* heat) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    if (format == PictureFormat::Svg) {
        SvgCanvas canvas(
            size.width(), size.height(),
            "Maze " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()),
            "Drawn by mazekit");
        DrawPicture(canvas, grid, path, cellSize, heat);
        return platform::SavePictureFile(fileName, canvas.Finish());
    }
    platform::QtCanvas canvas(size.width(), size.height());
    DrawPicture(canvas, grid, path, cellSize, heat);
    // Without a heat map the picture is black and white only: at one bit a
    // pixel the same picture is written many times faster, and smaller, than
    // in 24-bit colour.
    return platform::SavePngFile(
        fileName, heat ? canvas.Image()
                       : canvas.Image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

}  // namespace mazekit
