/*
 * Turns text into a core::Mask, one line per row, or measures that text without checking it.
 * ReadAsciiMaskFile reads a bounded file and passes its text to ParseAsciiMask. Both scanners
 * split lines the same way, so AsciiMaskSize counts what the parser counts.
 */
#include "AsciiMask.h"

#include <algorithm>

namespace shapes {

MaskResult ParseAsciiMask(std::string_view text, int width, int height) {
    MaskResult failed;
    core::Mask mask(width, height, false);
    int line = 0;
    long long widest = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // A final "\n" leaves at equal to the size, which ends the loop, so "X.\nX.\n" gives two
        // lines while "X.\n\nX." gives three, the middle one empty.
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(at, end - at);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        at = end + 1;
        ++line;
        // The line count is tested before the characters, so an extra line reports
        // AsciiTooManyLines even when it holds a bad byte.
        if (line > height) {
            failed.failure = MaskFailure::AsciiTooManyLines;
            failed.line = line;
            return failed;
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            const char c = row[i];
            // Characters are tested before length, so a long line with a bad byte reports
            // AsciiBadCharacter.
            if (c != 'X' && c != '#' && c != '.') {
                failed.failure = MaskFailure::AsciiBadCharacter;
                failed.line = line;
                failed.column = static_cast<int>(i) + 1;
                failed.character = static_cast<unsigned char>(c);
                return failed;
            }
        }
        if (row.size() > static_cast<std::size_t>(width)) {
            failed.failure = MaskFailure::AsciiLineTooLong;
            failed.line = line;
            failed.count = static_cast<long long>(row.size());
            return failed;
        }
        widest = std::max(widest, static_cast<long long>(row.size()));
        // Only '.' sets a cell inside; X, # and positions past a short line stay outside because
        // the mask starts all false.
        for (std::size_t i = 0; i < row.size(); ++i)
            mask.Set(static_cast<int>(i), line - 1, row[i] == '.');
    }
    // Empty text leaves line at 0, so any positive height gives AsciiTooFewLines with count 0.
    if (line < height) {
        failed.failure = MaskFailure::AsciiTooFewLines;
        failed.count = line;
        return failed;
    }
    // With width 5 and lines of 3 and 4 cells, the result is AsciiNarrow with count 4.
    if (widest < width) {
        failed.failure = MaskFailure::AsciiNarrow;
        failed.count = widest;
        return failed;
    }
    MaskResult result;
    result.mask = std::move(mask);
    return result;
}

AsciiSize AsciiMaskSize(std::string_view text) {
    AsciiSize size;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(at, end - at);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        at = end + 1;
        ++size.height;
        size.width = std::max(size.width, static_cast<long long>(row.size()));
    }
    return size;
}

MaskResult ReadAsciiMaskFile(const std::string& path, int width, int height) {
    const core::WholeFile file = core::ReadWholeFile(path, kMaxAsciiMaskBytes);
    if (file.status != core::FileStatus::Ok) return FileFailure(file);
    return ParseAsciiMask(file.text, width, height);
}

}  // namespace shapes
