#include "GridSteps.h"

#include <algorithm>

namespace classic {

bool CloseAllWalls(core::Maze& grid, int W, int H) {
    grid.Resize(std::max(W, 0) + 1, std::max(H, 0) + 1, {1, 1});
    return W >= 1 && H >= 1;
}

core::CellPos DrawStartCell(int W, int H, const core::Mask* mask, core::RandomSource& random) {
    core::CellPos cell;
    do {
        cell.x = random.Random(W);
        cell.y = random.Random(H);
    } while (mask && !mask->Inside(cell.x, cell.y));
    return cell;
}

}  // namespace classic
