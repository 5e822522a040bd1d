/*
 * Turns a core::SaveFailure into the Russian text shown in the error box. SaveErrorReason maps an
 * errno value to a phrase; SaveFailureMessage builds a sentence from the failure kind, the quoted
 * file name and that phrase, then adds a second sentence on whether the file may be left
 * incomplete; ShowSaveFailure hands the result to ShowError. Every text goes through Qt's tr under
 * the one SaveFailures context, so a translation can replace it.
 */
#include "SaveFailures.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "Dialogs.h"
#include "PrintableText.h"

namespace platform {

namespace {

// The translation context of every text below.
struct SaveFailures {
    // Gives SaveFailures a static tr that looks texts up under that context name.
    Q_DECLARE_TR_FUNCTIONS(SaveFailures)
};

}  // namespace

// Error numbers not listed, 0 among them, reach the default.
QString SaveErrorReason(int error) {
    switch (error) {
        case EACCES:
            return SaveFailures::tr("доступ запрещён");
        case EPERM:
            return SaveFailures::tr("операция не позволена");
        case EROFS:
            return SaveFailures::tr("файловая система только для чтения");
        case ENOSPC:
            return SaveFailures::tr("на диске нет места");
        case EDQUOT:
            return SaveFailures::tr("превышена дисковая квота");
        case EFBIG:
            return SaveFailures::tr("файл слишком велик");
        case ENAMETOOLONG:
            return SaveFailures::tr("слишком длинное имя файла");
        case EISDIR:
            return SaveFailures::tr("это папка");
        case ENOTDIR:
            return SaveFailures::tr("часть пути — не папка");
        case ENOENT:
            return SaveFailures::tr("нет такого файла или папки");
        case ELOOP:
            return SaveFailures::tr("слишком много символических ссылок");
        case EIO:
            return SaveFailures::tr("ошибка ввода-вывода");
        case ENOMEM:
            return SaveFailures::tr("не хватает памяти");
        case EEXIST:
            return SaveFailures::tr("файл уже существует");
        case EBUSY:
            return SaveFailures::tr("устройство или ресурс занят");
        case ETXTBSY:
            return SaveFailures::tr("файл занят");
        case EINVAL:
            return SaveFailures::tr("недопустимый аргумент");
        default:
            // Only this branch uses the system's own text, passed through core::PrintableText
            // before it becomes a QString.
            return QString::fromStdString(core::PrintableText(std::strerror(error)));
    }
}

QString SaveFailureMessage(const core::SaveFailure& failure, const std::string& fileName,
                           SavedFile saved) {
    using core::SaveFailureKind;
    // The file name goes through core::PrintableText before it is quoted.
    const QString quoted =
        SaveFailures::tr("«%1»").arg(QString::fromStdString(core::PrintableText(fileName)));
    const QString file = saved == SavedFile::Maze
                             ? SaveFailures::tr("Файл лабиринта %1").arg(quoted)
                             : SaveFailures::tr("Файл рисунка %1").arg(quoted);
    // Computed for every kind, though only DiskFull, FolderNotWritable and Other with a non-zero
    // error put it into the text.
    const QString reason = SaveErrorReason(failure.error);
    QString what;
    switch (failure.kind) {
        case SaveFailureKind::ReadOnlyFile:
            what = SaveFailures::tr("%1 доступен только для чтения, записать в него нельзя.")
                       .arg(file);
            break;
        case SaveFailureKind::NotRegularFile:
            what = SaveFailures::tr("%1 не сохранён: под этим именем не обычный файл.").arg(file);
            break;
        case SaveFailureKind::DiskFull:
            what = SaveFailures::tr("%1 не сохранён: %2.").arg(file, reason);
            break;
        case SaveFailureKind::FolderNotWritable:
            what = SaveFailures::tr("%1 не сохранён: в его папку нельзя записывать (%2).")
                       .arg(file, reason);
            break;
        case SaveFailureKind::NameTooLong:
            what = SaveFailures::tr("%1 не сохранён: слишком длинное имя.").arg(file);
            break;
        case SaveFailureKind::UntrustedLink:
            what = SaveFailures::tr(
                       "%1 не сохранён: это символическая ссылка, которую другой пользователь "
                       "оставил в общей папке.")
                       .arg(file);
            break;
        case SaveFailureKind::Other:
            // An error of 0 carries no system reason, so the sentence ends after the file.
            what = failure.error == 0 ? SaveFailures::tr("%1 не сохранён.").arg(file)
                                      : SaveFailures::tr("%1 не сохранён: %2.").arg(file, reason);
            break;
    }
    // The second sentence depends only on partlyWritten: one for a file overwritten in place that
    // may be incomplete, the other saying nothing changed.
    return what + " " +
           (failure.partlyWritten
                ? SaveFailures::tr("Файл перезаписывался на месте и мог остаться неполным.")
                : SaveFailures::tr("Ничего не изменено."));
}

void ShowSaveFailure(const core::SaveFailure& failure, const std::string& fileName,
                     SavedFile saved) {
    // Builds the same text SaveFailureMessage returns and shows it through ShowError.
    ShowError(SaveFailureMessage(failure, fileName, saved));
}

}  // namespace platform
