/*
 * Builds, in Russian through tr(), every text the windows show about maze files and size limits,
 * and picks the box each one goes in. ReadFailureMessage turns one ReadStatus into a full
 * sentence. MaskFaultMessage, SystemReason and KindOfFile fill in the details, and Quoted and
 * Printable prepare the file name and any bad token. FileFailureReason gives the same kind of
 * reason as the end of someone else's sentence. ShowReadFailure chooses between the program's own
 * notice box, captioned by MazeCaption, and the error box.
 */
#include "Notices.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "Dialogs.h"
#include "PrintableText.h"

namespace platform {

namespace {

// The translation context of every text below.
struct MazeNotices {
    // The macro only gives the empty struct a static tr(); the struct is never instantiated here,
    // it just names the context.
    Q_DECLARE_TR_FUNCTIONS(MazeNotices)
};

// File names and tokens come from the disk and may hold any bytes, so each one goes through
// core::PrintableText before it becomes a QString.
QString Printable(const std::string& text) {
    return QString::fromStdString(core::PrintableText(text));
}

// The guillemets sit inside tr(), so a translation can change the quoting along with the words.
QString Quoted(const std::string& fileName) {
    return MazeNotices::tr("«%1»").arg(Printable(fileName));
}

// What stands where the maze file should be.
QString KindOfFile(core::FileKind kind) {
    // Regular and Other, and any value outside the enum, fall through to the generic phrase after
    // the switch.
    switch (kind) {
        case core::FileKind::Folder:
            return MazeNotices::tr("папка");
        case core::FileKind::NamedPipe:
            return MazeNotices::tr("именованный канал");
        case core::FileKind::CharacterDevice:
            return MazeNotices::tr("символьное устройство");
        case core::FileKind::BlockDevice:
            return MazeNotices::tr("блочное устройство");
        case core::FileKind::Socket:
            return MazeNotices::tr("сокет");
        case core::FileKind::Regular:
        case core::FileKind::Other:
            break;
    }
    return MazeNotices::tr("файл особого вида");
}

// Why the system would not open or read the file; the system's own words for
// the rare reasons.
QString SystemReason(int errorNumber) {
    // EACCES and EPERM both read as missing read rights, and EMFILE (per-process limit) and ENFILE
    // (system-wide limit) share one phrase. Any other code shows its number plus strerror's text,
    // decoded with fromLocal8Bit because strerror answers in the locale's encoding.
    switch (errorNumber) {
        case ENOENT:
            return MazeNotices::tr("такого файла нет");
        case EACCES:
        case EPERM:
            return MazeNotices::tr("нет прав на чтение");
        case ELOOP:
            return MazeNotices::tr("слишком много символических ссылок подряд");
        case ENAMETOOLONG:
            return MazeNotices::tr("слишком длинное имя");
        case ENOTDIR:
            return MazeNotices::tr("часть пути — не папка");
        case EIO:
            return MazeNotices::tr("ошибка ввода-вывода");
        case ENOMEM:
            return MazeNotices::tr("не хватает памяти");
        case EMFILE:
        case ENFILE:
            return MazeNotices::tr("открыто слишком много файлов");
        default:
            return MazeNotices::tr("системная ошибка %1: %2")
                .arg(errorNumber)
                .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}

}  // namespace

QString MazeCaption() {
    return MazeNotices::tr("Лабиринт");
}

QString MissingFileNotice(const std::string& fileName) {
    return MazeNotices::tr("Файла %1 нет, не сделан SAVE.").arg(Printable(fileName));
}

QString SizeTooLargeNotice(int maxSide) {
    return MazeNotices::tr("Ширина или высота больше > %1 !").arg(maxSide);
}

QString SizeTooSmallNotice() {
    return MazeNotices::tr("Ширина или высота меньше 1 !");
}

QString OddSizeWarning() {
    return MazeNotices::tr("Числа ширины и высоты должны быть чётными!");
}

// This goes through ShowMessage with the maze caption, not ShowError, so the warning looks like
// the program's own notice.
void ShowOddSizeWarning() {
    ShowMessage(OddSizeWarning(), MazeCaption());
}

namespace {

// `line` is the file line where reading stopped. Each fault adds its own number: BadLine the
// expected mask width, Ends the expected count of mask lines (height), Pieces the number of
// separate parts, and OpenWall the offending cell's x and y.
QString MaskFaultMessage(const core::ReadResult& result, const QString& file) {
    const QString line = QString::number(result.line);
    switch (result.maskFault) {
        case core::MaskFault::BadLine:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: в строке маски должно быть знаков «.» "
                       "или «X»: %3. Ничего не загружено.")
                .arg(file, line, QString::number(result.width));
        case core::MaskFault::Ends:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: файл обрывается раньше конца маски "
                       "(строк в ней должно быть: %3). Ничего не загружено.")
                .arg(file, line, QString::number(result.height));
        case core::MaskFault::NoCell:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: в маске нет ни одной клетки. "
                       "Ничего не загружено.")
                .arg(file, line);
        case core::MaskFault::Pieces:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: клетки маски распадаются на части, "
                       "их %3. Ничего не загружено.")
                .arg(file, line, QString::number(result.maskPieces));
        case core::MaskFault::OpenWall:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: у клетки (%3, %4) вне маски открыта "
                       "стена. Ничего не загружено.")
                .arg(file, line, QString::number(result.maskCell.x),
                     QString::number(result.maskCell.y));
        case core::MaskFault::None:
            break;
    }
    // MaskFault::None, or any value outside the enum, reaches this generic text about a damaged
    // mask.
    return MazeNotices::tr(
               "Файл лабиринта %1, строка %2: маска после клеток повреждена. "
               "Ничего не загружено.")
        .arg(file, line);
}

}  // namespace

