#include "Sidewinder.h"

#include "GridSteps.h"

namespace classic {

void Sidewinder(core::Maze& grid, int W, int H, core::RandomSource& random) {
    if (!CloseAllWalls(grid, W, H)) return;
    for (int x = 1; x < W; ++x)
        grid(x, 0).West = 0;
    for (int y = 1; y < H; ++y) {
        int runStart = 0;
        for (int x = 0; x < W; ++x) {
            const bool closeRun = x == W - 1 || random.Random(2) == 1;
            if (!closeRun) {
                grid(x + 1, y).West = 0;
                continue;
            }
            grid(runStart + random.Random(x - runStart + 1), y).North = 0;
            runStart = x + 1;
        }
    }
}

}  // namespace classic
