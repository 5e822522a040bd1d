#include "EllerClassic.h"

#include <algorithm>
#include <vector>

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

namespace {

// The sets of one row's cells: labels 0..W - 1, joined by a union-find that
// is reset for every row.
class RowSets {
  public:
    explicit RowSets(int width) : parent_(static_cast<std::size_t>(width)) {}
    void Reset() {
        for (std::size_t i = 0; i < parent_.size(); ++i)
            parent_[i] = static_cast<int>(i);
    }
    int Find(int label) {
        while (parent_[Index(label)] != label) {
            parent_[Index(label)] = parent_[Index(parent_[Index(label)])];
            label = parent_[Index(label)];
        }
        return label;
    }
    // Joins two different roots.
    void Join(int rootA, int rootB) { parent_[Index(rootB)] = rootA; }

  private:
    static std::size_t Index(int label) { return static_cast<std::size_t>(label); }
    std::vector<int> parent_;
};

}  // namespace

using core::Report;
using core::StepKind;

template <class Observer>
bool EllerClassicWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                         Observer observe) {
    if (!CloseAllWalls(grid, W, H)) return true;
    const auto width = static_cast<std::size_t>(W);
    std::vector<int> label(width, -1);  // the set of each cell of the row; -1: a set of its own
    std::vector<char> labelUsed(width);
    std::vector<int> root(width);
    std::vector<char> openedDown(width);
    std::vector<char> setOpened(width);   // by root label
    std::vector<int> closedCount(width);  // cells of a closed set, by root label
    std::vector<int> closedStart(width);  // where a closed set's cells begin in `byPosition`
    std::vector<int> byPosition(width);   // the cells of closed sets, grouped by set, west first
    RowSets sets(W);

    for (int y = 0; y < H; ++y) {
        // Cells not joined from above take free labels.
        std::fill(labelUsed.begin(), labelUsed.end(), 0);
        for (int l : label)
            if (l >= 0) labelUsed[static_cast<std::size_t>(l)] = 1;
        std::size_t free = 0;
        for (int& l : label) {
            if (l >= 0) continue;
            while (labelUsed[free])
                ++free;
            labelUsed[free] = 1;
            l = static_cast<int>(free);
        }
        sets.Reset();

        const bool lastRow = y == H - 1;
        for (int x = 0; x + 1 < W; ++x) {
            const int a = sets.Find(label[static_cast<std::size_t>(x)]);
            const int b = sets.Find(label[static_cast<std::size_t>(x) + 1]);
            if (a == b || (!lastRow && random.Random(2) == 0)) continue;
            grid(x + 1, y).West = 0;
            sets.Join(a, b);
            if (!Report(observe, StepKind::Move, x, y) ||
                !Report(observe, StepKind::Open, x, y, core::kEast))
                return false;
        }
        if (lastRow) break;

        for (std::size_t x = 0; x < width; ++x) {
            root[x] = sets.Find(label[x]);
            setOpened[static_cast<std::size_t>(root[x])] = 0;
        }
        for (std::size_t x = 0; x < width; ++x) {
            openedDown[x] = random.Random(2) == 1;
            if (openedDown[x]) {
                grid(static_cast<int>(x), y + 1).North = 0;
                setOpened[static_cast<std::size_t>(root[x])] = 1;
                if (!Report(observe, StepKind::Move, static_cast<int>(x), y) ||
                    !Report(observe, StepKind::Open, static_cast<int>(x), y, core::kSouth))
                    return false;
            }
        }
        // The cells of each set that stayed closed, grouped by set (a counting sort).
        for (std::size_t x = 0; x < width; ++x)
            closedCount[static_cast<std::size_t>(root[x])] = 0;
        for (std::size_t x = 0; x < width; ++x)
            if (!setOpened[static_cast<std::size_t>(root[x])])
                ++closedCount[static_cast<std::size_t>(root[x])];
        int filled = 0;
        for (std::size_t x = 0; x < width; ++x) {
            const auto set = static_cast<std::size_t>(root[x]);
            if (setOpened[set]) continue;
            if (closedCount[set] > 0) {  // the set's westmost cell: its group starts here
                closedStart[set] = filled;
                filled += closedCount[set];
                closedCount[set] = -closedCount[set];  // negative: group placed, count kept
            }
            byPosition[static_cast<std::size_t>(closedStart[set]++)] = static_cast<int>(x);
        }
        // closedStart now points past each group; walk the sets west to east again.
        for (std::size_t x = 0; x < width; ++x) {
            const auto set = static_cast<std::size_t>(root[x]);
            if (setOpened[set]) continue;
            const int n = -closedCount[set];
            const int chosen =
                byPosition[static_cast<std::size_t>(closedStart[set] - n + random.Random(n))];
            grid(chosen, y + 1).North = 0;
            openedDown[static_cast<std::size_t>(chosen)] = 1;
            setOpened[set] = 1;
            if (!Report(observe, StepKind::Move, chosen, y) ||
                !Report(observe, StepKind::Open, chosen, y, core::kSouth))
                return false;
        }
        for (std::size_t x = 0; x < width; ++x)
            label[x] = openedDown[x] ? root[x] : -1;
    }
    return true;
}

template bool EllerClassicWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver);
template bool EllerClassicWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback);

void EllerClassic(core::Maze& grid, int W, int H, core::RandomSource& random) {
    EllerClassicWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
