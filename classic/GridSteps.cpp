/*
 * Sets up what the classic generators share: a grid with every wall closed, each mask cell's
 * inside neighbours as direction bits, and a start cell redrawn until it lands inside the mask.
 */
#include "GridSteps.h"

#include <algorithm>

namespace classic {

bool CloseAllWalls(core::Maze& grid, int W, int H) {
    // Negative sizes count as 0, so the grid is at least 1 by 1 and is closed either way.
    grid.Resize(std::max(W, 0) + 1, std::max(H, 0) + 1, {1, 1});
    return W >= 1 && H >= 1;
}

std::vector<std::uint8_t> InsideNeighbours(const core::Mask& mask) {
    const int W = mask.Width(), H = mask.Height();
    std::vector<std::uint8_t> around(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    // An outside cell keeps 0.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if (mask.Inside(x, y))
                for (int d = 0; d < 4; ++d)
                    if (mask.Contains(x + core::DirX[d], y + core::DirY[d]))
                        around[CellIndex(x, y, H)] |= static_cast<std::uint8_t>(1u << d);
    return around;
}

core::CellPos DrawStartCell(int W, int H, const core::Mask* mask, core::RandomSource& random) {
    core::CellPos cell;
    // Without a mask one pair is drawn, x first.
    do {
        cell.x = random.Random(W);
        cell.y = random.Random(H);
    } while (mask && !mask->Inside(cell.x, cell.y));
    return cell;
}

}  // namespace classic
