#include "Maze.h"

#include <algorithm>

namespace core {

void Maze::Resize(int columns, int rows, MazeCell fill) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), fill);
}

void RemoveWall(Maze& grid, int x, int y, int dx, int dy) {
    if (dx == -1)
        grid(x, y).West = 0;
    else if (dx == 1)
        grid(x + 1, y).West = 0;
    else if (dy == -1)
        grid(x, y).North = 0;
    else
        grid(x, y + 1).North = 0;
}

}  // namespace core
