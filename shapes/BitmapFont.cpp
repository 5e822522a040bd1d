#include "BitmapFont.h"

#include <string>
#include <utility>

namespace shapes {

namespace {

struct Entry {
    char32_t character;
    Glyph glyph;
};

// Boxy on purpose: round corners and true diagonals would leave strokes that
// touch only at a corner, which a maze cannot pass.
constexpr Entry kGlyphs[] = {
    {0x0041, {"XXXXX", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},  // A
    {0x0042, {"XXXX.", "X..X.", "X..X.", "XXXXX", "X...X", "X...X", "XXXXX"}},  // B
    {0x0043, {"XXXXX", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},  // C
    {0x0044, {"XXXX.", "X..XX", "X...X", "X...X", "X...X", "X..XX", "XXXX."}},  // D
    {0x0045, {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},  // E
    {0x0046, {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."}},  // F
    {0x0047, {"XXXXX", "X....", "X....", "X.XXX", "X...X", "X...X", "XXXXX"}},  // G
    {0x0048, {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},  // H
    {0x0049, {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},  // I
    {0x004A, {"..XXX", "...X.", "...X.", "...X.", "...X.", "X..X.", "XXXX."}},  // J
    {0x004B, {"X...X", "X..XX", "X.XX.", "XXX..", "X.XX.", "X..XX", "X...X"}},  // K
    {0x004C, {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},  // L
    {0x004D, {"X...X", "XX.XX", "XXXXX", "X.X.X", "X...X", "X...X", "X...X"}},  // M
    {0x004E, {"X...X", "XX..X", "XXX.X", "X.XXX", "X..XX", "X...X", "X...X"}},  // N
    {0x004F, {"XXXXX", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXXX"}},  // O
    {0x0050, {"XXXXX", "X...X", "X...X", "XXXXX", "X....", "X....", "X...."}},  // P
    {0x0051, {"XXXXX", "X...X", "X...X", "X...X", "X.X.X", "X.XXX", "XXXXX"}},  // Q
    {0x0052, {"XXXXX", "X...X", "X...X", "XXXXX", "X.XX.", "X..XX", "X...X"}},  // R
    {0x0053, {"XXXXX", "X....", "X....", "XXXXX", "....X", "....X", "XXXXX"}},  // S
    {0x0054, {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},  // T
    {0x0055, {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXXX"}},  // U
    {0x0056, {"X...X", "X...X", "X...X", "X...X", "XX.XX", ".XXX.", "..X.."}},  // V
    {0x0057, {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "X.X.X", "XXXXX"}},  // W
    {0x0058, {"X...X", "XX.XX", ".XXX.", "..X..", ".XXX.", "XX.XX", "X...X"}},  // X
    {0x0059, {"X...X", "X...X", "XX.XX", ".XXX.", "..X..", "..X..", "..X.."}},  // Y
    {0x005A, {"XXXXX", "...XX", "..XX.", ".XX..", "XX...", "X....", "XXXXX"}},  // Z
    {0x0030, {"XXXXX", "X...X", "X..XX", "X.XXX", "XXX.X", "X...X", "XXXXX"}},  // 0
    {0x0031, {"..X..", "XXX..", "..X..", "..X..", "..X..", "..X..", "XXXXX"}},  // 1
    {0x0032, {"XXXXX", "....X", "....X", "XXXXX", "X....", "X....", "XXXXX"}},  // 2
    {0x0033, {"XXXXX", "....X", "....X", ".XXXX", "....X", "....X", "XXXXX"}},  // 3
    {0x0034, {"...X.", "..XX.", ".XXX.", "XX.X.", "XXXXX", "...X.", "...X."}},  // 4
    {0x0035, {"XXXXX", "X....", "X....", "XXXX.", "...XX", "....X", "XXXXX"}},  // 5
    {0x0036, {"XXXXX", "X....", "X....", "XXXXX", "X...X", "X...X", "XXXXX"}},  // 6
    {0x0037, {"XXXXX", "....X", "...XX", "..XX.", "..X..", "..X..", "..X.."}},  // 7
    {0x0038, {"XXXXX", "X...X", "X...X", "XXXXX", "X...X", "X...X", "XXXXX"}},  // 8
    {0x0039, {"XXXXX", "X...X", "X...X", "XXXXX", "....X", "....X", "XXXXX"}},  // 9
    {0x0020, {".....", ".....", ".....", ".....", ".....", ".....", "....."}},  // space
    {0x002E, {".....", ".....", ".....", ".....", ".....", ".XX..", ".XX.."}},  // .
    {0x002C, {".....", ".....", ".....", ".....", "..XX.", "..XX.", ".XX.."}},  // ,
    {0x002B, {".....", ".....", "..X..", "..X..", "XXXXX", "..X..", "..X.."}},  // +
    {0x002F, {"....X", "...XX", "..XX.", ".XX..", "XX...", "X....", "X...."}},  // /
    {0x0028, {"...XX", "..XX.", "..X..", "..X..", "..X..", "..XX.", "...XX"}},  // (
    {0x0029, {"XX...", ".XX..", "..X..", "..X..", "..X..", ".XX..", "XX..."}},  // )
    {0x2665, {".....", "XX.XX", "XXXXX", "XXXXX", "XXXXX", ".XXX.", "..X.."}},  // heart
    {0x0410,
     {"XXXXX", "X...X", "X...X", "XXXXX", "X...X", "X...X",
      "X...X"}},  // CYRILLIC CAPITAL LETTER A (as Latin A)
    {0x0411,
     {"XXXXX", "X....", "X....", "XXXX.", "X..XX", "X...X",
      "XXXX."}},  // CYRILLIC CAPITAL LETTER BE
    {0x0412,
     {"XXXX.", "X..X.", "X..X.", "XXXXX", "X...X", "X...X",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER VE (as Latin B)
    {0x0413,
     {"XXXXX", "X....", "X....", "X....", "X....", "X....",
      "X...."}},  // CYRILLIC CAPITAL LETTER GHE
    {0x0414,
     {".XXX.", ".X.X.", ".X.X.", ".X.X.", ".X.X.", "XXXXX",
      "X...X"}},  // CYRILLIC CAPITAL LETTER DE
    {0x0415,
     {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER IE (as Latin E)
    {0x0401,
     {".X.X.", "XXXXX", "X....", "XXXX.", "X....", "X....",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER IO
    {0x0416,
     {"X.X.X", "X.X.X", "XXXXX", "..X..", "XXXXX", "X.X.X",
      "X.X.X"}},  // CYRILLIC CAPITAL LETTER ZHE
    {0x0417,
     {"XXXXX", "....X", "....X", ".XXXX", "....X", "....X",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER ZE
    {0x0418,
     {"X...X", "X..XX", "X.XXX", "XXX.X", "XX..X", "X...X", "X...X"}},  // CYRILLIC CAPITAL LETTER I
    {0x0419,
     {"XX.XX", "X...X", "X..XX", "X.XXX", "XXX.X", "XX..X",
      "X...X"}},  // CYRILLIC CAPITAL LETTER SHORT I
    {0x041A,
     {"X...X", "X..XX", "X.XX.", "XXX..", "X.XX.", "X..XX",
      "X...X"}},  // CYRILLIC CAPITAL LETTER KA (as Latin K)
    {0x041B,
     {".XXXX", ".X..X", ".X..X", ".X..X", ".X..X", ".X..X",
      "XX..X"}},  // CYRILLIC CAPITAL LETTER EL
    {0x041C,
     {"X...X", "XX.XX", "XXXXX", "X.X.X", "X...X", "X...X",
      "X...X"}},  // CYRILLIC CAPITAL LETTER EM (as Latin M)
    {0x041D,
     {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X",
      "X...X"}},  // CYRILLIC CAPITAL LETTER EN (as Latin H)
    {0x041E,
     {"XXXXX", "X...X", "X...X", "X...X", "X...X", "X...X",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER O (as Latin O)
    {0x041F,
     {"XXXXX", "X...X", "X...X", "X...X", "X...X", "X...X",
      "X...X"}},  // CYRILLIC CAPITAL LETTER PE
    {0x0420,
     {"XXXXX", "X...X", "X...X", "XXXXX", "X....", "X....",
      "X...."}},  // CYRILLIC CAPITAL LETTER ER (as Latin P)
    {0x0421,
     {"XXXXX", "X....", "X....", "X....", "X....", "X....",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER ES (as Latin C)
    {0x0422,
     {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..",
      "..X.."}},  // CYRILLIC CAPITAL LETTER TE (as Latin T)
    {0x0423,
     {"X...X", "X...X", "XX.XX", ".XXX.", "..X..", ".XX..", "XX..."}},  // CYRILLIC CAPITAL LETTER U
    {0x0424,
     {"..X..", "XXXXX", "X.X.X", "X.X.X", "XXXXX", "..X..",
      "..X.."}},  // CYRILLIC CAPITAL LETTER EF
    {0x0425,
     {"X...X", "XX.XX", ".XXX.", "..X..", ".XXX.", "XX.XX",
      "X...X"}},  // CYRILLIC CAPITAL LETTER HA (as Latin X)
    {0x0426,
     {"X..X.", "X..X.", "X..X.", "X..X.", "X..X.", "XXXXX",
      "....X"}},  // CYRILLIC CAPITAL LETTER TSE
    {0x0427,
     {"X...X", "X...X", "X...X", "XXXXX", "....X", "....X",
      "....X"}},  // CYRILLIC CAPITAL LETTER CHE
    {0x0428,
     {"X.X.X", "X.X.X", "X.X.X", "X.X.X", "X.X.X", "X.X.X",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER SHA
    {0x0429,
     {"X.X.X", "X.X.X", "X.X.X", "X.X.X", "X.X.X", "XXXXX",
      "....X"}},  // CYRILLIC CAPITAL LETTER SHCHA
    {0x042A,
     {"XX...", ".X...", ".X...", ".XXXX", ".X..X", ".X..X",
      ".XXXX"}},  // CYRILLIC CAPITAL LETTER HARD SIGN
    {0x042B,
     {"X...X", "X...X", "X...X", "XXX.X", "X.X.X", "X.X.X",
      "XXX.X"}},  // CYRILLIC CAPITAL LETTER YERU
    {0x042C,
     {"X....", "X....", "X....", "XXXXX", "X...X", "X...X",
      "XXXXX"}},  // CYRILLIC CAPITAL LETTER SOFT SIGN
    {0x042D,
     {"XXXXX", "....X", "....X", "..XXX", "....X", "....X", "XXXXX"}},  // CYRILLIC CAPITAL LETTER E
    {0x042E,
     {"X.XXX", "X.X.X", "X.X.X", "XXX.X", "X.X.X", "X.X.X",
      "X.XXX"}},  // CYRILLIC CAPITAL LETTER YU
    {0x042F,
     {"XXXXX", "X...X", "X...X", "XXXXX", ".XX.X", "XX..X",
      "X...X"}},  // CYRILLIC CAPITAL LETTER YA
};

// Lower case to upper case for the letters the font holds.
char32_t UpperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - (U'a' - U'A');
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // Cyrillic a..ya
    if (c == 0x0451) return 0x0401;                   // Cyrillic io
    return c;
}

}  // namespace

const Glyph* FindGlyph(char32_t character) {
    const char32_t upper = UpperCase(character);
    for (const Entry& entry : kGlyphs)
        if (entry.character == upper) return &entry.glyph;
    return nullptr;
}

std::u32string_view FontCharacters() {
    static const std::u32string characters = [] {
        std::u32string all;
        for (const Entry& entry : kGlyphs)
            all += entry.character;
        return all;
    }();
    return characters;
}

}  // namespace shapes
