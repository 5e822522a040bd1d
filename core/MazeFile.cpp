#include "MazeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <new>
#include <utility>

#include "BoundedFile.h"
#include "SafeSave.h"

namespace core {

namespace {

// Where the reader's bytes come from: the text at once, or a file piece by piece.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next piece; empty at the end.
    virtual std::string_view Next() = 0;
};

class TextSource : public ByteSource {
  public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::string_view Next() override { return std::exchange(text_, {}); }

  private:
    std::string_view text_;
};

class FileSource : public ByteSource {
  public:
    explicit FileSource(BoundedFile& file) : file_(file) {}
    std::string_view Next() override { return file_.Next(); }

  private:
    BoundedFile& file_;
};

// Another source without the UTF-8 byte order mark it may start with.
class WithoutByteOrderMark : public ByteSource {
  public:
    explicit WithoutByteOrderMark(ByteSource& inner) : inner_(inner) {}
    std::string_view Next() override {
        if (std::exchange(started_, true)) return inner_.Next();
        static constexpr std::string_view kMark = "\xEF\xBB\xBF";
        std::string_view piece = inner_.Next();
        if (!piece.empty() && piece.size() < kMark.size()) {
            // A first piece this short is rare; the mark may go on in the next.
            head_ = piece;
            while (head_.size() < kMark.size() && !(piece = inner_.Next()).empty())
                head_ += piece;
            piece = head_;
        }
        if (piece.starts_with(kMark)) piece.remove_prefix(kMark.size());
        // An empty piece would end the text early.
        return piece.empty() ? inner_.Next() : piece;
    }

  private:
    ByteSource& inner_;
    bool started_ = false;
    std::string head_;
};

// Reads numbers and line ends the way the classic text files do, holding no
// more of the text than the piece it is in.
class NumberReader {
  public:
    enum class Outcome { Number, End, Bad };

    explicit NumberReader(ByteSource& source) : source_(source) {}

    // End when the text ends before a number; Bad on a token that is not one,
    // which `Token()` then holds. `Line()` says where either happened.
    Outcome Read(int& value) {
        int c = Peek();
        while (c >= 0 && c <= 32) {
            if (c == '\n') ++line_;
            ++pos_;
            c = Peek();
        }
        value = 0;
        tokenLength_ = 0;
        if (c < 0) return Outcome::End;
        while (c > 32 && tokenLength_ < kMaxToken) {
            token_[tokenLength_++] = static_cast<char>(c);
            ++pos_;
            c = Peek();
        }
        return Convert(Token(), value) ? Outcome::Number : Outcome::Bad;
    }

    // Two numbers, stopping at the first that is not one.
    Outcome ReadTwo(int& first, int& second) {
        const Outcome outcome = Read(first);
        return outcome == Outcome::Number ? Read(second) : outcome;
    }

    // The next byte without taking it, or -1 at the end of the text.
    int PeekByte() { return Peek(); }
    // Takes the next byte, which must not be the end.
    void TakeByte() {
        if (Peek() == '\n') ++line_;
        ++pos_;
    }

    void SkipLine() {
        for (int c = Peek(); c >= 0; c = Peek()) {
            ++pos_;
            if (c == '\n') {
                ++line_;
                return;
            }
        }
    }

    int Line() const { return line_; }
    std::string_view Token() const { return {token_, tokenLength_}; }

  private:
    static constexpr std::size_t kMaxToken = 32;

    // The next byte, or -1 at the end of the text; character 26 ends it too.
    int Peek() {
        if (pos_ == piece_.size()) {
            if (ended_) return -1;
            piece_ = source_.Next();
            pos_ = 0;
            if (piece_.empty()) {
                ended_ = true;
                return -1;
            }
        }
        const auto byte = static_cast<unsigned char>(piece_[pos_]);
        if (byte == 26) {
            ended_ = true;
            piece_ = {};
            pos_ = 0;
            return -1;
        }
        return byte;
    }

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

