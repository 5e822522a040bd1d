/*
 * Encodes pictures in memory and hands the bytes to core::SaveFileContents, so no file is touched
 * until encoding has succeeded. Every encoding failure becomes the same result, Other with ENOMEM,
 * through NotEncoded. SavePicture paints through the caller's draw function onto a white PNG
 * image, an SVG generator or a PDF writer; the latter two write into a QBuffer.
 */
#include "PictureFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cerrno>

namespace platform {

namespace {

core::SaveResult NotEncoded() {
    return {false, {core::SaveFailureKind::Other, ENOMEM}};
}

// Draws on `device` through `draw`; false when the painter cannot start.
bool Paint(QPaintDevice& device, const std::function<void(QPainter&)>& draw) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    draw(painter);
    // end()'s result counts too, so a painter that fails while finishing is a failure.
    return painter.end();
}

}  // namespace

core::SaveResult SavePictureFile(const std::string& path, std::string_view bytes) {
    return core::SaveFileContents(path, bytes);
}

core::SaveResult SavePngFile(const std::string& path, const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return NotEncoded();
    const QByteArray& bytes = buffer.data();
    return SavePictureFile(path, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

core::SaveResult SavePicture(const std::string& path, PictureFormat format, QSize size,
                             const std::function<void(QPainter&)>& draw) {
    if (format == PictureFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        // A failed allocation or an empty size gives a null image, which cannot be painted on.
        if (image.isNull()) return NotEncoded();
        image.fill(Qt::white);
        if (!Paint(image, draw)) return NotEncoded();
        return SavePngFile(path, image);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);  // one unit is one CSS pixel, as a browser shows it
        if (!Paint(svg, draw)) return NotEncoded();
    } else {
        // Any format other than Png and Svg is drawn as PDF.
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(72);  // one unit is one point
        if (!Paint(pdf, draw)) return NotEncoded();
    }
    const QByteArray& bytes = buffer.data();
    return SavePictureFile(path, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

}  // namespace platform
