// Masks drawn as text: one line per row, X or # for a cell outside, . for a cell inside.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "MaskSource.h"

namespace shapes {

// The largest ASCII mask file read: a 2000 x 2000 mask with CR LF line ends, and room to spare.
inline constexpr std::uint64_t kMaxAsciiMaskBytes = std::uint64_t{8} << 20;

// The mask `text` draws for a width x height maze. Lines end in LF or CR LF; a
// line end after the last line starts no new one. There must be exactly
// `height` lines and the longest must hold `width` cells; a shorter line is
// padded with outside cells. A longer line, a line too many or any other byte is
// refused with its line. The mask is not yet
// checked (Finished does that).
MaskResult ParseAsciiMask(std::string_view text, int width, int height);

// The size `text` draws of itself, as ParseAsciiMask counts it: its longest line's cells across,
// its lines down.
struct AsciiSize {
    long long width = 0;
    long long height = 0;
};
AsciiSize AsciiMaskSize(std::string_view text);

// The same, from a regular file of at most kMaxAsciiMaskBytes (core::ReadWholeFile).
MaskResult ReadAsciiMaskFile(const std::string& path, int width, int height);

}  // namespace shapes
