/*
 * Reads a file in pieces of at most 64 KiB through one heap buffer, once Open has checked that the
 * opened descriptor is a regular file within the byte limit. Next counts the bytes it hands out
 * and, at the limit, makes one probe read to see whether the file has grown. ReadWholeFile drives
 * Open and Next and copies the final status, error number, kind and size into its result.
 */
#include "BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace core {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::NamedPipe;
    if (S_ISCHR(mode)) return FileKind::CharacterDevice;
    if (S_ISBLK(mode)) return FileKind::BlockDevice;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

}  // namespace

BoundedFile::BoundedFile() = default;

BoundedFile::~BoundedFile() {
    if (fd_ >= 0) ::close(fd_);
}

FileStatus BoundedFile::Open(const std::string& path, std::uint64_t maxBytes) {
    limit_ = maxBytes;
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0) {
        errorNumber_ = errno;
        if (errorNumber_ == ENOENT) return status_ = FileStatus::NotFound;
        // A socket cannot be opened at all (ENXIO); say what it is.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            kind_ = KindOf(st.st_mode);
            return status_ = FileStatus::NotRegular;
        }
        return status_ = FileStatus::CannotOpen;
    }
    // The type and size come from the open descriptor, not the path, so they describe the file
    // that will actually be read.
    if (::fstat(fd_, &st) != 0) {
        errorNumber_ = errno;
        return status_ = FileStatus::CannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        kind_ = KindOf(st.st_mode);
        return status_ = FileStatus::NotRegular;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        size_ = static_cast<std::uint64_t>(st.st_size);
        return status_ = FileStatus::TooLarge;
    }
    // A regular file never waits; reads go on as usual.
    const int flags = ::fcntl(fd_, F_GETFL);
    // A failed F_GETFL leaves O_NONBLOCK set, and the open still succeeds.
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    // The nothrow form turns an allocation failure into CannotOpen with ENOMEM instead of an
    // exception.
    buffer_.reset(new (std::nothrow) char[kBufferBytes]);
    if (!buffer_) {
        errorNumber_ = ENOMEM;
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
        // This is one read past the limit. Any byte means TooLarge, zero bytes leave the status Ok
        // for a clean end, and an error becomes CannotOpen.
        do {
            n = ::read(fd_, buffer_.get(), kBufferBytes);
        } while (n < 0 && errno == EINTR);
        if (n > 0) {
            size_ = 0;  // unknown
            status_ = FileStatus::TooLarge;
        } else if (n < 0) {
            errorNumber_ = errno;
            status_ = FileStatus::CannotOpen;
        }
        return {};
    }
    // The value of want keeps read_ from passing limit_. With a limit of 100000 and 65536 bytes
    // read, the next read asks for 34464 bytes.
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kBufferBytes, limit_ - read_));
    ssize_t n = 0;
    do {
        n = ::read(fd_, buffer_.get(), want);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        errorNumber_ = errno;
        status_ = FileStatus::CannotOpen;
        return {};
    }
    // An n of 0 means end of file, and the empty view returned then ends the caller's loop with
    // the status still Ok.
    read_ += static_cast<std::uint64_t>(n);
    return {buffer_.get(), static_cast<std::size_t>(n)};
}

// An empty piece ends the loop whether it came from end of file or from a failure, so the status
// is read afterwards to tell them apart.
WholeFile ReadWholeFile(const std::string& path, std::uint64_t maxBytes) {
    WholeFile result;
    BoundedFile file;
    try {
        if (file.Open(path, maxBytes) == FileStatus::Ok)
            for (std::string_view piece = file.Next(); !piece.empty(); piece = file.Next())
                result.text.append(piece);
    } catch (const std::bad_alloc&) {
        // Growing the string can throw, so the result is reset and returns no partial text or
        // stale fields.
        result = WholeFile();
        result.status = FileStatus::CannotOpen;
        result.errorNumber = ENOMEM;
        return result;
    }
    result.status = file.Status();
    result.errorNumber = file.ErrorNumber();
    result.kind = file.Kind();
    result.size = file.Size();
    if (result.status != FileStatus::Ok) result.text.clear();
    return result;
}

}  // namespace core
