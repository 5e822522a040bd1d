// Distances in steps from one cell to every other, and a shortest path read from them.
#pragma once

#include <vector>

#include "CellPos.h"
#include "Maze.h"
#include "Passages.h"

namespace analysis {

// A cell the start cannot reach.
inline constexpr int kUnreachable = -1;

struct DistanceMap {
    int width = 0;
    int height = 0;
    std::vector<int> steps;  // row order: cell (x, y) at y * width + x; kUnreachable where none

    int At(core::CellPos cell) const {
        return steps[static_cast<std::size_t>(cell.y * width + cell.x)];
    }
    // The largest distance of a reached cell (0 when only the start is reached).
    int Farthest() const;
};

// Breadth-first distances from `start` within the width x height area, through
// open sides only (core::CanStep).
DistanceMap DistancesFrom(const core::Maze& grid, int width, int height, core::CellPos start);

// One breadth-first sweep over `passages` from cell `start`. `steps` has a
// place per cell and holds kUnreachable for every cell the sweep can reach;
// `queue` has a place per cell. Afterwards queue[0..n) are the n cells reached,
// in the order reached (the last is one of the farthest), with their distances
// in `steps`; resetting just those makes `steps` ready for the next sweep.
int Sweep(const Passages& passages, int start, std::vector<int>& steps, std::vector<int>& queue);

// A shortest path from `from` to `to`, `from` first: walking back from `to`,
// each step goes to the first neighbour, east, north, west, south, one step
// nearer `from`. Empty when `to` cannot be reached.
std::vector<core::CellPos> ShortestPath(const core::Maze& grid, int width, int height,
                                        core::CellPos from, core::CellPos to);

}  // namespace analysis
