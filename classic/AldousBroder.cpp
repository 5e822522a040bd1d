#include "AldousBroder.h"

#include <vector>

#include "GridSteps.h"

namespace classic {

void AldousBroder(core::Maze& grid, int W, int H, core::RandomSource& random) {
    if (!CloseAllWalls(grid, W, H)) return;
    std::vector<std::uint8_t> entered(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    int x = random.Random(W);
    int y = random.Random(H);
    entered[CellIndex(x, y, H)] = 1;
    for (long long left = static_cast<long long>(W) * H - 1; left > 0;) {
        int directions[4];
        const int d = directions[random.Random(InAreaDirections(x, y, W, H, directions))];
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        std::uint8_t& seen = entered[CellIndex(nx, ny, H)];
        if (!seen) {
            seen = 1;
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
            --left;
        }
        x = nx;
        y = ny;
    }
}

}  // namespace classic