    ByteSource& source_;
    std::string_view piece_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    int line_ = 1;
    char token_[kMaxToken] = {};
    std::size_t tokenLength_ = 0;
};

ReadResult Failed(ReadStatus status) {
    ReadResult result;
    result.status = status;
    return result;
}

// Where the reader stopped short of a number: a bad token, or the end of a
// text that holds `cellsRead` whole cells of a maze of `width` x `height`
// (0 x 0 while line 1 is still being read).
ReadResult Stopped(const NumberReader& reader, NumberReader::Outcome outcome, int width, int height,
                   long long cellsRead) {
    ReadResult result;
    result.line = reader.Line();
    if (outcome == NumberReader::Outcome::Bad) {
        result.status = ReadStatus::BadNumber;
        result.token = std::string(reader.Token());
        return result;
    }
    result.status = ReadStatus::CutOff;
    result.width = width;
    result.height = height;
    result.cellsRead = cellsRead;
    return result;
}

// A wall flag that is neither 0 nor 1, which the reader has just read.
ReadResult FlagRefused(const NumberReader& reader) {
    ReadResult result = Failed(ReadStatus::BadFlag);
    result.line = reader.Line();
    result.token = std::string(reader.Token());
    return result;
}

ReadResult MaskRefused(MaskFault fault, int line, int width, int height) {
    ReadResult result = Failed(ReadStatus::BadMask);
    result.maskFault = fault;
    result.line = line;
    result.width = width;
    result.height = height;
    return result;
}

// Whether the text at the reader, past blanks and line ends, is the line
// "MASK". What it takes of any other text does not matter: that is ignored.
bool AtMaskLine(NumberReader& reader) {
    while (reader.PeekByte() >= 0 && reader.PeekByte() <= 32)
        reader.TakeByte();
    for (char c : std::string_view("MASK")) {
        if (reader.PeekByte() != c) return false;
        reader.TakeByte();
    }
    if (reader.PeekByte() == '\r') reader.TakeByte();
    if (reader.PeekByte() < 0) return true;
    return reader.PeekByte() == '\n';
}

// Reads the H lines after "MASK" (the reader stands at that line's end) into
// `mask` and checks them against the maze; Ok, or the BadMask that stops it.
ReadResult ReadMaskLines(NumberReader& reader, const Maze& maze, int width, int height,
                         Mask& mask) {
    const int maskLine = reader.Line();
    if (reader.PeekByte() == '\n') reader.TakeByte();
    mask = Mask(width, height, false);
    for (int y = 0; y < height; ++y) {
        const int line = maskLine + 1 + y;
        if (reader.PeekByte() < 0) return MaskRefused(MaskFault::Ends, line, width, height);
        for (int x = 0; x < width; ++x) {
            const int c = reader.PeekByte();
            if (c != '.' && c != 'X') return MaskRefused(MaskFault::BadLine, line, width, height);
            mask.Set(x, y, c == '.');
            reader.TakeByte();
        }
        if (reader.PeekByte() == '\r') reader.TakeByte();
        // The last line may end the text; an earlier one is caught above.
        if (reader.PeekByte() == '\n')
            reader.TakeByte();
        else if (reader.PeekByte() >= 0)
            return MaskRefused(MaskFault::BadLine, line, width, height);
    }
    const int pieces = CountPieces(mask);
    if (pieces == 0) return MaskRefused(MaskFault::NoCell, maskLine, width, height);
    if (pieces > 1) {
        ReadResult result = MaskRefused(MaskFault::Pieces, maskLine, width, height);
        result.maskPieces = pieces;
        return result;
    }
    // Every side of an outside cell is a wall (1, as CanPass reads flags).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!mask.Inside(x, y) && (maze(x, y).North != 1 || maze(x, y).West != 1 ||
                                       maze(x + 1, y).West != 1 || maze(x, y + 1).North != 1)) {
                ReadResult result =
                    MaskRefused(MaskFault::OpenWall, maskLine + 1 + y, width, height);
                result.maskCell = {x, y};
                return result;
            }
    return {};
}

