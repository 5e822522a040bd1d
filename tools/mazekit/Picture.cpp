#include "Picture.h"

#include <QImageWriter>
#include <QSaveFile>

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

namespace {

std::string Reason(const QString& fileName, const QString& why) {
    return ("Cannot write \"" + fileName + "\": " + why + ".").toStdString();
}

std::string WritePng(QSaveFile& file, const core::Maze& grid,
                     const std::vector<core::CellPos>& path, int cellSize,
                     const analysis::DistanceMap* heat) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    platform::QtCanvas canvas(size.width(), size.height());
    DrawPicture(canvas, grid, path, cellSize, heat);
    // Without a heat map the picture is black and white only: at one bit a
    // pixel the same picture is written many times faster, and smaller, than
    // in 24-bit colour.
    const QImage picture =
        heat ? canvas.Image()
             : canvas.Image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) return Reason(file.fileName(), writer.errorString());
    return {};
}

std::string WriteSvg(QSaveFile& file, const core::Maze& grid,
                     const std::vector<core::CellPos>& path, int cellSize,
                     const analysis::DistanceMap* heat) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    SvgCanvas canvas(size.width(), size.height(),
                     "Maze " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()),
                     "Drawn by mazekit");
    DrawPicture(canvas, grid, path, cellSize, heat);
    const std::string& svg = canvas.Finish();
    const auto length = static_cast<qint64>(svg.size());
    if (file.write(svg.data(), length) != length)
        return Reason(file.fileName(), file.errorString());
    return {};
}

}  // namespace

std::string WritePicture(const QString& fileName, PictureFormat format, const core::Maze& grid,
                         const std::vector<core::CellPos>& path, int cellSize,
                         const analysis::DistanceMap* heat) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return Reason(fileName, file.errorString());
    const std::string error = format == PictureFormat::Png
                                  ? WritePng(file, grid, path, cellSize, heat)
                                  : WriteSvg(file, grid, path, cellSize, heat);
    if (!error.empty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return Reason(fileName, file.errorString());
    return {};
}

}  // namespace mazekit
