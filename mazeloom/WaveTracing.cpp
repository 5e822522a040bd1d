#include "WaveTracing.h"

#include "Markers.h"

namespace mazeloom {

namespace {

// WaveGrid: 0 where the wave has not come yet, n where the n-th wave reached
// the cell (the start is wave 1).
class WaveGrid {
  public:
    WaveGrid(int width, int height)
        : height_(height),
          cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}
    int& operator()(int x, int y) {
        return cells_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                      static_cast<std::size_t>(y)];
    }

  private:
    int height_;
    std::vector<int> cells_;
};

// Spreads wave after wave until the goal is numbered (true) or a whole scan
// numbers nothing (false). Cells numbered in a scan spread in the next one.
bool PropagateWave(const core::Maze& grid, int width, int height, WaveGrid& waves,
                   core::CellPos goal) {
    for (int n = 1;; ++n) {
        bool progress = false;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                if (waves(x, y) != n) continue;
                for (int d = 0; d < 4; ++d) {
                    if (!core::CanStep(grid, width, height, x, y, d)) continue;
                    const int nx = x + core::DirX[d], ny = y + core::DirY[d];
                    if (waves(nx, ny) != 0) continue;
                    progress = true;
                    waves(nx, ny) = n + 1;
                    if (core::CellPos{nx, ny} == goal) return true;
                }
            }
        if (!progress) return false;
    }
}

}  // namespace

std::vector<core::CellPos> WaveTracePath(const core::Maze& grid, core::CellPos start,
                                         core::CellPos goal) {
    const int width = grid.Width(), height = grid.Height();
    if (!core::InArea(start.x, start.y, width, height) ||
        !core::InArea(goal.x, goal.y, width, height))
        return {};
    WaveGrid waves(width, height);
    waves(start.x, start.y) = 1;
    if (!PropagateWave(grid, width, height, waves, goal)) return {};

    std::vector<core::CellPos> path;
    core::CellPos cell = goal;
    for (int k = waves(goal.x, goal.y); k >= 1; --k) {
        path.push_back(cell);
        for (int d = 0; d < 4; ++d) {
            if (!core::CanStep(grid, width, height, cell.x, cell.y, d)) continue;
            const core::CellPos next{cell.x + core::DirX[d], cell.y + core::DirY[d]};
            if (waves(next.x, next.y) == k - 1) {
                cell = next;
                break;
            }
        }
    }
    return path;
}

void MarkWavePath(platform::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize) {
    for (const core::CellPos& cell : path) {
        const int px = core::CellCentre(cell.x, cellSize);
        const int py = core::CellCentre(cell.y, cellSize);
        canvas.Ellipse(px - 5, py - 5, px + 5, py + 5);
    }
}

}  // namespace mazeloom
