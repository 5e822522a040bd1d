#include "BinaryTree.h"

#include "GridSteps.h"

namespace classic {

void BinaryTree(core::Maze& grid, int W, int H, core::RandomSource& random) {
    if (!CloseAllWalls(grid, W, H)) return;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool topRow = y == 0, eastColumn = x == W - 1;
            if (topRow && eastColumn) continue;
            const bool north = topRow ? false : eastColumn ? true : random.Random(2) == 0;
            if (north)
                grid(x, y).North = 0;
            else
                grid(x + 1, y).West = 0;
        }
}

}  // namespace classic
