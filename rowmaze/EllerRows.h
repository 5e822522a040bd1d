// The text rows the Eller program holds its maze in, and their set labels.
//
// Rows are numbered from 1 and positions within a row from 1. Odd rows carry
// north and south sides ("--" over a cell), even rows carry the cells with
// their west sides ("|"); every row of a W-wide maze has 3W + 1 characters.
#pragma once

#include <array>
#include <string>

namespace rowmaze {

// One table of text rows, numbered 1..kRows. Every routine reads and writes
// single characters through At/Is/Put, so no routine indexes a string itself.
class RowTable {
  public:
    static constexpr int kRows = 102;
    // What At gives for a position beyond the end or before the start of a row.
    static constexpr char kNoCharacter = '\0';

    // The character at position p of row r, or kNoCharacter when there is none.
    char At(int r, int p) const {
        if (r < 1 || r > kRows || p < 1) return kNoCharacter;
        const std::string& row = rows_[static_cast<std::size_t>(r - 1)];
        return p <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(p - 1)]
                                                 : kNoCharacter;
    }
    // Whether position p of row r holds `c`; never true where there is no character.
    bool Is(int r, int p, char c) const { return c != kNoCharacter && At(r, p) == c; }
    // Overwrites the character at position p of row r, which must exist.
    void Put(int r, int p, char c);
    // Overwrites positions p and p + 1 of row r with the two characters of `two`.
    void PutTwo(int r, int p, const std::string& two);

    // The number of characters in row r (0 for a row number outside the table).
    int Length(int r) const { return static_cast<int>(Row(r).size()); }
    // Row r whole (empty for a row number outside the table).
    const std::string& Row(int r) const;
    void SetRow(int r, std::string text);

    friend bool operator==(const RowTable&, const RowTable&) = default;

  private:
    std::array<std::string, kRows> rows_;
};

// A set label: the value right-aligned in two characters (7 gives " 7", 42
// gives "42"); a three-digit value gives its first two digits (100 gives "10").
std::string SetLabel(int value);

// The positions of cell c (from 1) within its rows.
inline int WestPos(int c) {
    return 3 * c - 2;
}
inline int MarkPos(int c) {
    return 3 * c - 1;  // also the first character of the label and of "--"
}

// Row texts the routines build whole.
std::string Hyphens(int width);      // 3W + 1 hyphens: the top and bottom borders
std::string OpenWallRow(int width);  // "|", 3W - 1 blanks, "|"

}  // namespace rowmaze
