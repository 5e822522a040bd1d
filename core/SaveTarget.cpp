#include "SaveTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>
#include <utility>
#include <vector>

namespace core {

namespace {

constexpr int kMaxLinksFollowed = 40;

bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// The folder and the name of `path`; "." for a path without a folder.
std::pair<std::string, std::string> Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// Follows the symbolic links that `path` ends in, into target.folder and
// target.name; `exists` tells whether something has that name. A link in a
// sticky folder that anyone may write (/tmp) is followed only when it belongs
// to the user or to the folder's owner, as the kernel's protected_symlinks rule
// does: someone else's link there could point a save at any file the user may
// write.
bool FollowLinks(const std::string& path, SaveTarget& target, bool& exists, SaveFailure& failure) {
    std::string current = path;
    for (int followed = 0;; ++followed) {
        std::tie(target.folder, target.name) = Split(current);
        if (target.name.empty() || target.name == "." || target.name == "..") {
            failure = {SaveFailureKind::NotRegularFile, EISDIR};
            return false;
        }
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            if (errno != ENOENT) {
                failure = FailureFor(errno, SaveFailureKind::Other);
                return false;
            }
            exists = false;
            return true;
        }
        if (!S_ISLNK(link.st_mode)) {
            exists = true;
            return true;
        }
        if (followed == kMaxLinksFollowed) {
            failure = {SaveFailureKind::Other, ELOOP};
            return false;
        }
        struct stat folder {};
        if (::stat(target.folder.c_str(), &folder) == 0 &&
            (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) &&
            link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
            failure = {SaveFailureKind::UntrustedLink, EACCES};
            return false;
        }
        std::vector<char> buffer(4096);
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
            failure = FailureFor(length < 0 ? errno : ENAMETOOLONG, SaveFailureKind::Other);
            return false;
        }
        const std::string to(buffer.data(), static_cast<std::size_t>(length));
        current = to.front() == '/' ? to : target.folder + "/" + to;
    }
}

}  // namespace

SaveFailure FailureFor(int error, SaveFailureKind kind) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) kind = SaveFailureKind::DiskFull;
    if (error == ENAMETOOLONG) kind = SaveFailureKind::NameTooLong;
    return {kind, error};
}

bool OpenSaveTarget(const std::string& path, SaveTarget& target, SaveFailure& failure) {
    bool exists = false;
    if (!FollowLinks(path, target, exists, failure)) return false;
    target.dir = UniqueFd(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!target.dir.Valid()) {
        failure = FailureFor(errno, SaveFailureKind::Other);
        return false;
    }
    if (!exists) return true;

    struct stat st {};
    if (::fstatat(target.dir.Get(), target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(st.st_mode)) {
        failure = {SaveFailureKind::NotRegularFile, S_ISDIR(st.st_mode) ? EISDIR : 0};
        return false;
    }
    target.old = UniqueFd(::openat(target.dir.Get(), target.name.c_str(),
                                   O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!target.old.Valid()) {
        const int error = errno;
        if (error == ENOENT) return true;  // gone meanwhile: a new file then
        failure = FailureFor(error, IsPermissionError(error) ? SaveFailureKind::ReadOnlyFile
                                                             : SaveFailureKind::Other);
        return false;
    }
    if (::fstat(target.old.Get(), &target.oldStat) != 0) {
        failure = FailureFor(errno, SaveFailureKind::Other);
        return false;
    }
    if (!S_ISREG(target.oldStat.st_mode)) {
        failure = {SaveFailureKind::NotRegularFile, 0};
        return false;
    }
    if ((target.oldStat.st_mode & 0222) == 0) {
        failure = {SaveFailureKind::ReadOnlyFile, EACCES};
        return false;
    }
    return true;
}

}  // namespace core
