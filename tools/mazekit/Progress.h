// A line of progress on standard error for mazekit's long jobs.
#pragma once

#include <unistd.h>

#include <iostream>
#include <string>

namespace mazekit {

// One line on standard error that rewrites itself, only when that is a terminal.
class Progress {
  public:
    explicit Progress(std::ostream& err) : err_(err), shown_(&err == &std::cerr && isatty(2)) {}
    ~Progress() { Clear(); }
    void Show(const std::string& text) {
        if (shown_) err_ << "\rmazekit: " << text << "\x1b[K" << std::flush;
    }
    void Clear() {
        if (shown_) err_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }

  private:
    std::ostream& err_;
    bool shown_;
};

}  // namespace mazekit
