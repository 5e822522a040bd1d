#include "Passages.h"

#include <algorithm>
#include <bit>

namespace analysis {

Passages::Passages(const core::Maze& grid, int width, int height)
    : width_(width),
      height_(height),
      offset_{1, -width, -1, width},
      open_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {
    // The grid is held column by column and the table row by row: a band of columns at a time,
    // row by row, keeps the reads (one stream per column) and the writes in a few cache lines.
    // The sides read are core::CanStep's, each step out of the area blocked.
    constexpr int kBand = 32;
    for (int left = 0; left < width; left += kBand) {
        const int right = std::min(width, left + kBand);
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row =
                &open_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
            for (int x = left; x < right; ++x) {
                const core::MazeCell& cell = grid(x, y);
                row[x] = static_cast<std::uint8_t>(
                    (x + 1 < width && grid(x + 1, y).West != 1 ? 1u : 0u) |
                    (y > 0 && cell.North != 1 ? 2u : 0u) | (x > 0 && cell.West != 1 ? 4u : 0u) |
                    (y + 1 < height && grid(x, y + 1).North != 1 ? 8u : 0u));
            }
        }
    }
}

int Passages::Ways(int index) const {
    return std::popcount(Open(index));
}

}  // namespace analysis
