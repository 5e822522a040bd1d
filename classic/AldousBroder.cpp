/*
 * Builds an Aldous-Broder maze. AldousBroderWatched closes every wall, then Walk takes random
 * steps over the whole grid or over a mask's inside cells. Each time the walk enters a cell for
 * the first time, it opens the wall it came through, and it reports every Move and Open to the
 * observer.
 */
#include "AldousBroder.h"

#include <vector>

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

using core::Report;
using core::StepKind;

namespace {

template <class Area, class Observer>
bool Walk(core::Maze& grid, Area area, core::RandomSource& random, Observer& observe) {
    const int W = area.W, H = area.H;
    // One flag per cell, found through CellIndex with H, marks whether the walk has entered that
    // cell yet.
    std::vector<std::uint8_t> entered(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    const core::CellPos start = DrawStartCell(W, H, area.mask, random);
    int x = start.x, y = start.y;
    entered[CellIndex(x, y, H)] = 1;
    if (!Report(observe, StepKind::Move, x, y)) return false;
    // Counts the cells not yet entered. The start cell is already entered, so a 3 x 3 area ends
    // after 8 more first entries.
    for (long long left = area.Cells() - 1; left > 0;) {
        int directions[4];
        // Directions fills the array with the usable directions and returns how many there are, so
        // Random(count) picks one of them.
        const int d = directions[random.Random(area.Directions(x, y, directions))];
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        std::uint8_t& seen = entered[CellIndex(nx, ny, H)];
        // Move is reported before the check, so re-entries into cells are reported too.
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

}  // namespace

template <class Observer>
bool AldousBroderWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                         Observer observe, const core::Mask* mask) {
    // Returns true without walking when CloseAllWalls reports false.
    if (!CloseAllWalls(grid, W, H)) return true;
    if (mask) return Walk(grid, MaskArea(*mask, InsideNeighbours(*mask)), random, observe);
    return Walk(grid, WholeArea{W, H}, random, observe);
}

// These two observer types are the only ones compiled.
template bool AldousBroderWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver,
                                  const core::Mask*);
template bool AldousBroderWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback,
                                  const core::Mask*);

void AldousBroder(core::Maze& grid, int W, int H, core::RandomSource& random) {
    AldousBroderWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
