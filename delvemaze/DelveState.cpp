/*
 * Grows the depth-first program's byte grid and text rows to fit a larger build, keeping what they
 * already held.
 */
#include "DelveState.h"

namespace delvemaze {

void ByteGrid::GrowTo(int columns, int rows) {
    if (columns <= columns_ && rows <= rows_) return;
    ByteGrid grown(std::max(columns, columns_), std::max(rows, rows_));
    // Copied column by column because more rows shift where each column starts in the flat vector.
    for (int x = 0; x < columns_; ++x)
        std::copy_n((*this)[x], rows_, grown[x]);
    *this = std::move(grown);
}

void MakeRoomFor(DelveState& state, int width, int height) {
    state.CellGrid.GrowTo(2 * width + 2, 2 * height + 2);
    if (state.TextRows.size() < 4 * static_cast<std::size_t>(height))
        state.TextRows.resize(4 * static_cast<std::size_t>(height));
}

}  // namespace delvemaze
