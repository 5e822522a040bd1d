/*
 * Turns text drawings into masks and builds a maze on a mask by breadth-first search, so tests get
 * known perfect mazes without a generator; the sample masks and the window-sized mask all come
 * through ParseMask.
 */
#include "MaskedMazes.h"

#include <deque>

namespace testing_support {

core::Mask ParseMask(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, and an empty list gives a 0 x 0 mask.
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    core::Mask mask(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.Set(x, y, rows[y][x] == '.');
    return mask;
}

core::Maze SpanningTreeOn(const core::Mask& mask) {
    const int width = mask.Width(), height = mask.Height();
    core::Maze grid(width + 1, height + 1, {1, 1});
    std::vector<bool> seen(static_cast<std::size_t>(width) * height);
    std::deque<core::CellPos> pending;
    // With no inside cell the queue stays empty, and only CloseOutside changes the grid.
    if (const auto first = mask.FirstInside()) {
        pending.push_back(*first);
        seen[static_cast<std::size_t>(first->y) * width + first->x] = true;
    }
    while (!pending.empty()) {
        const core::CellPos cell = pending.front();
        pending.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int nx = cell.x + core::DirX[d], ny = cell.y + core::DirY[d];
            if (!mask.Contains(nx, ny) || seen[static_cast<std::size_t>(ny) * width + nx]) continue;
            // A cell is marked seen when it is queued, so each cell is reached once, through
            // exactly one removed wall, and the removed walls form a tree.
            seen[static_cast<std::size_t>(ny) * width + nx] = true;
            core::RemoveWall(grid, cell.x, cell.y, core::DirX[d], core::DirY[d]);
            pending.push_back({nx, ny});
        }
    }
    core::CloseOutside(grid, mask);
    return grid;
}

std::vector<NamedMask> SampleMasks() {
    return {
        {"ring", ParseMask({"......", ".XXXX.", ".XXXX.", "......"})},
        {"L", ParseMask({".XXX", ".XXX", ".XXX", "...."})},
        {"holes", ParseMask({"X.....", "..X.X.", "......", ".X..X.", "....XX"})},
        {"one cell", ParseMask({"XXX", "X.X", "XXX"})},
    };
}

core::Mask WindowSizedMask() {
    return ParseMask({
        ".........XXX",
        ".........XXX",
        "............",
        "....XXXX....",
        "....XXXX....",
        "....XXXX....",
        "............",
        "............",
        "............",
        "............",
    });
}

}  // namespace testing_support
