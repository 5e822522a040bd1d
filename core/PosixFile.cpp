/*
 * Implements the descriptor owner's close, a write loop that retries interrupted calls and resumes
 * after short writes, and a same-file check by device and inode.
 */
#include "PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace core {

void UniqueFd::Reset() {
    if (fd_ < 0) return;
    // close may set errno, so saving it keeps a caller's earlier error readable after the cleanup.
    const int saved = errno;
    ::close(fd_);
    fd_ = -1;
    errno = saved;
}

bool WriteAll(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A negative offset writes at the file position and moves it; otherwise pwrite aims at
        // offset + done and leaves the position alone.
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

bool SameFile(int dir, const char* name, int fd) {
    struct stat byName {
    }, byFd{};
    return ::fstatat(dir, name, &byName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

}  // namespace core
