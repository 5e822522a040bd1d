#include "AldousBroder.h"

#include <vector>

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

using core::Report;
using core::StepKind;

template <class Observer>
bool AldousBroderWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                         Observer observe) {
    if (!CloseAllWalls(grid, W, H)) return true;
    std::vector<std::uint8_t> entered(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    int x = random.Random(W);
    int y = random.Random(H);
    entered[CellIndex(x, y, H)] = 1;
    if (!Report(observe, StepKind::Move, x, y)) return false;
    for (long long left = static_cast<long long>(W) * H - 1; left > 0;) {
        int directions[4];
        const int d = directions[random.Random(InAreaDirections(x, y, W, H, directions))];
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        std::uint8_t& seen = entered[CellIndex(nx, ny, H)];
        if (!Report(observe, StepKind::Move, nx, ny)) return false;
        if (!seen) {
            seen = 1;
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
            --left;
            if (!Report(observe, StepKind::Open, x, y, d)) return false;
        }
        x = nx;
        y = ny;
    }
    return true;
}

template bool AldousBroderWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver);
template bool AldousBroderWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback);

void AldousBroder(core::Maze& grid, int W, int H, core::RandomSource& random) {
    AldousBroderWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
