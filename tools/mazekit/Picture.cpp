#include "Picture.h"

#include <QImageWriter>
#include <QSaveFile>

#include "GridView.h"
#include "QtCanvas.h"
#include "SvgCanvas.h"
#include "WorkbenchMarkers.h"

namespace mazekit {

QSize PictureSize(int width, int height, int cellSize) {
    // The frame's right and bottom lines are one pixel wide beyond W x cellSize.
    return {width * cellSize + 2 * kPictureOffset + 1, height * cellSize + 2 * kPictureOffset + 1};
}

void DrawPicture(canvas::Canvas& canvas, const core::Maze& grid,
                 const std::vector<core::CellPos>& path, int cellSize) {
    canvas.SetBrushColor(canvas::Colour::White);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    core::ShowMazeRuns(canvas, grid, grid.Width(), grid.Height(), cellSize, kPictureOffset);
    // The workbench's visible image has a black brush, which fills the dots.
    canvas.SetBrushColor(canvas::Colour::Black);
    mazeloom::MarkPath(canvas, path, cellSize, kPictureOffset);
}

namespace {

std::string Reason(const QString& fileName, const QString& why) {
    return ("Cannot write \"" + fileName + "\": " + why + ".").toStdString();
}

std::string WritePng(QSaveFile& file, const core::Maze& grid,
                     const std::vector<core::CellPos>& path, int cellSize) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    platform::QtCanvas canvas(size.width(), size.height());
    DrawPicture(canvas, grid, path, cellSize);
    // The picture is black and white only: at one bit a pixel the same picture
    // is written many times faster, and smaller, than in 24-bit colour.
    const QImage picture = canvas.Image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) return Reason(file.fileName(), writer.errorString());
    return {};
}

std::string WriteSvg(QSaveFile& file, const core::Maze& grid,
                     const std::vector<core::CellPos>& path, int cellSize) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    SvgCanvas canvas(size.width(), size.height(),
                     "Maze " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()),
                     "Drawn by mazekit");
    DrawPicture(canvas, grid, path, cellSize);
    const std::string& svg = canvas.Finish();
    const auto length = static_cast<qint64>(svg.size());
    if (file.write(svg.data(), length) != length)
        return Reason(file.fileName(), file.errorString());
    return {};
}

}  // namespace

std::string WritePicture(const QString& fileName, PictureFormat format, const core::Maze& grid,
                         const std::vector<core::CellPos>& path, int cellSize) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return Reason(fileName, file.errorString());
    const std::string error = format == PictureFormat::Png ? WritePng(file, grid, path, cellSize)
                                                           : WriteSvg(file, grid, path, cellSize);
    if (!error.empty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return Reason(fileName, file.errorString());
    return {};
}

}  // namespace mazekit
