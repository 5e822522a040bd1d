// The window kit: how a failed read is told, and the caption-fitting rule.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "WindowKit.h"

namespace {

struct Shown {
    platform::MessageKind kind;
    QString caption, text;
};

core::ReadResult Failed(core::ReadStatus status, int errorNumber = 0) {
    core::ReadResult result;
    result.status = status;
    result.errorNumber = errorNumber;
    return result;
}

}  // namespace

TEST(WindowKit, EveryFailedReadIsToldInRussianAsNoticeOrError) {
    using core::ReadStatus;
    using platform::MessageKind;
    using platform::MissingFile;
    core::ReadResult badNumber = Failed(ReadStatus::BadNumber);
    badNumber.line = 6;
    badNumber.token = "z\x1b%2";
    core::ReadResult huge = Failed(ReadStatus::FileTooLarge);
    huge.fileSize = 2000000;
    core::ReadResult folder = Failed(ReadStatus::NotRegular);
    folder.fileKind = core::FileKind::Folder;
    core::ReadResult cutOff = Failed(ReadStatus::CutOff);
    cutOff.line = 6;
    cutOff.width = 10;
    cutOff.height = 12;
    cutOff.cellsRead = 4;
    core::ReadResult cutOffInLineOne = Failed(ReadStatus::CutOff);
    cutOffInLineOne.line = 1;
    struct Case {
        core::ReadResult result;
        MissingFile missing;
        MessageKind kind;
        const char* text;
    };
    const Case cases[] = {
        {Failed(ReadStatus::NotFound, ENOENT), MissingFile::Notice, MessageKind::Message,
         "Файла maze\\n.txt нет, не сделан SAVE."},
        {Failed(ReadStatus::NotFound, ENOENT), MissingFile::Error, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt»: такого файла нет."},
        {Failed(ReadStatus::CannotOpen, EACCES), MissingFile::Notice, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt» (нет прав на чтение)."},
        {Failed(ReadStatus::CannotOpen, ELOOP), MissingFile::Notice, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt» (слишком много символических ссылок "
         "подряд)."},
        {folder, MissingFile::Notice, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt»: это не обычный файл (папка)."},
        {huge, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt» слишком велик (2000000 байт при допустимых 1288576). "
         "Ничего не загружено."},
        {Failed(ReadStatus::OutOfMemory), MissingFile::Notice, MessageKind::Error,
         "Не хватает памяти, чтобы загрузить файл лабиринта «maze\\n.txt». Ничего не загружено."},
        {badNumber, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 6: «z\\x1b%2» — не целое число. Ничего не "
         "загружено."},
        {cutOff, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 6: файл обрывается, клеток в нём: 4 из 120. "
         "Ничего не загружено."},
        {cutOffInLineOne, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 1: файл обрывается раньше ширины и высоты. "
         "Ничего не загружено."},
        {Failed(ReadStatus::TooLarge), MissingFile::Error, MessageKind::Message,
         "Ширина или высота больше > 50 !"},
        {Failed(ReadStatus::TooSmall), MissingFile::Error, MessageKind::Message,
         "Ширина или высота меньше 1 !"},
    };
    std::vector<Shown> shown;
    platform::SetApplicationTitle("Лабиринты");
    const auto previous = platform::SetMessageHandler(
        [&](platform::MessageKind kind, const QString& caption, const QString& text) {
            shown.push_back({kind, caption, text});
        });
    for (const Case& c : cases) {
        shown.clear();
        platform::ShowReadFailure(c.result, "maze\n.txt", c.missing, 50);
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0].kind, c.kind) << c.text;
        EXPECT_EQ(shown[0].caption, c.kind == MessageKind::Message ? "Лабиринт" : "Лабиринты");
        EXPECT_EQ(shown[0].text.toStdString(), c.text);
    }
    shown.clear();
    platform::ShowReadFailure(core::ReadResult{}, "maze.txt", MissingFile::Notice);
    EXPECT_TRUE(shown.empty());
    platform::SetMessageHandler(previous);
}

TEST(WindowKit, TheProgramsOwnNoticesAreTheirExactTexts) {
    EXPECT_EQ(platform::MazeCaption(), "Лабиринт");
    EXPECT_EQ(platform::MissingFileNotice("mazeloom.txt"),
              "Файла mazeloom.txt нет, не сделан SAVE.");
    EXPECT_EQ(platform::SizeTooLargeNotice(100), "Ширина или высота больше > 100 !");
    EXPECT_EQ(platform::SizeTooLargeNotice(50), "Ширина или высота больше > 50 !");
    EXPECT_EQ(platform::SizeTooSmallNotice(), "Ширина или высота меньше 1 !");
    EXPECT_EQ(platform::OddSizeWarning(), "Числа ширины и высоты должны быть чётными!");
}

TEST(WindowKit, ACaptionIsNarrowedThenMadeSmallerUntilItFitsAndLeftAloneWhenItDoes) {
    const QFont font = platform::ControlFont({"MS Sans Serif", 16, true});
    const QString caption = "=Kruskal=";
    const int natural = QFontMetrics(font).horizontalAdvance(caption);
    EXPECT_EQ(platform::FitToWidth(font, caption, natural), font);
    for (int width : {natural * 3 / 4, natural / 2}) {
        const QFont fitted = platform::FitToWidth(font, caption, width);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(caption), width) << width;
        EXPECT_TRUE(fitted.bold());
    }
}

TEST(WindowKit, ReturnAndSpacePressAFocusedButton) {
    QWidget window;
    QPushButton* button =
        platform::MakeButton(&window, {{10, 10, 97, 33}, "LOAD", {"MS Sans Serif", 16, true}});
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    window.show();
    button->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(button, key);
    EXPECT_EQ(presses, 3);
}
