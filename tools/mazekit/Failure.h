// The exit statuses of mazekit and the error that ends a command with one of them.
#pragma once

#include <stdexcept>
#include <string>

namespace mazekit {

// 0 done, 1 no path (solve), 2 bad arguments or a bad file, 3 the draw sequence ran out.
enum ExitStatus : int { kSuccess = 0, kNoPath = 1, kBadInput = 2, kDrawsRanOut = 3 };

// Ends a command: the one line to print on standard error and the exit status.
class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string& message, int status = kBadInput)
        : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

  private:
    int status_;
};

// Ends the command with the message and the status.
[[noreturn]] inline void Fail(const std::string& message, int status = kBadInput) {
    throw Failure(message, status);
}

}  // namespace mazekit
