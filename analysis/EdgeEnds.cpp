#include "EdgeEnds.h"

#include "DistanceMap.h"
#include "Passages.h"

namespace analysis {

namespace {

// The farthest pair of `edge` (cell numbers in row order); `ends` holds what to give when no
// two are joined.
EdgeEnds FarthestOf(const Passages& passages, const std::vector<int>& edge, EdgeEnds ends) {
    std::vector<int> steps(static_cast<std::size_t>(passages.Cells()), kUnreachable);
    std::vector<int> queue(steps.size());
    int best = 0;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const int reached = Sweep(passages, edge[i], steps, queue);
        for (std::size_t k = i + 1; k < edge.size(); ++k) {
            const int distance = steps[static_cast<std::size_t>(edge[k])];
            if (distance > best) {
                best = distance;
                ends = {passages.Cell(edge[i]), passages.Cell(edge[k]), distance + 1};
            }
        }
        for (int r = 0; r < reached; ++r)
            steps[static_cast<std::size_t>(queue[static_cast<std::size_t>(r)])] = kUnreachable;
    }
    return ends;
}

}  // namespace

EdgeEnds FarthestEdgeEnds(const core::Maze& grid, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const Passages passages(grid, width, height);
    std::vector<int> edge;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                edge.push_back(passages.Index({x, y}));
    return FarthestOf(passages, edge, {{0, 0}, {0, 0}, 1});
}

EdgeEnds FarthestEdgeEnds(const core::Maze& grid, int width, int height, const core::Mask& mask) {
    if (mask.Empty()) return FarthestEdgeEnds(grid, width, height);
    const std::optional<core::CellPos> first = mask.FirstInside();
    if (width <= 0 || height <= 0 || !first) return {};
    const Passages passages(grid, width, height);
    std::vector<int> edge;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (mask.OnEdge(x, y)) edge.push_back(passages.Index({x, y}));
    return FarthestOf(passages, edge, {*first, *first, 1});
}

}  // namespace analysis
