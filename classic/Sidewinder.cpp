/*
 * Builds a maze row by row. The top row becomes one open corridor, and each later row is split
 * into runs that grow east through open sides. Each run then opens north into the row above
 * through one of its cells.
 */
#include "Sidewinder.h"

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

using core::Report;
using core::StepKind;

template <class Observer>
bool SidewinderWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                       Observer observe) {
    if (!CloseAllWalls(grid, W, H)) return true;
    for (int x = 1; x < W; ++x) {
        grid(x, 0).West = 0;
        if (!Report(observe, StepKind::Open, x, 0, core::kWest)) return false;
    }
    for (int y = 1; y < H; ++y) {
        int runStart = 0;
        for (int x = 0; x < W; ++x) {
            if (!Report(observe, StepKind::Enter, x, y)) return false;
            // The || skips the draw at the row's last cell, which must close its run because it
            // has no east side inside the grid.
            const bool closeRun = x == W - 1 || random.Random(2) == 1;
            if (!closeRun) {
                grid(x + 1, y).West = 0;
                if (!Report(observe, StepKind::Open, x, y, core::kEast)) return false;
                continue;
            }
            // Example: runStart 2 and x 4 draw Random(3), so north falls in columns 2..4.
            const int north = runStart + random.Random(x - runStart + 1);
            grid(north, y).North = 0;
            // Only a watched build reports Back over the run's cells and the north opening; with
            // NoObserver this block is compiled out.
            if constexpr (core::kWatched<Observer>) {
                for (int i = runStart; i <= x; ++i)
                    if (!Report(observe, StepKind::Back, i, y)) return false;
                if (!Report(observe, StepKind::Open, north, y, core::kNorth)) return false;
            }
            runStart = x + 1;
        }
    }
    return true;
}

template bool SidewinderWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver);
template bool SidewinderWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback);

void Sidewinder(core::Maze& grid, int W, int H, core::RandomSource& random) {
    SidewinderWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