// Ok, and any status outside the enum, give an empty string. CannotOpen borrows SystemReason's
// wording. For TooLarge, a size of 0 drops the actual size, e.g. size 5000 with maxBytes 4096
// gives "он слишком велик (5000 байт при допустимых 4096)", but size 0 gives only "больше 4096
// байт".
QString FileFailureReason(core::FileStatus status, int errorNumber, core::FileKind kind,
                          std::uint64_t size, std::uint64_t maxBytes) {
    switch (status) {
        case core::FileStatus::Ok:
            return {};
        case core::FileStatus::NotFound:
            return MazeNotices::tr("такого файла нет");
        case core::FileStatus::CannotOpen:
            return SystemReason(errorNumber);
        case core::FileStatus::NotRegular:
            return MazeNotices::tr("это не обычный файл (%1)").arg(KindOfFile(kind));
        case core::FileStatus::TooLarge:
            if (size == 0)
                return MazeNotices::tr("он слишком велик (больше %1 байт)").arg(maxBytes);
            return MazeNotices::tr("он слишком велик (%1 байт при допустимых %2)")
                .arg(size)
                .arg(maxBytes);
    }
    return {};
}

QString ReadFailureMessage(const core::ReadResult& result, const std::string& fileName,
                           int maxSide) {
    // The name is quoted and made printable once, then reused by every case below.
    const QString file = Quoted(fileName);
    switch (result.status) {
        case core::ReadStatus::Ok:
            return {};
        // The two size refusals ignore the file and the line; they are the same texts the size
        // fields use.
        case core::ReadStatus::TooLarge:
            return SizeTooLargeNotice(maxSide);
        case core::ReadStatus::TooSmall:
            return SizeTooSmallNotice();
        case core::ReadStatus::NotFound:
            return MazeNotices::tr("Не удалось открыть файл лабиринта %1: такого файла нет.")
                .arg(file);
        case core::ReadStatus::CannotOpen:
            return MazeNotices::tr("Не удалось открыть файл лабиринта %1 (%2).")
                .arg(file, SystemReason(result.errorNumber));
        case core::ReadStatus::NotRegular:
            return MazeNotices::tr(
                       "Не удалось открыть файл лабиринта %1: это не обычный файл (%2).")
                .arg(file, KindOfFile(result.fileKind));
        // The limit is worked out from maxSide, so the byte limit shown follows whatever side
        // limit the caller passed.
        case core::ReadStatus::FileTooLarge: {
            const QString limit = QString::number(core::MaxMazeFileBytes(maxSide));
            if (result.fileSize == 0)
                return MazeNotices::tr(
                           "Файл лабиринта %1 слишком велик (больше %2 байт). Ничего не загружено.")
                    .arg(file, limit);
            return MazeNotices::tr(
                       "Файл лабиринта %1 слишком велик (%2 байт при допустимых %3). "
                       "Ничего не загружено.")
                .arg(file, QString::number(result.fileSize), limit);
        }
        case core::ReadStatus::OutOfMemory:
            return MazeNotices::tr(
                       "Не хватает памяти, чтобы загрузить файл лабиринта %1. Ничего не загружено.")
                .arg(file);
        case core::ReadStatus::BadNumber:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: «%3» — не целое число. Ничего не загружено.")
                .arg(file, QString::number(result.line), Printable(result.token));
        // EndsBeforeSize separates a file that stops before its width and height from one that
        // stops among the cells. The expected count is multiplied in long long, so a 50000 × 50000
        // maze gives 2500000000 instead of overflowing int.
        case core::ReadStatus::CutOff:
            if (result.EndsBeforeSize())
                return MazeNotices::tr(
                           "Файл лабиринта %1, строка %2: файл обрывается раньше "
                           "ширины и высоты. Ничего не загружено.")
                    .arg(file, QString::number(result.line));
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: файл обрывается, клеток в нём: "
                       "%3 из %4. Ничего не загружено.")
                .arg(file, QString::number(result.line), QString::number(result.cellsRead),
                     QString::number(static_cast<long long>(result.width) * result.height));
        case core::ReadStatus::BadMask:
            return MaskFaultMessage(result, file);
        case core::ReadStatus::BadFlag:
            return MazeNotices::tr(
                       "Файл лабиринта %1, строка %2: «%3» — ни 0 (проход), ни 1 (стена). "
                       "Ничего не загружено.")
                .arg(file, QString::number(result.line), Printable(result.token));
    }
    return {};
}

// Ok shows nothing. NotFound shows the short MissingFileNotice only when the caller asked for
// Notice; otherwise it is handled like any other failure. Refusals go to the captioned message box
// and everything else to the error box, both with ReadFailureMessage's text.
void ShowReadFailure(const core::ReadResult& result, const std::string& fileName,
                     MissingFile missing, int maxSide) {
    if (result.Ok()) return;
    if (result.status == core::ReadStatus::NotFound && missing == MissingFile::Notice) {
        ShowMessage(MissingFileNotice(fileName), MazeCaption());
    } else if (result.IsRefusal()) {
        ShowMessage(ReadFailureMessage(result, fileName, maxSide), MazeCaption());
    } else {
        ShowError(ReadFailureMessage(result, fileName, maxSide));
    }
}

}  // namespace platform
