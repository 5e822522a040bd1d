// Pictures saved the way maze files are: drawn and encoded in memory, then
// handed whole to core's careful save (links followed, read-only files refused,
// permissions and attributes kept, nothing left behind by a kill).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <string_view>

#include "SafeSave.h"

class QPainter;

namespace platform {

enum class PictureFormat { Png, Svg, Pdf };

// Saves bytes already encoded. `path` is the file name as the system takes it
// (any bytes, UTF-8 or not).
core::SaveResult SavePictureFile(const std::string& path, std::string_view bytes);

// Encodes `image` as PNG in memory and saves it. An image that cannot be
// encoded is Other with ENOMEM, and no file is touched.
core::SaveResult SavePngFile(const std::string& path, const QImage& image);

// Draws a picture of `size` pixels (PNG), user units (SVG) or points (PDF, one
// page of that size) through `draw`, then saves it. The PNG starts white.
core::SaveResult SavePicture(const std::string& path, PictureFormat format, QSize size,
                             const std::function<void(QPainter&)>& draw);

}  // namespace platform
