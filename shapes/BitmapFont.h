// The suite's own bitmap font for text masks, held as data so that a text gives
// the same mask on every machine, whatever fonts it has.
#pragma once

#include <array>
#include <string_view>

namespace shapes {

// Every glyph is kGlyphWidth x kGlyphHeight units; kGlyphGap units stand between glyphs.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphGap = 1;

// A glyph row by row, top first: 'X' set, '.' clear. Every glyph is drawn so that its set
// units, with a row set under it, form one piece joined through their sides (diagonal
// strokes go as stairs), so a baseline under a text joins it into one piece.
using Glyph = std::array<std::string_view, kGlyphHeight>;

// The glyph of a character: Latin A-Z, Cyrillic A-YA with IO, digits, space, . , + / ( )
// and a heart (U+2665); lower case as upper case. Null for any other character.
const Glyph* FindGlyph(char32_t character);

// Every character the font draws (upper case only), in the table's order.
std::u32string_view FontCharacters();

}  // namespace shapes