// Parse line 1, validate the sizes, then build the grid from the cell lines
// and, when asked, the mask from its section.
ReadResult ParseMaze(ByteSource& text, int maxSide, ReadOptions options) {
    using Outcome = NumberReader::Outcome;
    WithoutByteOrderMark unmarked(text);
    NumberReader reader(options.skipByteOrderMark ? unmarked : text);
    const bool wallOrOpen = options.flags == FlagRule::WallOrOpen;
    ReadResult result;
    int width = 0, height = 0;
    if (const Outcome outcome = reader.ReadTwo(width, height); outcome != Outcome::Number)
        return Stopped(reader, outcome, 0, 0, 0);
    reader.SkipLine();
    result.width = width;
    result.height = height;
    if (width > maxSide || height > maxSide) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    if (width < 1 || height < 1) {
        result.status = ReadStatus::TooSmall;
        return result;
    }
    try {
        Maze maze(width + 1, height + 1, {1, 1});
        long long cellsRead = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int north = 0, west = 0;
                for (int* flag : {&north, &west}) {
                    if (const Outcome outcome = reader.Read(*flag); outcome != Outcome::Number)
                        return Stopped(reader, outcome, width, height, cellsRead);
                    if (wallOrOpen && *flag != 0 && *flag != 1) return FlagRefused(reader);
                }
                reader.SkipLine();
                maze(x, y).North = static_cast<std::uint8_t>(north & 0xFF);
                maze(x, y).West = static_cast<std::uint8_t>(west & 0xFF);
                ++cellsRead;
            }
        if (options.mask == MaskSection::Read && AtMaskLine(reader)) {
            ReadResult masked = ReadMaskLines(reader, maze, width, height, result.mask);
            if (!masked.Ok()) return masked;
        }
        result.maze = std::move(maze);
    } catch (const std::bad_alloc&) {
        return Failed(ReadStatus::OutOfMemory);
    }
    return result;
}

}  // namespace

ReadResult ParseMazeText(std::string_view text, int maxSide, ReadOptions options) {
    TextSource source(text);
    return ParseMaze(source, maxSide, options);
}

ReadResult ParseMazeText(std::string_view text, int maxSide, MaskSection mask) {
    return ParseMazeText(text, maxSide, ReadOptions{.mask = mask});
}

std::uint64_t MaxMazeFileBytes(int maxSide) {
    // Each cell line gets 96 bytes, enough for two numbers of 32 characters
    // each and generous blanks. Line 1 and whatever follows the cells get 1 MiB,
    // or more where a mask section ("MASK" and H lines of W characters, each
    // with CR LF) needs it, so a masked maze of the largest size fits as well.
    const std::uint64_t side = static_cast<std::uint64_t>(std::max(maxSide, 0));
    const std::uint64_t maskSection = 6 + side * (side + 2);
    return std::max<std::uint64_t>(std::uint64_t{1} << 20, (std::uint64_t{1} << 10) + maskSection) +
           side * side * 96;
}

ReadResult ReadMazeFile(const std::string& path, int maxSide, MaskSection mask) {
    return ReadMazeFile(path, maxSide, ReadOptions{.mask = mask});
}

ReadResult ReadMazeFile(const std::string& path, int maxSide, ReadOptions options) {
    BoundedFile file;
    const std::uint64_t limit = MaxMazeFileBytes(maxSide);
    ReadResult result;
    if (file.Open(path, limit) == FileStatus::Ok) {
        FileSource source(file);
        result = ParseMaze(source, maxSide, options);
    }
    switch (file.Status()) {
        case FileStatus::Ok:
            return result;
        case FileStatus::NotFound:
        case FileStatus::CannotOpen:
            result = Failed(file.Status() == FileStatus::NotFound ? ReadStatus::NotFound
                                                                  : ReadStatus::CannotOpen);
            result.errorNumber = file.ErrorNumber();
            return result;
        case FileStatus::NotRegular:
            result = Failed(ReadStatus::NotRegular);
            result.fileKind = file.Kind();
            return result;
        case FileStatus::TooLarge:
            result = Failed(ReadStatus::FileTooLarge);
            result.fileSize = file.Size();
            return result;
    }
    return result;
}

std::string FormatMazeText(const Maze& grid, int width, int height, const Mask& mask) {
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
    if (!mask.Empty()) {
        text += "MASK\r\n";
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                text += mask.Inside(x, y) ? '.' : 'X';
            text += "\r\n";
        }
    }
    return text;
}

WriteResult WriteMazeFile(const std::string& path, const Maze& grid, int width, int height,
                          const Mask& mask) {
    WriteResult result;
    if (width < 1 || height < 1) return result;
    if (width > grid.Width() || height > grid.Height() ||
        (!mask.Empty() && (mask.Width() != width || mask.Height() != height))) {
        result.ok = false;
        result.failure = {SaveFailureKind::Other, EINVAL};
        return result;
    }
    std::string text;
    try {
        text = FormatMazeText(grid, width, height, mask);
    } catch (const std::bad_alloc&) {
        result.ok = false;
        result.failure = {SaveFailureKind::Other, ENOMEM};
        return result;
    }
    const SaveResult saved = SaveFileContents(path, text);
    result.ok = saved.ok;
    result.written = saved.ok;
    result.failure = saved.failure;
    return result;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace core
