// Failed saves told in Russian, and pictures saved through the careful save.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cerrno>
#include <random>
#include <vector>

#include "Application.h"
#include "CarefulSaveTests.h"
#include "Dialogs.h"
#include "PictureFile.h"
#include "SaveFailures.h"

using core::SaveFailureKind;
using platform::PictureFormat;

// Each failure kind and error number is turned into one error box. Its text names the kind of
// file, quotes the name and says what the failed save left behind.
TEST(SaveFailures, EveryKindIsToldInRussianInTheErrorBox) {
    // One case holds a failure, the kind of file being saved and the exact text the box must show.
    struct Case {
        core::SaveFailure failure;
        platform::SavedFile saved;
        const char* text;
    };
    // The name is maze, a newline and .txt, and every case shows the newline written as
    // backslash-n. Only the EIO case marked true says the file was rewritten in place and may be
    // incomplete, and error number 0 adds no reason at all.
    const Case cases[] = {
        {{SaveFailureKind::ReadOnlyFile, EACCES},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» доступен только для чтения, записать в него нельзя. "
         "Ничего не изменено."},
        {{SaveFailureKind::NotRegularFile, EISDIR},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: под этим именем не обычный файл. "
         "Ничего не изменено."},
        {{SaveFailureKind::DiskFull, ENOSPC},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: на диске нет места. Ничего не изменено."},
        {{SaveFailureKind::DiskFull, EDQUOT},
         platform::SavedFile::Picture,
         "Файл рисунка «maze\\n.txt» не сохранён: превышена дисковая квота. Ничего не изменено."},
        {{SaveFailureKind::FolderNotWritable, EACCES},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: в его папку нельзя записывать (доступ "
         "запрещён). Ничего не изменено."},
        {{SaveFailureKind::NameTooLong, ENAMETOOLONG},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: слишком длинное имя. Ничего не изменено."},
        {{SaveFailureKind::UntrustedLink, EACCES},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: это символическая ссылка, которую другой "
         "пользователь оставил в общей папке. Ничего не изменено."},
        {{SaveFailureKind::Other, ENOENT},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: нет такого файла или папки. "
         "Ничего не изменено."},
        {{SaveFailureKind::Other, EIO, true},
         platform::SavedFile::Maze,
         "Файл лабиринта «maze\\n.txt» не сохранён: ошибка ввода-вывода. Файл перезаписывался "
         "на месте и мог остаться неполным."},
        {{SaveFailureKind::Other, 0},
         platform::SavedFile::Picture,
         "Файл рисунка «maze\\n.txt» не сохранён. Ничего не изменено."},
    };
    std::vector<QString> shown;
    // This is the caption every error box must carry, and the handler below checks it.
    platform::SetApplicationTitle("Лабиринты");
    // Swaps in a handler that records each box instead of showing it. The old handler is kept and
    // restored at the end.
    const auto previous = platform::SetMessageHandler(
        [&](platform::MessageKind kind, const QString& caption, const QString& text) {
            EXPECT_EQ(kind, platform::MessageKind::Error);
            EXPECT_EQ(caption, "Лабиринты");
            shown.push_back(text);
        });
    for (const Case& c : cases) {
        shown.clear();
        platform::ShowSaveFailure(c.failure, "maze\n.txt", c.saved);
        // Exactly one box must come per failure. ASSERT stops the loop before shown[0] is read
        // when none came.
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0].toStdString(), c.text);
    }
    platform::SetMessageHandler(previous);
}

// Common error numbers get a Russian reason. Others, such as EXDEV here, fall back to the system's
// own message text.
TEST(SaveFailures, CommonSystemReasonsAreRussianOthersTheSystemsOwn) {
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {EACCES, "доступ запрещён"},
        {EPERM, "операция не позволена"},
        {ENOSPC, "на диске нет места"},
        {EROFS, "файловая система только для чтения"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {EDQUOT, "превышена дисковая квота"},
        {EISDIR, "это папка"},
        {ENOENT, "нет такого файла или папки"},
        {EIO, "ошибка ввода-вывода"},
        {EFBIG, "файл слишком велик"},
        {EXDEV, "Invalid cross-device link"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SaveErrorReason(c.error).toStdString(), c.text) << c.error;
}

namespace {

// 128 x 128 pixels of noise: a PNG of more than 8 KiB.
QImage Noise() {
    QImage image(128, 128, QImage::Format_RGB32);
    // The fixed seed 3 makes every call build the same image, and the PNG check below compares
    // against it.
    std::mt19937 random(3);
    // Each pixel takes a random value with its top byte forced to 0xFF, the form that RGB32
    // stores, so the image read back from PNG compares equal.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random() | 0xFF000000u);
    return image;
}

// Saves the noise through SavePicture at the image's own 128 by 128 size. The painter callback
// draws the image at the origin.
core::SaveResult SaveNoise(const std::string& path, PictureFormat format) {
    // The image is built once and shared by every save, so the lambda can reach it without
    // capturing anything.
    static const QImage noise = Noise();
    return platform::SavePicture(path, format, noise.size(),
                                 [](QPainter& painter) { painter.drawImage(0, 0, noise); });
}

}  // namespace

// Runs the shared CarefulSaveKeeps suite once for PNG and once for SVG, with each saver bound to
// its format. SaverName names the instances.
INSTANTIATE_TEST_SUITE_P(
    PictureFile, CarefulSaveKeeps,
    ::testing::Values(
        testing_support::CarefulSaver{
            "png", [](const std::string& path) { return SaveNoise(path, PictureFormat::Png); }},
        testing_support::CarefulSaver{
            "svg", [](const std::string& path) { return SaveNoise(path, PictureFormat::Svg); }}),
    testing_support::SaverName);

// Each format is saved into a fresh folder and checked by its first bytes. The PNG file is also
// decoded back and compared with the noise.
TEST(PictureFile, EachFormatIsDrawnAndSavedWhole) {
    // mkdtemp replaces the six X's with a unique name and creates the folder. It returns null if
    // it fails.
    char pattern[] = "/tmp/picture_file_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    struct Case {
        PictureFormat format;
        const char* start;  // the file's first bytes
    };
    for (const Case c : {Case{PictureFormat::Png, "\x89PNG"}, Case{PictureFormat::Svg, "<?xml"},
                         Case{PictureFormat::Pdf, "%PDF"}}) {
        // Any bytes the system takes as a name, UTF-8 or not.
        const std::string path = dir + "/picture \xff\xfe " + c.start[1];
        // The save must report success before its file is read.
        ASSERT_TRUE(SaveNoise(path, c.format).ok) << c.start;
        const std::string bytes = testing_support::ReadBytes(path);
        // rfind from position 0 can only match at the front, so this checks that the file starts
        // with the given bytes.
        EXPECT_EQ(bytes.rfind(c.start, 0), 0u) << c.start;
        if (c.format == PictureFormat::Png) {
            // Decoding must give back exactly the pixels that were drawn.
            EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bytes), "png"), Noise());
        }
    }
    std::error_code error;
    // The error_code overload keeps the cleanup from throwing if the removal fails.
    std::filesystem::remove_all(dir, error);
}
