/*
 * Turns a text into a mask: every character is looked up in the bitmap font, and the text is
 * refused if a character is unknown, if no glyph draws anything, or if the grid is too small.
 * Otherwise the row of glyphs is scaled into the grid, with one cell row kept under it for a
 * baseline, and both are centred.
 */
#include "TextMask.h"

#include <algorithm>

#include "BitmapFont.h"

namespace shapes {

MaskResult TextMask(std::u32string_view text, int width, int height) {
    MaskResult failed;
    std::vector<const Glyph*> glyphs;
    bool drawn = false;
    for (char32_t c : text) {
        const Glyph* glyph = FindGlyph(c);
        if (!glyph) {
            failed.failure = MaskFailure::TextUnknownCharacter;
            failed.character = c;
            return failed;
        }
        // A glyph draws when any of its rows holds an 'X'. Blank characters are accepted as long
        // as some glyph of the text draws.
        for (std::string_view row : *glyph)
            drawn = drawn || row.find('X') != std::string_view::npos;
        glyphs.push_back(glyph);
    }
    if (!drawn) {
        failed.failure = MaskFailure::TextEmpty;
        return failed;
    }
    const long long n = static_cast<long long>(glyphs.size());
    // The last glyph has no gap after it, hence the subtraction of one kGlyphGap.
    const long long units = n * (kGlyphWidth + kGlyphGap) - kGlyphGap;
    if (width < units || height < kGlyphHeight + 1) {
        failed.failure = MaskFailure::TextTooLong;
        failed.count = units;
        failed.count2 = kGlyphHeight + 1;
        return failed;
    }
    const long long rows = height - 1;
    // The sizes are worked in long long so that products such as 2 x rows x units cannot overflow
    // int. For W 40, H 9, U 17 and kGlyphHeight 7: rows 8, bw = min(40, 272 / 7 = 38) = 38, bh =
    // min(8, 560 / 17 = 32) = 8.
    const long long blockWidth = std::min<long long>(width, 2 * rows * units / kGlyphHeight);
    const long long blockHeight = std::min<long long>(rows, 2LL * kGlyphHeight * width / units);
    const long long left = (width - blockWidth) / 2;
    // Block and baseline are centred together. With the numbers above, left = (40 - 38) / 2 = 1
    // and top = (9 - 9) / 2 = 0.
    const long long top = (height - (blockHeight + 1)) / 2;

    core::Mask mask(width, height, false);
    for (long long j = 0; j < blockHeight; ++j) {
        const long long unitY = kGlyphHeight * j / blockHeight;
        for (long long i = 0; i < blockWidth; ++i) {
            const long long unitX = i * units / blockWidth;
            // The unit column is split into a glyph index and a column within that glyph's pitch.
            // Columns at or past kGlyphWidth are the gap and stay outside.
            const long long glyph = unitX / (kGlyphWidth + kGlyphGap);
            const long long column = unitX % (kGlyphWidth + kGlyphGap);
            if (column < kGlyphWidth &&
                (*glyphs[static_cast<std::size_t>(glyph)])[static_cast<std::size_t>(unitY)]
                                                          [static_cast<std::size_t>(column)] == 'X')
                mask.Set(static_cast<int>(left + i), static_cast<int>(top + j), true);
        }
    }
    // The baseline row sits just below the block, at top + blockHeight, and is exactly the block's
    // width.
    for (long long i = 0; i < blockWidth; ++i)
        mask.Set(static_cast<int>(left + i), static_cast<int>(top + blockHeight), true);
    MaskResult result;
    result.mask = std::move(mask);
    return result;
}

}  // namespace shapes
