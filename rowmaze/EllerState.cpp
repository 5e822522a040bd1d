/*
 * Makes the label-free row copies that FillWallGridFromEllerRows reads before each search.
 */
#include "EllerState.h"

namespace rowmaze {

void RefreshPlainRows(EllerState& state) {
    const RowTable& rows = state.MazeRows;
    // Rows 1 to 2H + 1 cover side rows, cell rows and the bottom border; later rows keep their old
    // text.
    for (int r = 1; r <= 2 * state.MazeHeight + 1; ++r) {
        std::string plain;
        plain.reserve(static_cast<std::size_t>(rows.Length(r)));
        for (int p = 1; p <= rows.Length(r); ++p) {
            const char c = rows.At(r, p);
            plain += c == '|' || c == '-' ? c : ' ';
        }
        state.PlainRows.SetRow(r, plain);
        state.FloodRows.SetRow(r, std::move(plain));
    }
}

}  // namespace rowmaze
