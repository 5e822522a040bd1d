#include "Picture.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include "GridView.h"
#include "Markers.h"
#include "PainterCanvas.h"
#include "QtCanvas.h"

namespace mazekit {

QSize PictureSize(int width, int height, int cellSize) {
    // The frame's right and bottom lines are one pixel wide beyond W x cellSize.
    return {width * cellSize + 2 * kPictureOffset + 1, height * cellSize + 2 * kPictureOffset + 1};
}

void DrawPicture(platform::Canvas& canvas, const core::Maze& grid,
                 const std::vector<core::CellPos>& path, int cellSize) {
    canvas.SetBrushColor(platform::Colour::White);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    core::ShowMaze(canvas, grid, grid.Width(), grid.Height(), cellSize, kPictureOffset);
    // The workbench's visible image has a black brush, which fills the dots.
    canvas.SetBrushColor(platform::Colour::Black);
    core::MarkPathWorkbench(canvas, path, cellSize, kPictureOffset);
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
    QImageWriter writer(&file, "png");
    if (!writer.write(canvas.Image())) return Reason(file.fileName(), writer.errorString());
    return {};
}

std::string WriteSvg(QSaveFile& file, const core::Maze& grid,
                     const std::vector<core::CellPos>& path, int cellSize) {
    const QSize size = PictureSize(grid.Width(), grid.Height(), cellSize);
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Maze %1 x %2").arg(grid.Width()).arg(grid.Height()));
    generator.setDescription(QStringLiteral("Drawn by mazekit"));
    QPainter painter;
    if (!painter.begin(&generator)) return Reason(file.fileName(), "cannot draw the picture");
    // No text is drawn; a named font only keeps the group attributes well formed.
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(12);
    painter.setFont(font);
    PainterCanvas canvas(painter, size.width(), size.height());
    DrawPicture(canvas, grid, path, cellSize);
    painter.end();

    // The generator gives the size in millimetres, which viewers turn into
    // different pixel counts; one user unit is one pixel of the PNG.
    QByteArray svg = buffer.data();
    static const QRegularExpression millimetres(
        QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    const QRegularExpressionMatch match = millimetres.match(QString::fromLatin1(svg.left(200)));
    if (match.hasMatch())
        svg.replace(match.capturedStart(), match.capturedLength(),
                    QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                        .arg(size.width())
                        .arg(size.height())
                        .toLatin1());
    if (file.write(svg) != svg.size()) return Reason(file.fileName(), file.errorString());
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
