// Masks that spell a text in the suite's bitmap font, on a baseline that joins the letters.
#pragma once

#include <string>

#include "MaskSource.h"

namespace shapes {

// The text's glyphs side by side, kGlyphGap units apart: a block of
// 6n - 1 x 7 font units for n characters. The block is scaled to the grid with
// one cell row kept for the baseline: first to the full width W and the full
// height H - 1, then each scale is held to at most twice the other, so letters
// are stretched at most 2:1 from the font's shape. In whole cells the block is
// bw = min(W, floor(2 (H - 1) U / 7)) wide and bh = min(H - 1, floor(14 W / U))
// high (U = 6n - 1); cell (i, j) of the block takes font unit (floor(i U / bw),
// floor(7 j / bh)), so every unit gets at least one cell. The block and the
// baseline under it (one cell high, the block's width) are centred in the grid,
// odd cells left over going right and down. A text needs W >= 6n - 1 and H >= 8;
// otherwise it is refused as too long (TextTooLong with those sizes). A character
// the font lacks is refused too, and so is a text of no character or of blanks
// only (TextEmpty), which would leave the baseline alone, a straight corridor;
// the mask is not yet checked (Finished does that).
MaskResult TextMask(std::u32string_view text, int width, int height);

}  // namespace shapes
