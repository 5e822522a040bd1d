#include "BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace core {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

}  // namespace

BoundedFile::BoundedFile() = default;

BoundedFile::~BoundedFile() = default;

FileStatus BoundedFile::Open(const std::string& path, std::uint64_t maxBytes) {
    limit_ = maxBytes;
    fd_ = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd_.Valid()) {
        const int error = errno;
        error_ = std::strerror(error);
        if (error == ENOENT) return status_ = FileStatus::NotFound;
        // A socket cannot be opened at all (ENXIO); say what it is.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            error_ = KindOf(st.st_mode);
            return status_ = FileStatus::NotRegular;
        }
        return status_ = FileStatus::CannotOpen;
    }
    if (::fstat(fd_.Get(), &st) != 0) {
        error_ = std::strerror(errno);
        return status_ = FileStatus::CannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = KindOf(st.st_mode);
        return status_ = FileStatus::NotRegular;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        size_ = static_cast<std::uint64_t>(st.st_size);
        return status_ = FileStatus::TooLarge;
    }
    // A regular file never waits; reads go on as usual.
    const int flags = ::fcntl(fd_.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd_.Get(), F_SETFL, flags & ~O_NONBLOCK);
    buffer_.reset(new (std::nothrow) char[kBufferBytes]);
    if (!buffer_) {
        error_ = "not enough memory";
        return status_ = FileStatus::CannotOpen;
    }
    return status_ = FileStatus::Ok;
}

std::string_view BoundedFile::Next() {
    if (status_ != FileStatus::Ok) return {};
    if (read_ >= limit_) {
        // At the limit: anything more means the file has grown beyond it since
        // the open, or never said its size (as some /proc files do).
        ssize_t n = 0;
        do {
            n = ::read(fd_.Get(), buffer_.get(), kBufferBytes);
        } while (n < 0 && errno == EINTR);
        if (n > 0) {
            size_ = 0;  // unknown
            status_ = FileStatus::TooLarge;
        } else if (n < 0) {
            error_ = std::strerror(errno);
            status_ = FileStatus::CannotOpen;
        }
        return {};
    }
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kBufferBytes, limit_ - read_));
    ssize_t n = 0;
    do {
        n = ::read(fd_.Get(), buffer_.get(), want);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = std::strerror(errno);
        status_ = FileStatus::CannotOpen;
        return {};
    }
    read_ += static_cast<std::uint64_t>(n);
    return {buffer_.get(), static_cast<std::size_t>(n)};
}

WholeFile ReadWholeFile(const std::string& path, std::uint64_t maxBytes) {
    WholeFile result;
    BoundedFile file;
    try {
        if (file.Open(path, maxBytes) == FileStatus::Ok)
            for (std::string_view piece = file.Next(); !piece.empty(); piece = file.Next())
                result.text.append(piece);
    } catch (const std::bad_alloc&) {
        result = WholeFile();
        result.status = FileStatus::CannotOpen;
        result.error = "not enough memory";
        return result;
    }
    result.status = file.Status();
    result.error = file.Error();
    result.size = file.Size();
    if (result.status != FileStatus::Ok) result.text.clear();
    return result;
}

std::string FileStatusReason(FileStatus status, const std::string& error, std::uint64_t size,
                             std::uint64_t maxBytes) {
    switch (status) {
        case FileStatus::Ok:
            return {};
        case FileStatus::NotFound:
        case FileStatus::CannotOpen:
            return error;
        case FileStatus::NotRegular:
            return "not a regular file (" + error + ")";
        case FileStatus::TooLarge:
            if (size == 0)
                return "file too large (more than " + std::to_string(maxBytes) + " bytes)";
            return "file too large (" + std::to_string(size) + " bytes; at most " +
                   std::to_string(maxBytes) + ")";
    }
    return {};
}

}  // namespace core
