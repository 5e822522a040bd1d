#include "SafeSave.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "FileAttributes.h"
#include "SafeSaveHooks.h"
#include "SaveTarget.h"
#include "SaveTemporary.h"

namespace core {

namespace {

using save_testing::Hooks;
using save_testing::SaveStep;

// Ignores SIGXFSZ while it lives, so that a file size limit makes a write fail
// with EFBIG instead of ending the program.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        restore_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (restore_) ::sigaction(SIGXFSZ, &old_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct sigaction old_ {};
    bool restore_ = false;
};

bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

SaveResult Failed(SaveFailure failure) {
    return {false, failure};
}

// Gives the new file what the old one had: owner and group, extended
// attributes and access lists, and the permission bits without set-user-ID,
// set-group-ID and sticky. False when any of it cannot be kept.
bool KeepWhatTheOldFileHad(const SaveTarget& target, int fd, int& error) {
    const struct stat& old = target.oldStat;
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        error = errno;
        return false;
    }
    // Root may give the file to anyone; others only to a group they are in.
    const uid_t owner = now.st_uid != old.st_uid ? old.st_uid : static_cast<uid_t>(-1);
    const gid_t group = now.st_gid != old.st_gid ? old.st_gid : static_cast<gid_t>(-1);
    if ((owner != static_cast<uid_t>(-1) || group != static_cast<gid_t>(-1)) &&
        ::fchown(fd, owner, group) != 0) {
        error = errno;
        return false;
    }
    if (!CopyExtendedAttributes(target.old.Get(), fd, error)) return false;
    if (::fchmod(fd, old.st_mode & 0777) != 0) {
        error = errno;
        return false;
    }
    return true;
}

enum class Outcome {
    Done,
    InPlace,  // a new file would not do: the folder may not be written, or it
              // cannot have everything the old file had
    Retry,    // no anonymous file here; make a named one
    Failed,
};

// Writes the new contents into a fresh file in the target's folder, gives it
// what the old file had and renames it over the old name. With `anonymous`,
// the file has no name until it is complete.
Outcome ReplaceThroughTemporary(const SaveTarget& target, std::string_view bytes, bool anonymous,
                                const Hooks& hooks, int& error) {
    const int dir = target.dir.Get();
    const bool replacing = target.old.Valid();
    const auto reached = [&](SaveStep step) {
        if (hooks.atStep) hooks.atStep(step);
    };
    // A new file gets the usual permissions; a replacement starts private and
    // gets the old file's bits once it is written.
    Temporary temporary;
    if (!CreateTemporary(dir, anonymous, replacing ? 0600 : 0666, temporary, error)) {
        if (IsPermissionError(error)) return Outcome::InPlace;
        return anonymous ? Outcome::Retry : Outcome::Failed;  // Retry: no O_TMPFILE here
    }
    const auto discard = [&](Outcome outcome) {
        DiscardTemporary(dir, temporary);
        return outcome;
    };
    const auto failed = [&] {
        error = errno;
        return discard(Outcome::Failed);
    };

    if (!WriteAll(temporary.fd.Get(), bytes)) return failed();
    if (replacing && !KeepWhatTheOldFileHad(target, temporary.fd.Get(), error))
        return discard(Outcome::InPlace);
    if (::fsync(temporary.fd.Get()) != 0) return failed();
    reached(SaveStep::Written);

    if (anonymous && !NameTemporary(dir, temporary, error)) {
        // Cannot link it here: write a named one instead. All names taken: give up.
        return discard(error == EEXIST ? Outcome::Failed : Outcome::Retry);
    }
    reached(SaveStep::Named);

    if (::renameat(dir, temporary.name.c_str(), dir, target.name.c_str()) != 0) {
        error = errno;
        // A sticky folder lets the user write the old file but not replace it.
        return discard(IsPermissionError(error) && replacing ? Outcome::InPlace : Outcome::Failed);
    }
    reached(SaveStep::Renamed);
    ::fsync(dir);  // makes the rename itself last; the contents are already synced
    return Outcome::Done;
}

// The old file is rewritten through its own descriptor, keeping everything it
// has: its links, owner, attributes and lists. That loses what the rename
// gives: a crash or a failed write part-way leaves a file that is partly new,
// and a reader at that moment sees the same. The room for the new contents is
// reserved first, so a full disk (or a file size limit) fails before any byte
// changes; then the new contents are written over the old from the start and
// the file is cut to their length only afterwards, so it is never empty in
// between.
SaveResult RewriteInPlace(const SaveTarget& target, std::string_view bytes) {
    const int fd = target.old.Get();
    const auto size = static_cast<off_t>(bytes.size());
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        bytes.size() > limit.rlim_cur)
        return Failed({SaveFailureKind::DiskFull, EFBIG});
    if (size > 0) {
        int reserved = 0;
        do {
            reserved = ::posix_fallocate(fd, 0, size);
        } while (reserved == EINTR);
        // A file system that cannot reserve (EOPNOTSUPP, or EBADF when the
        // emulation would need to read) is written without a reservation.
        if (reserved == ENOSPC || reserved == EDQUOT || reserved == EFBIG || reserved == EIO) {
            // Part of the room may have been taken, and the file made longer.
            SaveFailure failure = FailureFor(reserved, SaveFailureKind::Other);
            failure.partlyWritten = ::ftruncate(fd, target.oldStat.st_size) != 0;
            return Failed(failure);
        }
    }
    if ((target.oldStat.st_mode & 07000) != 0 && ::fchmod(fd, target.oldStat.st_mode & 0777) != 0) {
        const int error = errno;
        // The reservation may have made it longer; cut it back to what it was.
        SaveFailure failure = FailureFor(error, SaveFailureKind::Other);
        failure.partlyWritten = ::ftruncate(fd, target.oldStat.st_size) != 0;
        return Failed(failure);
    }
    if (!WriteAll(fd, bytes, 0) || ::ftruncate(fd, size) != 0 || ::fsync(fd) != 0) {
        SaveFailure failure = FailureFor(errno, SaveFailureKind::Other);
        failure.partlyWritten = true;
        return Failed(failure);
    }
    return {};
}

}  // namespace

namespace save_testing {

SaveResult SaveFileContents(const std::string& path, std::string_view bytes, const Hooks& hooks) {
    const FileSizeSignalIgnored noSignal;
    SaveTarget target;
    SaveFailure failure;
    if (!OpenSaveTarget(path, target, failure)) return Failed(failure);
    const bool replacing = target.old.Valid();

    RemoveStaleTemporaries(target.dir.Get());

    int error = 0;
    Outcome outcome = Outcome::Retry;
    if (replacing && target.oldStat.st_nlink > 1) {
        outcome = Outcome::InPlace;  // every name of the file is to show the new contents
    } else {
        if (!hooks.namedTemporaryOnly)
            outcome = ReplaceThroughTemporary(target, bytes, true, hooks, error);
        if (outcome == Outcome::Retry)
            outcome = ReplaceThroughTemporary(target, bytes, false, hooks, error);
    }
    switch (outcome) {
        case Outcome::Done:
            return {};
        case Outcome::InPlace:
            if (!replacing) return Failed(FailureFor(error, SaveFailureKind::FolderNotWritable));
            return RewriteInPlace(target, bytes);
        case Outcome::Retry:
        case Outcome::Failed:
            break;
    }
    return Failed(FailureFor(error, SaveFailureKind::Other));
}

}  // namespace save_testing

SaveResult SaveFileContents(const std::string& path, std::string_view bytes) {
    return save_testing::SaveFileContents(path, bytes, {});
}

}  // namespace core
