#include "MazeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace core {

namespace {

// Reads numbers and line ends the way the classic text files do.
class NumberReader {
  public:
    explicit NumberReader(std::string_view text) : text_(text.substr(0, text.find('\x1a'))) {}

    // False on a bad token; `line` and `token` then describe it.
    bool Read(int& value) {
        while (pos_ < text_.size() && Byte(pos_) <= 32) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        value = 0;
        if (pos_ == text_.size()) return true;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && Byte(pos_) > 32 && pos_ - start < kMaxToken)
            ++pos_;
        token_ = text_.substr(start, pos_ - start);
        return Convert(token_, value);
    }

    void SkipLine() {
        while (pos_ < text_.size())
            if (text_[pos_++] == '\n') {
                ++line_;
                return;
            }
    }

    int Line() const { return line_; }
    std::string_view Token() const { return token_; }

  private:
    static constexpr std::size_t kMaxToken = 32;

    unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

    static bool Convert(std::string_view token, int& value) {
        std::string_view digits = token;
        bool negative = false;
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
            negative = digits[0] == '-';
            digits.remove_prefix(1);
        }
        if (digits.empty()) return false;
        long long magnitude = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            magnitude = magnitude * 10 + (c - '0');
            if (magnitude > 2147483648LL) return false;
        }
        const long long signedValue = negative ? -magnitude : magnitude;
        if (signedValue > 2147483647LL) return false;
        value = static_cast<int>(signedValue);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string_view token_;
};

ReadResult BadNumber(const NumberReader& reader) {
    ReadResult result;
    result.status = ReadStatus::BadNumber;
    result.line = reader.Line();
    result.detail = std::string(reader.Token());
    return result;
}

}  // namespace

ReadResult ParseMazeText(std::string_view text, int maxSide) {
    NumberReader reader(text);
    ReadResult result;
    if (!reader.Read(result.width) || !reader.Read(result.height)) return BadNumber(reader);
    reader.SkipLine();
    const int width = result.width, height = result.height;
    if (width > maxSide || height > maxSide) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    if (width < 1 || height < 1) {
        result.status = ReadStatus::TooSmall;
        return result;
    }
    Maze maze(width + 1, height + 1, {1, 1});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int north = 0, west = 0;
            if (!reader.Read(north) || !reader.Read(west)) return BadNumber(reader);
            reader.SkipLine();
            maze(x, y).North = static_cast<std::uint8_t>(north & 0xFF);
            maze(x, y).West = static_cast<std::uint8_t>(west & 0xFF);
        }
    result.maze = std::move(maze);
    return result;
}

ReadResult ReadMazeFile(const std::string& path, int maxSide) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0;
    struct stat info {};
    if (ok && ::fstat(fd, &info) == 0 && info.st_size > 0)
        text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (!ok) {
        ReadResult result;
        result.status = ReadStatus::CannotOpen;
        result.detail = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return result;
    }
    ::close(fd);
    return ParseMazeText(text, maxSide);
}

std::string ReadFailureText(const ReadResult& result, const std::string& fileName, int maxSide) {
    switch (result.status) {
        case ReadStatus::Ok:
            return {};
        case ReadStatus::TooLarge:
            return "Ширина или высота больше > " + std::to_string(maxSide) + " !";
        case ReadStatus::TooSmall:
            return "Ширина или высота меньше 1 !";
        case ReadStatus::CannotOpen:
            return "Cannot open the maze file \"" + fileName + "\": " + result.detail + ".";
        case ReadStatus::BadNumber:
            return "The maze file \"" + fileName + "\", line " + std::to_string(result.line) +
                   ": \"" + result.detail + "\" is not a whole number. Nothing was loaded.";
    }
    return {};
}

std::string FormatMazeText(const Maze& grid, int width, int height) {
    if (width < 1 || height < 1) return {};
    std::string text = std::to_string(width) + "  " + std::to_string(height) + "\r\n";
    // Each cell line is written in place; "255  255\r\n" is the longest.
    constexpr std::size_t kLongestLine = 10;
    const std::size_t header = text.size();
    text.resize(header + static_cast<std::size_t>(width) * height * kLongestLine);
    char* out = text.data() + header;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            out = std::to_chars(out, out + 3, grid(x, y).North).ptr;
            *out++ = ' ';
            *out++ = ' ';
            out = std::to_chars(out, out + 3, grid(x, y).West).ptr;
            *out++ = '\r';
            *out++ = '\n';
        }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

WriteResult WriteMazeFile(const std::string& path, const Maze& grid, int width, int height) {
    WriteResult result;
    if (width < 1 || height < 1) return result;
    if (width > grid.Width() || height > grid.Height()) {
        result.ok = false;
        result.error = "Cannot write \"" + path + "\": the maze is smaller than its stated size.";
        return result;
    }
    const std::string text = FormatMazeText(grid, width, height);
    auto fail = [&](const std::string& what, const std::string& temp) {
        const int code = errno;
        if (!temp.empty()) ::unlink(temp.c_str());
        result.ok = false;
        result.error = "Cannot " + what + " \"" + path + "\": " + std::strerror(code) +
                       ". The old file was left as it was.";
        return result;
    };

    // Keep the old file's permissions; a new file gets the usual ones.
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail("create a file beside", {});
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("write", temp);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        ::close(fd);
        return fail("write", temp);
    }
    if (::close(fd) != 0) return fail("write", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replace", temp);
    result.written = true;
    return result;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace core
