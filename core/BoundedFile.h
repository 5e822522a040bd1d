// Reading a file that anyone may have put in the way: opened without blocking,
// only when it is a regular file, and never beyond a byte limit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace core {

enum class FileStatus {
    Ok,
    NotFound,    // no file of that name (a dangling symbolic link included)
    CannotOpen,  // opening or reading failed; the error number says why
    NotRegular,  // a folder, pipe, device or socket; the kind says which
    TooLarge,    // more than the limit; the size is what it holds, 0 when not known
};

// What stands at a path that is not a regular file.
enum class FileKind { Regular, Folder, NamedPipe, CharacterDevice, BlockDevice, Socket, Other };

// A file read piece by piece, holding one buffer of 64 KiB.
class BoundedFile {
  public:
    BoundedFile();
    ~BoundedFile();
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    // Opens `path` with O_NONBLOCK, so that a pipe or device cannot make the
    // open wait, and keeps it only when fstat calls it a regular file no larger
    // than `maxBytes`.
    FileStatus Open(const std::string& path, std::uint64_t maxBytes);

    // The next piece; empty at the end of the file, on a read error, or when
    // the file turns out to hold more than the limit (it can grow after the
    // open); Status() then says which.
    std::string_view Next();

    FileStatus Status() const { return status_; }
    // NotFound and CannotOpen: the system's error number (errno).
    int ErrorNumber() const { return errorNumber_; }
    // NotRegular: what the file is.
    FileKind Kind() const { return kind_; }
    std::uint64_t Size() const { return size_; }

  private:
    int fd_ = -1;
    FileStatus status_ = FileStatus::CannotOpen;
    int errorNumber_ = 0;
    FileKind kind_ = FileKind::Regular;
    std::uint64_t size_ = 0;
    std::uint64_t limit_ = 0;
    std::uint64_t read_ = 0;
    std::unique_ptr<char[]> buffer_;
};

struct WholeFile {
    FileStatus status = FileStatus::Ok;
    std::string text;
    int errorNumber = 0;                // NotFound, CannotOpen: errno
    FileKind kind = FileKind::Regular;  // NotRegular: what it is
    std::uint64_t size = 0;             // TooLarge: the bytes the file holds, 0 when not known
};

// The whole of a file of at most `maxBytes` bytes. A failure to allocate is
// CannotOpen with ENOMEM.
WholeFile ReadWholeFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace core
