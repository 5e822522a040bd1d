/*
 * Turns dead ends into through ways. Braid walks the cells in row order and counts each cell's
 * open sides with OpenSides. For a dead end that wins its random draw, it opens one wall, and it
 * prefers a wall whose neighbour is also a dead end.
 */
#include "Braid.h"

namespace analysis {

namespace {

int OpenSides(const core::Maze& grid, int width, int height, int x, int y) {
    int ways = 0;
    for (int d = 0; d < 4; ++d)
        if (core::CanStep(grid, width, height, x, y, d)) ++ways;
    return ways;
}

}  // namespace

void Braid(core::Maze& grid, int width, int height, double p, core::RandomSource& random,
           const core::Mask& mask) {
    if (p <= 0) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Counted on the maze as changed so far, so a cell already opened from an earlier cell
            // in the walk is no longer a dead end and draws nothing.
            if (OpenSides(grid, width, height, x, y) != 1) continue;
            if (!(random.Random() < p)) continue;
            int closed[4], toDeadEnds[4];
            int closedCount = 0, toDeadEndCount = 0;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + core::DirX[d], ny = y + core::DirY[d];
                if (!core::InArea(nx, ny, width, height) || !core::InMaze(mask, nx, ny) ||
                    core::CanPass(grid, x, y, core::DirX[d], core::DirY[d]))
                    continue;
                closed[closedCount++] = d;
                if (OpenSides(grid, width, height, nx, ny) == 1) toDeadEnds[toDeadEndCount++] = d;
            }
            // Opening towards a dead-end neighbour removes two dead ends with one wall. For
            // example, with east and south closed and only the south neighbour a dead end, the
            // candidates are {south} and Random(1) picks it.
            const int* candidates = toDeadEndCount > 0 ? toDeadEnds : closed;
            const int count = toDeadEndCount > 0 ? toDeadEndCount : closedCount;
            if (count == 0) continue;
            const int d = candidates[random.Random(count)];
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
        }
}

}  // namespace analysis
