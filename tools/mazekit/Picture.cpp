#include "Picture.h"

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

core::SaveResult WritePicture(const std::string& fileName, PictureFormat format,
                              const core::Maze& grid, const std::vector<core::CellPos>& path,
                              int cellSize) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    if (format == PictureFormat::Svg) {
        SvgCanvas canvas(
            size.width(), size.height(),
            "Maze " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()),
            "Drawn by mazekit");
        DrawPicture(canvas, grid, path, cellSize);
        return platform::SavePictureFile(fileName, canvas.Finish());
    }
    platform::QtCanvas canvas(size.width(), size.height());
    DrawPicture(canvas, grid, path, cellSize);
    // The picture is black and white only: at one bit a pixel the same picture
    // is written many times faster, and smaller, than in 24-bit colour.
    return platform::SavePngFile(
        fileName, canvas.Image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

}  // namespace mazekit
