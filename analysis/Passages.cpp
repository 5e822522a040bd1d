#include "Passages.h"

#include <bit>

namespace analysis {

Passages::Passages(const core::Maze& grid, int width, int height)
    : width_(width),
      height_(height),
      offset_{1, -width, -1, width},
      open_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t mask = 0;
            for (int d = 0; d < 4; ++d)
                if (core::CanStep(grid, width, height, x, y, d)) mask |= std::uint8_t(1u << d);
            open_[static_cast<std::size_t>(y * width + x)] = mask;
        }
}

int Passages::Ways(int index) const {
    return std::popcount(Open(index));
}

}  // namespace analysis
