#include "WaveTracing.h"

#include "GridView.h"

namespace mazeloom {

namespace {

// The wave numbers: 0 where the wave has not come yet, n where the n-th wave
// reached the cell (the start is wave 1). Cells are numbered x * H + y.
using WaveGrid = std::vector<int>;

// Spreads the waves breadth first until the goal is numbered (true) or no
// cell is left to spread from (false). A cell's number is one more than the
// lowest number among the open neighbours that reach it first, which is the
// number the waves give it when each wave is spread over the whole grid in
// turn; every cell below the goal's number is numbered before the goal is.
bool PropagateWave(const core::Maze& grid, int width, int height, WaveGrid& waves,
                   core::CellPos start, core::CellPos goal) {
    const auto at = [height](int x, int y) {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
               static_cast<std::size_t>(y);
    };
    std::vector<core::CellPos> queue;
    queue.reserve(waves.size());
    queue.push_back(start);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const core::CellPos cell = queue[next];
        const int n = waves[at(cell.x, cell.y)];
        for (int d = 0; d < 4; ++d) {
            if (!core::CanStep(grid, width, height, cell.x, cell.y, d)) continue;
            const core::CellPos neighbour{cell.x + core::DirX[d], cell.y + core::DirY[d]};
            int& wave = waves[at(neighbour.x, neighbour.y)];
            if (wave != 0) continue;
            wave = n + 1;
            if (neighbour == goal) return true;
            queue.push_back(neighbour);
        }
    }
    return false;
}

}  // namespace

std::vector<core::CellPos> WaveTracePath(const core::Maze& grid, core::CellPos start,
                                         core::CellPos goal) {
    const int width = grid.Width(), height = grid.Height();
    if (!core::InArea(start.x, start.y, width, height) ||
        !core::InArea(goal.x, goal.y, width, height))
        return {};
    // The start holds 1 before any wave spreads, so a goal equal to the start
    // is never numbered again: no path, as the waves give it.
    WaveGrid waves(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const auto wave = [&](core::CellPos c) -> int& {
        return waves[static_cast<std::size_t>(c.x) * static_cast<std::size_t>(height) +
                     static_cast<std::size_t>(c.y)];
    };
    wave(start) = 1;
    if (!PropagateWave(grid, width, height, waves, start, goal)) return {};

    // Back from the goal, at each cell to the first neighbour in the order
    // east, north, west, south whose number is one lower.
    std::vector<core::CellPos> path;
    core::CellPos cell = goal;
    for (int k = wave(goal); k >= 1; --k) {
        path.push_back(cell);
        for (int d = 0; d < 4; ++d) {
            if (!core::CanStep(grid, width, height, cell.x, cell.y, d)) continue;
            const core::CellPos next{cell.x + core::DirX[d], cell.y + core::DirY[d]};
            if (wave(next) == k - 1) {
                cell = next;
                break;
            }
        }
    }
    return path;
}

void MarkWavePath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize) {
    for (const core::CellPos& cell : path) {
        const int px = core::CellCentre(cell.x, cellSize);
        const int py = core::CellCentre(cell.y, cellSize);
        canvas.Ellipse(px - 5, py - 5, px + 5, py + 5);
    }
}

}  // namespace mazeloom
