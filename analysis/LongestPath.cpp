#include "LongestPath.h"

#include <algorithm>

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
        reached_ = Sweep(passages_, start, steps_, queue_);
        const int last = queue_[static_cast<std::size_t>(reached_ - 1)];
        return {queue_.data(), reached_, last, steps_[static_cast<std::size_t>(last)]};
    }

  private:
    void Clear() {
        for (int i = 0; i < reached_; ++i)
            steps_[static_cast<std::size_t>(queue_[static_cast<std::size_t>(i)])] = kUnreachable;
        reached_ = 0;
    }

    const Passages& passages_;
    std::vector<int> steps_;
    std::vector<int> queue_;
    int reached_ = 0;
};

}  // namespace

LongestPath FindLongestPath(const core::Maze& grid, int width, int height, int exactCellLimit) {
    LongestPath longest;
    if (width <= 0 || height <= 0) return longest;
    const Passages passages(grid, width, height);
    Sweeper sweeper(passages);
    std::vector<char> seen(static_cast<std::size_t>(passages.Cells()), 0);
    std::vector<int> part;
    const bool exactAll = passages.Cells() <= exactCellLimit;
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
        const bool tree = ways / 2 == static_cast<long long>(part.size()) - 1;
        if (tree || !exactAll) {
            const int end = reach.farthest;
            const Sweeper::Reach back = sweeper.From(end);
            consider(end, back.farthest, back.distance);
            if (!tree) longest.exact = false;
            continue;
        }
        for (int start : part) {
            const Sweeper::Reach from = sweeper.From(start);
            consider(start, from.farthest, from.distance);
        }
    }
    longest.length = best + 1;
    return longest;
}

}  // namespace analysis
