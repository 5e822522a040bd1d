#include "SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "SafeSave.h"

namespace core {

namespace {

constexpr std::string_view kTemporaryPrefix = ".mazesave-";
constexpr std::size_t kTemporaryRandomChars = 12;
constexpr int kNameAttempts = 64;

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

// Gives an anonymous file a name in `dir`. Without CAP_DAC_READ_SEARCH,
// AT_EMPTY_PATH may be refused; linking the descriptor's /proc entry is the
// documented way then.
bool LinkAnonymous(int fd, int dir, const std::string& name) {
    if (::linkat(fd, "", dir, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace

bool CreateTemporary(int dir, bool anonymous, mode_t mode, Temporary& temporary, int& error) {
    if (anonymous) {
        temporary.fd = UniqueFd(::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (!temporary.fd.Valid()) {
            error = errno;
            return false;
        }
        ::flock(temporary.fd.Get(), LOCK_EX);  // held before the file has a name
        return true;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary.name = TemporaryName();
        temporary.fd = UniqueFd(::openat(dir, temporary.name.c_str(),
                                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!temporary.fd.Valid()) {
            error = errno;
            temporary.name.clear();
            if (error == EEXIST) continue;
            return false;
        }
        ::flock(temporary.fd.Get(), LOCK_EX);
        // Between the open and the lock another save may have taken it for
        // litter and removed the name; then make another.
        if (SameFile(dir, temporary.name.c_str(), temporary.fd.Get())) return true;
        temporary.fd.Reset();
        temporary.name.clear();
    }
    error = EEXIST;
    return false;
}

bool NameTemporary(int dir, Temporary& temporary, int& error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = TemporaryName();
        if (LinkAnonymous(temporary.fd.Get(), dir, name)) {
            temporary.name = name;
            return true;
        }
        if (errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    error = EEXIST;
    return false;
}

void DiscardTemporary(int dir, Temporary& temporary) {
    if (!temporary.name.empty()) ::unlinkat(dir, temporary.name.c_str(), 0);
    temporary.name.clear();
    temporary.fd.Reset();
}

// A running save holds an exclusive lock on its temporary from before the
// moment it has a name until the rename is done, so a temporary that can be
// locked is litter. The lock is kept while the name is removed; a save that
// made its temporary by name (without O_TMPFILE) and finds it gone once it
// holds the lock simply makes another.
void RemoveStaleTemporaries(int dir) {
    UniqueFd listing(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
        UniqueFd fd(::openat(dir, name.c_str(), O_RDONLY | flags));
        if (!fd.Valid()) fd = UniqueFd(::openat(dir, name.c_str(), O_WRONLY | flags));
        struct stat st {};
        if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save still holds it
        if (SameFile(dir, name.c_str(), fd.Get())) ::unlinkat(dir, name.c_str(), 0);
    }
}

bool IsSaveTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomChars ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
        return false;
    for (char c : name.substr(kTemporaryPrefix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

}  // namespace core
