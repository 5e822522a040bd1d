#include "PictureMask.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "AsciiMask.h"

namespace shapes {

namespace {

// The decoders' own complaints would come on top of the one line the caller makes of a
// failure, which carries the reader's reason: libpng prints "libpng error: ..." straight to
// the standard error, so that is pointed at /dev/null while a picture is read (mazekit and the
// lab read pictures on one thread).
class QuietDecoders {
  public:
    QuietDecoders() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietDecoders() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietDecoders(const QuietDecoders&) = delete;
    QuietDecoders& operator=(const QuietDecoders&) = delete;

  private:
    int saved_ = -1;
};

MaskResult Unreadable(const QString& reason) {
    MaskResult result;
    result.failure = MaskFailure::PictureUnreadable;
    result.detail = reason.toStdString();
    return result;
}

// A picture of more than kMaxPictureSide pixels a side, as a refusal.
std::optional<MaskResult> TooLarge(QSize size) {
    if (size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide) return std::nullopt;
    MaskResult result;
    result.failure = MaskFailure::PictureTooLarge;
    result.count = size.width();
    result.count2 = size.height();
    return result;
}

// Lightness on white, in units of 1/(1000 x 255 x 255) of full: the channels
// composited with the alpha, weighted 299, 587 and 114.
std::int64_t Lightness(QRgb pixel) {
    const std::int64_t alpha = qAlpha(pixel), white = 255 * (255 - alpha);
    const std::int64_t red = qRed(pixel) * alpha + white, green = qGreen(pixel) * alpha + white,
                       blue = qBlue(pixel) * alpha + white;
    return 299 * red + 587 * green + 114 * blue;
}

constexpr std::int64_t kFullLightness = std::int64_t{1000} * 255 * 255;

// The first pixel of cell `cell`'s box and the one after its last, of `pixels` over `cells`.
std::pair<int, int> Box(int cell, int cells, int pixels) {
    const auto at = [&](long long c) { return static_cast<int>(c * pixels / cells); };
    const int first = std::min(at(cell), pixels - 1);
    return {first, std::max(at(cell + 1), first + 1)};
}

}  // namespace

MaskResult PictureMask(const QByteArray& data, int width, int height) {
    const QuietDecoders quiet;
    QImageReader::setAllocationLimit(kPictureAllocationMiB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) return Unreadable(QStringLiteral("not a picture Qt can read"));
    // The header's size first, before any pixel is decoded; then the decoded one, for the
    // formats whose header does not tell.
    if (std::optional<MaskResult> refused = TooLarge(reader.size())) return *refused;
    const QImage image = reader.read();
    if (image.isNull()) return Unreadable(reader.errorString());
    if (std::optional<MaskResult> refused = TooLarge(image.size())) return *refused;

    const int pixelsX = image.width(), pixelsY = image.height();
    // The sums of each cell of one row of cells, built a row of pixels at a time.
    std::vector<std::int64_t> sums(static_cast<std::size_t>(width));
    std::vector<std::int64_t> counts(static_cast<std::size_t>(width));
    core::Mask mask(width, height, false);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        const auto [top, bottom] = Box(y, height, pixelsY);
        for (int py = top; py < bottom; ++py) {
            const QImage row = image.copy(0, py, pixelsX, 1).convertToFormat(QImage::Format_ARGB32);
            const auto* pixels = reinterpret_cast<const QRgb*>(row.constScanLine(0));
            for (int x = 0; x < width; ++x) {
                const auto [left, right] = Box(x, width, pixelsX);
                for (int px = left; px < right; ++px)
                    sums[static_cast<std::size_t>(x)] += Lightness(pixels[px]);
                counts[static_cast<std::size_t>(x)] += right - left;
            }
        }
        for (int x = 0; x < width; ++x)
            mask.Set(x, y,
                     2 * sums[static_cast<std::size_t>(x)] <
                         kFullLightness * counts[static_cast<std::size_t>(x)]);
    }
    MaskResult result;
    result.mask = std::move(mask);
    return result;
}

bool IsPicture(const QByteArray& data, const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t slash = fileName.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        const QByteArray suffix = QByteArray::fromStdString(fileName.substr(dot + 1)).toLower();
        if (!suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix))
            return true;
    }
    const QuietDecoders quiet;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

MaskResult MaskFromContent(const QByteArray& content, const std::string& fileName, int width,
                           int height, bool invert) {
    MaskResult raw =
        IsPicture(content, fileName)
            ? PictureMask(content, width, height)
            : ParseAsciiMask(
                  std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                  width, height);
    return Finished(std::move(raw), width, height, invert);
}

MaskResult MaskFromFile(const std::string& path, int width, int height, bool invert) {
    const core::WholeFile file = core::ReadWholeFile(path, kMaxMaskFileBytes);
    if (file.status != core::FileStatus::Ok) return FileFailure(file);
    return MaskFromContent(
        QByteArray::fromRawData(file.text.data(), static_cast<qsizetype>(file.text.size())), path,
        width, height, invert);
}

}  // namespace shapes
