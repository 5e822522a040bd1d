#include "SaveFailures.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "Dialogs.h"
#include "PrintableText.h"

namespace platform {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("platform::SaveFailure", text);
}

}  // namespace

QString SaveErrorReason(int error) {
    switch (error) {
        case EACCES:
            return Tr("доступ запрещён");
        case EPERM:
            return Tr("операция не позволена");
        case EROFS:
            return Tr("файловая система только для чтения");
        case ENOSPC:
            return Tr("на диске нет места");
        case EDQUOT:
            return Tr("превышена дисковая квота");
        case EFBIG:
            return Tr("файл слишком велик");
        case ENAMETOOLONG:
            return Tr("слишком длинное имя файла");
        case EISDIR:
            return Tr("это папка");
        case ENOTDIR:
            return Tr("часть пути — не папка");
        case ENOENT:
            return Tr("нет такого файла или папки");
        case ELOOP:
            return Tr("слишком много символических ссылок");
        case EIO:
            return Tr("ошибка ввода-вывода");
        case ENOMEM:
            return Tr("не хватает памяти");
        case EEXIST:
            return Tr("файл уже существует");
        case EBUSY:
            return Tr("устройство или ресурс занят");
        case ETXTBSY:
            return Tr("файл занят");
        case EINVAL:
            return Tr("недопустимый аргумент");
        default:
            return QString::fromStdString(core::PrintableText(std::strerror(error)));
    }
}

QString SaveFailureMessage(const core::SaveFailure& failure, const std::string& fileName,
                           SavedFile saved) {
    using core::SaveFailureKind;
    const QString quoted = "«" + QString::fromStdString(core::PrintableText(fileName)) + "»";
    const QString file = saved == SavedFile::Maze ? Tr("Файл лабиринта %1").arg(quoted)
                                                  : Tr("Файл рисунка %1").arg(quoted);
    const QString reason = SaveErrorReason(failure.error);
    QString what;
    switch (failure.kind) {
        case SaveFailureKind::ReadOnlyFile:
            what = Tr("%1 доступен только для чтения, записать в него нельзя.").arg(file);
            break;
        case SaveFailureKind::NotRegularFile:
            what = Tr("%1 не сохранён: под этим именем не обычный файл.").arg(file);
            break;
        case SaveFailureKind::DiskFull:
            what = Tr("%1 не сохранён: %2.").arg(file, reason);
            break;
        case SaveFailureKind::FolderNotWritable:
            what = Tr("%1 не сохранён: в его папку нельзя записывать (%2).").arg(file, reason);
            break;
        case SaveFailureKind::NameTooLong:
            what = Tr("%1 не сохранён: слишком длинное имя.").arg(file);
            break;
        case SaveFailureKind::UntrustedLink:
            what = Tr("%1 не сохранён: это символическая ссылка, которую другой пользователь "
                      "оставил в общей папке.")
                       .arg(file);
            break;
        case SaveFailureKind::Other:
            what = failure.error == 0 ? Tr("%1 не сохранён.").arg(file)
                                      : Tr("%1 не сохранён: %2.").arg(file, reason);
            break;
    }
    return what + " " +
           (failure.partlyWritten ? Tr("Файл перезаписывался на месте и мог остаться неполным.")
                                  : Tr("Ничего не изменено."));
}

void ShowSaveFailure(const core::SaveFailure& failure, const std::string& fileName,
                     SavedFile saved) {
    ShowError(SaveFailureMessage(failure, fileName, saved));
}

}  // namespace platform
