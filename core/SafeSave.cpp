#include "SafeSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include "PrintableText.h"

namespace core {

namespace {

save_testing::Hooks hooks;

void Reached(save_testing::SaveStep step) {
    if (hooks.atStep) hooks.atStep(step);
}

constexpr std::string_view kTemporaryPrefix = ".mazesave-";
constexpr std::size_t kTemporaryRandomChars = 12;
constexpr int kMaxLinksFollowed = 40;
constexpr int kNameAttempts = 64;

// Owns a file descriptor.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Hands the descriptor over to a new owner.
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_ = -1;
};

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

std::string Reason(int error) {
    return std::strerror(error);
}

bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// A fresh temporary name; random, so that two saves into one folder do not meet.
std::string TemporaryName() {
    static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    static unsigned counter = 0;
    unsigned char random[kTemporaryRandomChars];
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        // No entropy yet: the clock, the process and a counter still make
        // collisions rare, and O_EXCL and linkat catch the rest.
        unsigned long long mix = static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                 (static_cast<unsigned long long>(::getpid()) << 32) ^ ++counter;
        for (unsigned char& byte : random) {
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string name(kTemporaryPrefix);
    for (unsigned char byte : random)
        name += kAlphabet[byte % 36];
    return name;
}

bool SameFile(int dir, const std::string& name, int fd) {
    struct stat byName {
    }, byFd{};
    return ::fstatat(dir, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &byFd) == 0 && byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

bool WriteAll(int fd, std::string_view bytes, off_t offset = -1) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = offset < 0 ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                     : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                                offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Where the save goes: the folder and name of the file `path` names once the
// symbolic links in its last part are followed.
struct Target {
    std::string folder;
    std::string name;
    bool exists = false;
};

void Split(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

// Follows the symbolic links that `path` ends in. A link in a sticky folder
// that anyone may write (/tmp) is followed only when it belongs to the user or
// to the folder's owner, as the kernel's protected_symlinks rule does: someone
// else's link there could point a save at any file the user may write.
bool ResolveTarget(const std::string& path, Target& target, std::string& why) {
    std::string current = path;
    for (int followed = 0;; ++followed) {
        Split(current, target.folder, target.name);
        if (target.name.empty() || target.name == "." || target.name == "..") {
            why = "not a file name";
            return false;
        }
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            if (errno != ENOENT) {
                why = Reason(errno);
                return false;
            }
            target.exists = false;
            return true;
        }
        if (!S_ISLNK(link.st_mode)) {
            target.exists = true;
            return true;
        }
        if (followed == kMaxLinksFollowed) {
            why = Reason(ELOOP);
            return false;
        }
        struct stat folder {};
        if (::stat(target.folder.c_str(), &folder) == 0 &&
            (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) &&
            link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
            why = "a symbolic link that someone else made in a shared folder";
            return false;
        }
        std::vector<char> buffer(4096);
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
            why = Reason(length < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        const std::string to(buffer.data(), static_cast<std::size_t>(length));
        current = to.front() == '/' ? to : target.folder + "/" + to;
    }
}

// Removes the temporaries that a killed save left in the folder. A running save
// holds an exclusive lock on its temporary from before the moment it has a name
// until the rename is done, so a temporary that can be locked is litter. The
// lock is kept while the name is removed; a save that made its temporary by
// name (without O_TMPFILE) and finds it gone once it holds the lock simply
// makes another.
void RemoveStaleTemporaries(int dir) {
    Fd listing(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.Valid()) return;
    DIR* entries = ::fdopendir(listing.Get());
    if (!entries) return;
    listing.Release();  // closedir closes it
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries))
        if (IsSaveTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(entries);

    for (const std::string& name : names) {
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        Fd fd(::openat(dir, name.c_str(), O_RDONLY | flags));
        if (!fd.Valid()) fd = Fd(::openat(dir, name.c_str(), O_WRONLY | flags));
        struct stat st {};
        if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save still holds it
        if (SameFile(dir, name, fd.Get())) ::unlinkat(dir, name.c_str(), 0);
    }
}

// Gives an anonymous file a name in `dir`. Without CAP_DAC_READ_SEARCH,
// AT_EMPTY_PATH may be refused; linking the descriptor's /proc entry is the
// documented way then.
bool LinkAnonymous(int fd, int dir, const std::string& name) {
    if (::linkat(fd, "", dir, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The old file, open for writing, when there is one.
struct OldFile {
    Fd fd;
    struct stat st {};
};

enum class Outcome { Done, FolderNotWritable, Retry, Failed };

// Writes the new contents into a fresh file in `dir` and renames it over
// `name`. With `anonymous`, the file has no name until it is complete.
Outcome ReplaceThroughTemporary(int dir, const std::string& name, std::string_view bytes,
                                const OldFile& old, bool anonymous, int& error) {
    // A new file gets the usual permissions; a replacement starts private and
    // gets the old file's bits once it is written.
    const mode_t createMode = old.fd.Valid() ? 0600 : 0666;
    Fd fd;
    std::string temporary;
    if (anonymous) {
        fd = Fd(::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, createMode));
        if (!fd.Valid()) {
            error = errno;
            if (IsPermissionError(error)) return Outcome::FolderNotWritable;
            return Outcome::Retry;  // no O_TMPFILE on this file system
        }
        ::flock(fd.Get(), LOCK_EX);  // held before the file has a name
    } else {
        for (int attempt = 0; attempt < kNameAttempts && !fd.Valid(); ++attempt) {
            temporary = TemporaryName();
            fd = Fd(::openat(dir, temporary.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode));
            if (!fd.Valid()) {
                error = errno;
                if (error == EEXIST) continue;
                return IsPermissionError(error) ? Outcome::FolderNotWritable : Outcome::Failed;
            }
            ::flock(fd.Get(), LOCK_EX);
            if (!SameFile(dir, temporary, fd.Get())) fd.Reset();  // taken for litter; again
        }
        if (!fd.Valid()) {
            error = EEXIST;
            return Outcome::Failed;
        }
    }
    const auto fail = [&](int code) {
        error = code;
        if (!temporary.empty()) ::unlinkat(dir, temporary.c_str(), 0);
        return Outcome::Failed;
    };

    if (!WriteAll(fd.Get(), bytes)) return fail(errno);
    if (old.fd.Valid()) {
        // The old permission bits without set-user-ID, set-group-ID and sticky.
        mode_t mode = old.st.st_mode & 0777;
        struct stat now {};
        if (::fstat(fd.Get(), &now) != 0) return fail(errno);
        // Only root may hand the file to its old owner; anyone else's save owns it.
        if (::geteuid() == 0 && now.st_uid != old.st.st_uid &&
            ::fchown(fd.Get(), old.st.st_uid, static_cast<gid_t>(-1)) != 0)
            return fail(errno);
        if (now.st_gid != old.st.st_gid &&
            ::fchown(fd.Get(), static_cast<uid_t>(-1), old.st.st_gid) != 0) {
            // The group stays the user's own: give it no more than everyone
            // else has, as it is not the group the old bits were meant for.
            mode = (mode & ~static_cast<mode_t>(070)) | ((mode & 07) << 3);
        }
        if (::fchmod(fd.Get(), mode) != 0) return fail(errno);
    }
    if (::fsync(fd.Get()) != 0) return fail(errno);
    Reached(save_testing::SaveStep::Written);

    if (anonymous) {
        bool linked = false;
        for (int attempt = 0; attempt < kNameAttempts && !linked; ++attempt) {
            temporary = TemporaryName();
            linked = LinkAnonymous(fd.Get(), dir, temporary);
            if (!linked && errno != EEXIST) {
                error = errno;
                return Outcome::Retry;  // cannot link it here; write a named one instead
            }
        }
        if (!linked) return fail(EEXIST);
    }
    Reached(save_testing::SaveStep::Named);

    if (::renameat(dir, temporary.c_str(), dir, name.c_str()) != 0) {
        const int code = errno;
        ::unlinkat(dir, temporary.c_str(), 0);
        error = code;
        // A sticky folder lets the user write the old file but not replace it.
        return IsPermissionError(code) && old.fd.Valid() ? Outcome::FolderNotWritable
                                                         : Outcome::Failed;
    }
    Reached(save_testing::SaveStep::Renamed);
    ::fsync(dir);  // makes the rename itself last; the contents are already synced
    return Outcome::Done;
}

// The folder may not be written, so no file can be made beside the old one:
// the old file is rewritten through its own descriptor instead. That loses
// what the rename gives: a crash, a full disk or a failed write part-way
// leaves a file that is partly new, and a reader at that moment sees the same.
// The new contents are written over the old from the start and the file is
// cut to their length only afterwards, so it is never empty in between and the
// write needs no more room than the larger of the two.
bool RewriteInPlace(const OldFile& old, std::string_view bytes, int& error) {
    const int fd = old.fd.Get();
    if ((old.st.st_mode & 07000) != 0 && ::fchmod(fd, old.st.st_mode & 0777) != 0) {
        error = errno;
        return false;
    }
    if (!WriteAll(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

}  // namespace

SaveResult SaveFileContents(const std::string& path, std::string_view bytes) {
    const std::string shown = "\"" + PrintableText(path) + "\"";
    SaveResult result;
    const auto failure = [&](const std::string& what, const std::string& reason,
                             const std::string& after) {
        result.ok = false;
        result.error = "Cannot " + what + " " + shown + ": " + reason + ". " + after;
        return result;
    };
    const FileSizeSignalIgnored noSignal;

    Target target;
    std::string why;
    if (!ResolveTarget(path, target, why)) return failure("save", why, "Nothing was changed.");
    Fd dir(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) return failure("save", Reason(errno), "Nothing was changed.");

    OldFile old;
    if (target.exists) {
        struct stat st {};
        if (::fstatat(dir.Get(), target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(st.st_mode))
            return failure("save", "not a regular file", "Nothing was changed.");
        old.fd = Fd(::openat(dir.Get(), target.name.c_str(),
                             O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!old.fd.Valid() && errno != ENOENT) {
            if (IsPermissionError(errno))
                return failure("save", "the file is read-only", "It was left as it was.");
            return failure("save", Reason(errno), "Nothing was changed.");
        }
        if (old.fd.Valid()) {
            if (::fstat(old.fd.Get(), &old.st) != 0)
                return failure("save", Reason(errno), "Nothing was changed.");
            if (!S_ISREG(old.st.st_mode))
                return failure("save", "not a regular file", "Nothing was changed.");
            // Root may write anything; a file that nobody may write is still
            // meant to stay as it is.
            if ((old.st.st_mode & 0222) == 0)
                return failure("save", "the file is read-only", "It was left as it was.");
        }
    }
    const std::string keptOld =
        old.fd.Valid() ? "The old file was left as it was." : "No file was made.";

    RemoveStaleTemporaries(dir.Get());

    int error = 0;
    Outcome outcome = Outcome::Retry;
    if (!hooks.namedTemporaryOnly)
        outcome = ReplaceThroughTemporary(dir.Get(), target.name, bytes, old, true, error);
    if (outcome == Outcome::Retry)
        outcome = ReplaceThroughTemporary(dir.Get(), target.name, bytes, old, false, error);
    switch (outcome) {
        case Outcome::Done:
            return result;
        case Outcome::FolderNotWritable:
            if (!old.fd.Valid()) return failure("create", Reason(error), keptOld);
            if (!RewriteInPlace(old, bytes, error))
                return failure("write", Reason(error),
                               "Its folder may not be written, so it was being rewritten in "
                               "place and may now be incomplete.");
            return result;
        case Outcome::Retry:
        case Outcome::Failed:
            break;
    }
    return failure("write", Reason(error), keptOld);
}

bool IsSaveTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomChars ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
        return false;
    for (char c : name.substr(kTemporaryPrefix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

namespace save_testing {

void SetHooks(const Hooks& newHooks) {
    hooks = newHooks;
}

}  // namespace save_testing

}  // namespace core
