// Picture masks on pictures made here with QImage: the scaling and threshold as stated, and
// hostile pictures refused before they cost memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <fstream>

#include "MaskRows.h"
#include "MemoryUse.h"
#include "PictureMask.h"

using shapes::MaskFailure;
using shapes_test::Rows;

namespace {

// Saves the image into memory in the given format, so each test makes its bytes without any file.
QByteArray Encoded(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CRC-32 that PNG stores after each chunk, worked one bit at a time over each byte.
std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        // The mask is all ones when the low bit is 1 and zero otherwise, so the polynomial is
        // folded in only on a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A small PNG whose header claims `width` x `height` pixels, its checksum made right.
QByteArray PngClaiming(std::uint32_t width, std::uint32_t height) {
    // A real 4 x 4 encoding gives a valid signature and chunks around the forged header.
    QByteArray png = Encoded(QImage(4, 4, QImage::Format_RGB32));
    // The signature (8), the IHDR chunk's length (4), then "IHDR" and its 13 bytes.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    // The checksum covers the chunk type and its 13 data bytes, offsets 12 to 28. It is written
    // right after them at 29, so the forged header still checks.
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)));
    return png;
}

}  // namespace

TEST(PictureMask, CellsTakeTheMeanLightnessOfTheirPixelBox) {
    // 100 x 50: the left 40 pixels black, the rest white; a 10 x 5 grid gives each cell a
    // 10 x 10 box, so the four left columns are inside.
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 40, 50, Qt::black);
    const shapes::MaskResult result = shapes::PictureMask(Encoded(image), 10, 5);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(Rows(result.mask), std::vector<std::string>(5, "....XXXXXX"));
    // With 45 black pixels, the fifth box is half black, half white: exactly 50 %, not
    // below, so outside.
    QPainter(&image).fillRect(40, 0, 5, 50, Qt::black);
    // One row of cells gives each cell a 10 x 50 box. The fifth box, pixels 40 to 49, is now 5
    // columns black and 5 white.
    const shapes::MaskResult half = shapes::PictureMask(Encoded(image), 10, 1);
    EXPECT_EQ(Rows(half.mask), std::vector<std::string>{"....XXXXXX"});
}

TEST(PictureMask, TheThresholdIsHalfLightnessAfterCompositingOnWhite) {
    struct Case {
        const char* name;
        QColor colour;
        bool inside;
    };
    // For alpha, black over white leaves 255 minus alpha. At 140 that is 115, below half of 255,
    // so it is dark. At 120 it is 135, so it is light.
    const Case cases[] = {
        {"grey 127 is dark", QColor(127, 127, 127), true},
        {"grey 128 is light", QColor(128, 128, 128), false},
        {"pure blue is dark (lightness 11 %)", QColor(0, 0, 255), true},
        {"pure green is light (59 %)", QColor(0, 255, 0), false},
        {"black fully transparent is white", QColor(0, 0, 0, 0), false},
        {"black at alpha 140 is dark", QColor(0, 0, 0, 140), true},
        {"black at alpha 120 is light", QColor(0, 0, 0, 120), false},
    };
    for (const Case& c : cases) {
        QImage image(3, 3, QImage::Format_ARGB32);
        image.fill(c.colour);
        // The fill is uniform, so any cell shows the outcome. Cell (1, 1) is the last of the 2 x 2
        // grid.
        const shapes::MaskResult result = shapes::PictureMask(Encoded(image), 2, 2);
        ASSERT_TRUE(result.Ok()) << c.name;
        EXPECT_EQ(result.mask.Inside(1, 1), c.inside) << c.name;
    }
}

TEST(PictureMask, ASmallPictureIsSpreadOverALargerGrid) {
    // 2 x 2 pixels, black on the diagonal; on 4 x 3 cells each pixel column takes two cells,
    // the first pixel row two rows and the second one.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    const shapes::MaskResult result = shapes::PictureMask(Encoded(image), 4, 3);
    ASSERT_TRUE(result.Ok());
    // Pixel (0, 0) covers cells 0 to 1 in rows 0 to 1, and pixel (1, 1) covers cells 2 to 3 in row
    // 2.
    EXPECT_EQ(Rows(result.mask), (std::vector<std::string>{"..XX", "..XX", "XX.."}));
}

