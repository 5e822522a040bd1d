/*
 * Resizes the grid, clamping negative sizes to zero and setting every cell to fill.
 */
#include "Maze.h"

#include <algorithm>

namespace core {

void Maze::Resize(int columns, int rows, MazeCell fill) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), fill);
}

}  // namespace core
