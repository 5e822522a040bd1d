// Small POSIX file helpers shared by the readers and the careful save: an
// owning file descriptor, a write that finishes or fails, a same-file test.
#pragma once

#include <sys/types.h>

#include <string_view>
#include <utility>

namespace core {

// Owns a file descriptor and closes it when it goes.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes the descriptor it holds, if any; errno is left as it was.
    void Reset();
    // Hands the descriptor over to a new owner.
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_ = -1;
};

// Writes all of `bytes`, at the file position or, with `offset` >= 0, from
// that offset. On failure errno says why.
bool WriteAll(int fd, std::string_view bytes, off_t offset = -1);

// Whether `name` in folder `dir` (not followed when it is a link) is the file
// open as `fd`.
bool SameFile(int dir, const char* name, int fd);

}  // namespace core
