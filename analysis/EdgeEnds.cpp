/*
 * Finds the farthest-apart pair of edge cells. FarthestOf collects the edge cells in row order,
 * sweeps from each and compares it only with later edge cells. The two public functions choose the
 * edge (the rectangle's border or the mask's edge cells) and the fallback end.
 */
#include "EdgeEnds.h"

#include "DistanceMap.h"
#include "Passages.h"

namespace analysis {

namespace {

// The farthest pair of the cells `onEdge(x, y)` picks, swept in row order; both ends `first`,
// length 1, when no two are joined.
template <class OnEdge>
EdgeEnds FarthestOf(const core::Maze& grid, int width, int height, OnEdge onEdge,
                    core::CellPos first) {
    const Passages passages(grid, width, height);
    std::vector<int> edge;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (onEdge(x, y)) edge.push_back(passages.Index({x, y}));
    EdgeEnds ends{first, first, 1};
    std::vector<int> steps(static_cast<std::size_t>(passages.Cells()), kUnreachable);
    std::vector<int> queue(steps.size());
    int best = 0;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const int reached = Sweep(passages, edge[i], steps, queue);
        // Distances are symmetric, so each pair is checked once, from its earlier cell, which
        // becomes the entrance. The strict > keeps the first pair of a tied distance, and an
        // unjoined cell's kUnreachable never beats best.
        for (std::size_t k = i + 1; k < edge.size(); ++k) {
            const int distance = steps[static_cast<std::size_t>(edge[k])];
            if (distance > best) {
                best = distance;
                ends = {passages.Cell(edge[i]), passages.Cell(edge[k]), distance + 1};
            }
        }
        // Resetting only the reached cells readies steps for the next sweep at a cost proportional
        // to that sweep alone.
        for (int r = 0; r < reached; ++r)
            steps[static_cast<std::size_t>(queue[static_cast<std::size_t>(r)])] = kUnreachable;
    }
    return ends;
}

}  // namespace

EdgeEnds FarthestEdgeEnds(const core::Maze& grid, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const auto onBorder = [&](int x, int y) {
        return x == 0 || y == 0 || x == width - 1 || y == height - 1;
    };
    return FarthestOf(grid, width, height, onBorder, {0, 0});
}

EdgeEnds FarthestEdgeEnds(const core::Maze& grid, int width, int height, const core::Mask& mask) {
    if (mask.Empty()) return FarthestEdgeEnds(grid, width, height);
    const std::optional<core::CellPos> first = mask.FirstInside();
    // With no inside cell, the default EdgeEnds with length 0 is returned.
    if (width <= 0 || height <= 0 || !first) return {};
    const auto onEdge = [&](int x, int y) { return mask.OnEdge(x, y); };
    return FarthestOf(grid, width, height, onEdge, *first);
}

}  // namespace analysis