TEST(PictureMask, HostilePicturesAreRefusedBeforeTheyCostMemory) {
    struct Case {
        const char* name;
        QByteArray data;
        MaskFailure failure;
    };
    QByteArray broken = Encoded(QImage(64, 64, QImage::Format_RGB32));
    // Forty bytes keep the signature and the whole header chunk, which end at byte 33, but cut the
    // image data. The size reads, and only decoding fails.
    broken.truncate(40);
    QByteArray bmp = Encoded(QImage(4, 4, QImage::Format_RGB32), "BMP");
    bmp[18] = 0;  // width 0x00A00000 = 10485760 pixels, little-endian
    bmp[19] = 0;
    bmp[20] = static_cast<char>(0xA0);
    // The 8193 x 1 case has few pixels, so it shows that a single side over the limit is refused
    // on its own.
    const Case cases[] = {
        {"a PNG header claiming 100000 x 100000", PngClaiming(100000, 100000),
         MaskFailure::PictureTooLarge},
        {"a PNG header claiming 8193 x 1", PngClaiming(8193, 1), MaskFailure::PictureTooLarge},
        {"a BMP header claiming 10485760 x 4", bmp, MaskFailure::PictureTooLarge},
        {"a PNG cut short in its data", broken, MaskFailure::PictureUnreadable},
        {"the PNG signature, then noise", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64, 'x'),
         MaskFailure::PictureUnreadable},
    };
    for (const Case& c : cases) {
        // The peak is reset for each case, so each case's rise is measured alone against the 32
        // MiB bound below.
        testing_support::ResetPeakMemory();
        const long before = testing_support::PeakMemoryKiB();
        const shapes::MaskResult result = shapes::PictureMask(c.data, 20, 20);
        EXPECT_EQ(result.failure, c.failure) << c.name;
        if (c.failure == MaskFailure::PictureUnreadable) {
            EXPECT_FALSE(result.detail.empty()) << c.name;
        }
        EXPECT_LT(testing_support::PeakMemoryKiB() - before, 32 * 1024) << c.name;
    }
    // On PictureTooLarge, count and count2 carry the width and height the header claims.
    const shapes::MaskResult huge = shapes::PictureMask(PngClaiming(100000, 100000), 20, 20);
    EXPECT_EQ(huge.count, 100000);
    EXPECT_EQ(huge.count2, 100000);
    // The largest side allowed still reads.
    EXPECT_TRUE(
        shapes::PictureMask(Encoded(QImage(shapes::kMaxPictureSide, 1, QImage::Format_Mono)), 4, 1)
            .failure != MaskFailure::PictureTooLarge);
}

TEST(PictureMask, AFileIsAPictureByItsNameOrItsContent) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QByteArray png = Encoded(image);
    // PNG content counts as a picture even under a .txt name.
    EXPECT_TRUE(shapes::IsPicture(png, "shape.txt"));
    // A picture extension counts whatever the content and in any letter case.
    EXPECT_TRUE(shapes::IsPicture("not a picture", "dir.x/shape.PNG"));
    EXPECT_FALSE(shapes::IsPicture("X..X\n....\n", "shape.txt"));
    // Only the extension of the file name counts. A ".png" on the folder does not.
    EXPECT_FALSE(shapes::IsPicture("#..#\n....\n", "dir.png/shape"));

    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // The CRLF line ends must still give the same rows as LF.
    std::ofstream(folder + "art.txt") << "X..X\r\n....\r\n";
    std::ofstream(folder + "black.bin", std::ios::binary) << png.toStdString();
    const shapes::MaskResult art = shapes::MaskFromFile(folder + "art.txt", 4, 2, false);
    ASSERT_TRUE(art.Ok());
    EXPECT_EQ(Rows(art.mask), (std::vector<std::string>{"X..X", "...."}));
    // An all-black picture puts every cell inside.
    EXPECT_EQ(Rows(shapes::MaskFromFile(folder + "black.bin", 3, 2, false).mask),
              (std::vector<std::string>{"...", "..."}));
    // Swapped, every cell is outside, so the mask is refused as NoCell.
    EXPECT_EQ(shapes::MaskFromFile(folder + "black.bin", 3, 2, true).failure, MaskFailure::NoCell);
    // A pipe with a picture name is refused by its file status, as in the ASCII path.
    ASSERT_EQ(::mkfifo((folder + "pipe.png").c_str(), 0666), 0);
    EXPECT_EQ(shapes::MaskFromFile(folder + "pipe.png", 3, 2, false).fileStatus,
              core::FileStatus::NotRegular);
}
