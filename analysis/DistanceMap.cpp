/*
 * Breadth-first distances over a Passages view. Sweep is the shared core: it fills a caller's
 * steps and queue, so repeated sweeps can reuse the same buffers. DistancesFrom runs one sweep
 * into a DistanceMap, and ShortestPath sweeps from `from` and then walks the distances back from
 * `to`.
 */
#include "DistanceMap.h"

#include <algorithm>

namespace analysis {

int DistanceMap::Farthest() const {
    // The max with 0 gives 0 even when every entry is kUnreachable.
    return steps.empty() ? 0 : std::max(0, *std::max_element(steps.begin(), steps.end()));
}

int Sweep(const Passages& passages, int start, std::vector<int>& steps, std::vector<int>& queue) {
    // On a large maze the cells in the queue lie all over memory: fetching the
    // sides and the north and south distances of a cell some places ahead lets
    // those loads overlap instead of waiting for each in turn (about a fifth
    // off a sweep of 2000 x 2000 cells).
    constexpr std::size_t kAhead = 16;
    const int width = passages.Width(), cells = passages.Cells();
    std::size_t head = 0, tail = 0;
    // A cell enters the queue only when its distance is first set, so each cell is queued at most
    // once and a queue of Cells() places cannot overflow.
    queue[tail++] = start;
    steps[static_cast<std::size_t>(start)] = 0;
    while (head < tail) {
        // Only entries already written to the queue are prefetched, and the north and south checks
        // keep both addresses inside steps.
        if (head + kAhead < tail) {
            const int ahead = queue[head + kAhead];
            __builtin_prefetch(&passages.Open(ahead));
            if (ahead >= width) __builtin_prefetch(&steps[static_cast<std::size_t>(ahead - width)]);
            if (ahead + width < cells)
                __builtin_prefetch(&steps[static_cast<std::size_t>(ahead + width)]);
        }
        const int cell = queue[head++];
        const int next = steps[static_cast<std::size_t>(cell)] + 1;
        const std::uint8_t open = passages.Open(cell);
        for (int d = 0; d < 4; ++d) {
            if (!(open & (1u << d))) continue;
            const int neighbour = passages.Step(cell, d);
            int& distance = steps[static_cast<std::size_t>(neighbour)];
            // A distance already set is already the shortest, since cells leave the queue in order
            // of distance.
            if (distance != kUnreachable) continue;
            distance = next;
            queue[tail++] = neighbour;
        }
    }
    // tail is the number of cells reached, the start included.
    return static_cast<int>(tail);
}

DistanceMap DistancesFrom(const core::Maze& grid, int width, int height, core::CellPos start) {
    DistanceMap map{width, height, {}};
    if (width <= 0 || height <= 0) return map;
    const Passages passages(grid, width, height);
    map.steps.assign(static_cast<std::size_t>(passages.Cells()), kUnreachable);
    std::vector<int> queue(map.steps.size());
    Sweep(passages, passages.Index(start), map.steps, queue);
    return map;
}

std::vector<core::CellPos> ShortestPath(const core::Maze& grid, int width, int height,
                                        core::CellPos from, core::CellPos to) {
    if (!core::InArea(from.x, from.y, width, height) || !core::InArea(to.x, to.y, width, height))
        return {};
    const Passages passages(grid, width, height);
    std::vector<int> steps(static_cast<std::size_t>(passages.Cells()), kUnreachable);
    std::vector<int> queue(steps.size());
    Sweep(passages, passages.Index(from), steps, queue);
    int cell = passages.Index(to);
    if (steps[static_cast<std::size_t>(cell)] == kUnreachable) return {};
    std::vector<core::CellPos> path;
    path.push_back(passages.Cell(cell));
    // Each step back finds an open neighbour exactly one nearer, which the sweep guarantees. For
    // example, `to` at distance 3 gives a path of 4 cells, reversed afterwards so that `from`
    // comes first.
    while (steps[static_cast<std::size_t>(cell)] > 0) {
        const int nearer = steps[static_cast<std::size_t>(cell)] - 1;
        for (int d = 0; d < 4; ++d) {
            if (!(passages.Open(cell) & (1u << d))) continue;
            const int neighbour = passages.Step(cell, d);
            if (steps[static_cast<std::size_t>(neighbour)] == nearer) {
                cell = neighbour;
                break;
            }
        }
        path.push_back(passages.Cell(cell));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace analysis
