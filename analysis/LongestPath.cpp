#include "LongestPath.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "DistanceMap.h"
#include "Passages.h"

namespace analysis {

namespace {

// Breadth-first sweeps that leave `steps` all kUnreachable again after each one.
class Sweeper {
  public:
    explicit Sweeper(const Passages& passages)
        : passages_(passages),
          steps_(static_cast<std::size_t>(passages.Cells()), kUnreachable),
          queue_(steps_.size()) {}

    // Sweeps from `start`; returns the cells reached, the last one farthest.
    // Valid until the next sweep.
    struct Reach {
        const int* cells;
        int count;
        int farthest;  // the last cell reached
        int distance;  // its distance
    };
    Reach From(int start) {
        Clear();
        ++sweeps_;
        reached_ = Sweep(passages_, start, steps_, queue_);
        const int last = queue_[static_cast<std::size_t>(reached_ - 1)];
        return {queue_.data(), reached_, last, Steps(last)};
    }
    // The distance of `cell` from the last sweep's start.
    int Steps(int cell) const { return steps_[static_cast<std::size_t>(cell)]; }
    int Sweeps() const { return sweeps_; }

  private:
    void Clear() {
        // A sweep over much of the maze is undone faster in memory order.
        if (reached_ > static_cast<int>(steps_.size() / 16)) {
            std::fill(steps_.begin(), steps_.end(), kUnreachable);
            reached_ = 0;
            return;
        }
        for (int i = 0; i < reached_; ++i)
            steps_[static_cast<std::size_t>(queue_[static_cast<std::size_t>(i)])] = kUnreachable;
        reached_ = 0;
    }

    const Passages& passages_;
    std::vector<int> steps_;
    std::vector<int> queue_;
    int reached_ = 0;
    int sweeps_ = 0;
};

// Eccentricity bounds per cell, for BoundingDiameters (LongestPath.h).
struct EccentricityBounds {
    std::vector<int> lower;
    std::vector<int> upper;
};

// BoundingDiameters over one part with loops, after `reach`, the sweep from
// `start`. `candidates` holds the part's cells in row order and is whittled
// down to the cells that can still change a bound; `consider` sees every
// sweep's start, last cell and distance.
template <typename Consider>
void BoundDiameter(Sweeper& sweeper, EccentricityBounds& bounds, std::vector<int>& candidates,
                   int start, Sweeper::Reach reach, const Consider& consider) {
    for (int cell : candidates) {
        bounds.lower[static_cast<std::size_t>(cell)] = 0;
        bounds.upper[static_cast<std::size_t>(cell)] = std::numeric_limits<int>::max();
    }
    int low = 0;                                 // the largest eccentricity swept
    int high = std::numeric_limits<int>::max();  // no eccentricity is larger
    bool pickFar = true;
    for (;;) {
        const int eccentricity = reach.distance;
        consider(start, reach.farthest, eccentricity);
        low = std::max(low, eccentricity);
        high = std::min(high, 2 * eccentricity);
        int far = -1, central = -1;  // the largest upper and the smallest lower bound
        int farUpper = 0, centralLower = 0;
        std::size_t kept = 0;
        for (int cell : candidates) {
            if (cell == start) continue;
            const int steps = sweeper.Steps(cell);
            int& lower = bounds.lower[static_cast<std::size_t>(cell)];
            int& upper = bounds.upper[static_cast<std::size_t>(cell)];
            lower = std::max({lower, steps, eccentricity - steps});
            upper = std::min(upper, eccentricity + steps);
            // Known exactly, or neither raising `low` nor lowering `high`.
            if (lower == upper || (upper <= low && 2 * lower >= high)) continue;
            candidates[kept++] = cell;
            if (far < 0 || upper > farUpper) {
                far = cell;
                farUpper = upper;
            }
            if (central < 0 || lower < centralLower) {
                central = cell;
                centralLower = lower;
            }
        }
        candidates.resize(kept);
        // Every cell dropped has an eccentricity of at most `low`.
        if (far < 0 || farUpper <= low) return;
        high = std::min(high, farUpper);
        start = pickFar ? far : central;
        pickFar = !pickFar;
        reach = sweeper.From(start);
    }
}

}  // namespace

LongestPath FindLongestPath(const core::Maze& grid, int width, int height, const core::Mask& mask) {
    LongestPath longest;
    if (width <= 0 || height <= 0) return longest;
    const Passages passages(grid, width, height);
    Sweeper sweeper(passages);
    std::vector<char> seen(static_cast<std::size_t>(passages.Cells()), 0);
    if (!mask.Empty())
        for (int cell = 0; cell < passages.Cells(); ++cell) {
            const core::CellPos at = passages.Cell(cell);
            seen[static_cast<std::size_t>(cell)] = mask.Inside(at.x, at.y) ? 0 : 1;
        }
    std::vector<int> part;
    EccentricityBounds bounds;
    int best = -1;  // steps of the best path so far
    const auto consider = [&](int from, int to, int distance) {
        if (distance <= best) return;
        best = distance;
        longest.from = passages.Cell(std::min(from, to));
        longest.to = passages.Cell(std::max(from, to));
    };

    for (int first = 0; first < passages.Cells(); ++first) {
        if (seen[static_cast<std::size_t>(first)]) continue;
        // The first sweep finds the part, its open sides, and one end.
        const Sweeper::Reach reach = sweeper.From(first);
        part.assign(reach.cells, reach.cells + reach.count);
        long long ways = 0;
        for (int cell : part) {
            seen[static_cast<std::size_t>(cell)] = 1;
            ways += passages.Ways(cell);
        }
        // A part of no more cells than the best path has steps cannot beat it.
        if (reach.count - 1 <= best) continue;
        if (ways / 2 == static_cast<long long>(part.size()) - 1) {
            const int end = reach.farthest;
            const Sweeper::Reach back = sweeper.From(end);
            consider(end, back.farthest, back.distance);
            continue;
        }
        // Row order: the ties go by it, and the passes over the candidates
        // run through memory in order.
        if (part.size() == seen.size())
            std::iota(part.begin(), part.end(), 0);
        else
            std::sort(part.begin(), part.end());
        if (bounds.lower.empty()) {
            bounds.lower.resize(seen.size());
            bounds.upper.resize(seen.size());
        }
        BoundDiameter(sweeper, bounds, part, first, reach, consider);
    }
    longest.length = best + 1;
    longest.sweeps = sweeper.Sweeps();
    return longest;
}

}  // namespace analysis
