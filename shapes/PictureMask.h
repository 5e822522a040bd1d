// Masks from pictures (any format Qt reads), and from a mask file that holds a picture or
// ASCII art. The only part of the shapes that needs the toolkit.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>

#include "MaskSource.h"

namespace shapes {

// A picture wider or higher than this is refused before it is decoded.
inline constexpr int kMaxPictureSide = 8192;
// Qt refuses to allocate a decoded image larger than this (8192 x 8192 at four bytes a pixel),
// for the formats whose header does not give the size.
inline constexpr int kPictureAllocationMiB = 256;
// The largest mask file read, picture or ASCII.
inline constexpr std::uint64_t kMaxMaskFileBytes = std::uint64_t{64} << 20;

// The mask a picture draws for a width x height maze. The picture's size comes from its
// header first: more than kMaxPictureSide pixels a side is PictureTooLarge, data Qt cannot
// decode PictureUnreadable with Qt's reason. Decoded, the picture is laid on white
// (alpha composited), and cell (x, y) takes the pixels from floor(x PW / W) up to
// floor((x + 1) PW / W) across (at least one pixel) and likewise down; the cell is inside
// when the mean lightness of those pixels, 0.299 R + 0.587 G + 0.114 B, is below half of
// full (dark). Exact integer arithmetic, so a picture gives the same mask everywhere. The
// mask is not yet checked (Finished does that).
MaskResult PictureMask(const QByteArray& data, int width, int height);

// Whether a mask file is a picture: its name ends in a format Qt reads (".png", ".jpg", any
// of QImageReader::supportedImageFormats, case ignored), or Qt recognises its content as one.
// Anything else is taken for ASCII art.
bool IsPicture(const QByteArray& data, const std::string& fileName);

// The mask a mask file's content draws for a width x height maze: a picture or ASCII art as
// IsPicture decides by `fileName` and the content, inverted when `invert` and checked
// (Finished). For a caller that keeps the content to lay it again on another size.
MaskResult MaskFromContent(const QByteArray& content, const std::string& fileName, int width,
                           int height, bool invert);

// The mask in the file at `path` (the name's bytes as the system takes them) for a width x
// height maze: a regular file of at most kMaxMaskFileBytes, read by MaskFromContent.
MaskResult MaskFromFile(const std::string& path, int width, int height, bool invert);

}  // namespace shapes
