#include "GrowingTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GridSteps.h"
#include "OrderStatisticSet.h"
#include "StepReport.h"

namespace classic {

namespace {

// A cell by its coordinates, kept whole so growing from it needs no division.
struct Spot {
    int x, y;
};

// The active cells in the order they were added, each in a slot of its own,
// the slots still active kept in an order-statistic set. When the slots run
// out the active cells are packed to the front in the same order (the slots
// are grown fourfold first when more than three quarters are active), so
// packing costs a constant per added cell and the slots stay a few times the
// active count, not the maze's size: the set's tree is shallow and all of it
// stays in the nearest cache.
class ActiveCells {
  public:
    ActiveCells() : cells_(kFirstSlots), set_(kFirstSlots) {}

    int Count() const { return set_.Count(); }

    void Add(Spot cell) {
        if (added_ == cells_.size()) Pack();
        cells_[added_] = cell;
        set_.Insert(added_++);
    }

    // The slot of the k-th active cell, k from 1 to Count().
    std::size_t Kth(int k) const { return set_.Kth(k); }
    // The slot of the newest active cell, the same as Kth(Count()); Count() > 0.
    std::size_t Newest() { return set_.Highest(); }
    Spot CellAt(std::size_t slot) const { return cells_[slot]; }
    void Remove(std::size_t slot) { set_.Erase(slot); }

  private:
    static constexpr std::size_t kFirstSlots = 256;

    // Moves the active cells to slots 0..Count() - 1 in their order; grows the
    // slots fourfold first if more than three quarters are taken.
    void Pack() {
        std::size_t to = 0;
        set_.ForEach([&](std::size_t slot) { cells_[to++] = cells_[slot]; });
        const std::size_t slots = 4 * to > 3 * cells_.size() ? 4 * cells_.size() : cells_.size();
        set_.Reset(slots, to);
        cells_.resize(set_.Capacity());
        added_ = to;
    }

    std::vector<Spot> cells_;
    core::OrderStatisticSet set_;
    std::size_t added_ = 0;
};

// The side a step in direction d (east, north, west, south) opens: the West or
// North flag of the cell at (x + kSideX[d], y + kSideY[d]).
constexpr int kSideX[4] = {1, 0, 0, 0};
constexpr int kSideY[4] = {0, 0, 0, 1};
constexpr std::uint8_t core::MazeCell::*kSide[4] = {&core::MazeCell::West, &core::MazeCell::North,
                                                    &core::MazeCell::West, &core::MazeCell::North};

// For a set of directions as bits (bit d for direction d): how many there are,
// and the k-th of them in the order east, north, west, south.
constexpr auto kOpenCount = [] {
    std::array<int, 16> count{};
    for (unsigned open = 0; open < 16; ++open)
        count[open] = std::popcount(open);
    return count;
}();
constexpr auto kOpenDirection = [] {
    std::array<std::array<int, 4>, 16> direction{};
    for (unsigned open = 0; open < 16; ++open) {
        int k = 0;
        for (int d = 0; d < 4; ++d)
            if (open >> d & 1u) direction[open][static_cast<std::size_t>(k++)] = d;
    }
    return direction;
}();

struct Grower {
    // The visited marks on a grid one cell larger on every side, its border
    // marked visited, so a cell's neighbours need no bounds check; column by
    // column like the maze. A cell outside the mask is marked visited too, so
    // that the maze never grows into it.
    Grower(core::Maze& grid, int W, int H, const core::Mask* mask, core::RandomSource& random)
        : grid(grid),
          random(random),
          column(static_cast<std::ptrdiff_t>(H) + 2),
          visited(static_cast<std::size_t>(W + 2) * static_cast<std::size_t>(H + 2), 1),
          offsets{column, -1, -column, 1} {
        for (int x = 0; x < W; ++x)
            std::fill_n(visited.begin() + Mark({x, 0}), H, std::uint8_t{0});
        if (mask)
            for (int x = 0; x < W; ++x)
                for (int y = 0; y < H; ++y)
                    if (!mask->Inside(x, y)) visited[static_cast<std::size_t>(Mark({x, y}))] = 1;
    }

    std::ptrdiff_t Mark(Spot cell) const { return (cell.x + 1) * column + cell.y + 1; }

    // Grows from a cell: opens the way into a random unvisited neighbour and
    // moves `cell` there, or gives false when there is none.
    bool GrowFrom(Spot& cell) {
        std::uint8_t* const at = visited.data() + Mark(cell);
        // Bit d set where the neighbour in direction d is unvisited.
        using core::kEast, core::kNorth, core::kWest, core::kSouth;
        const unsigned open =
            (at[offsets[kEast]] ^ 1u) << kEast | (at[offsets[kNorth]] ^ 1u) << kNorth |
            (at[offsets[kWest]] ^ 1u) << kWest | (at[offsets[kSouth]] ^ 1u) << kSouth;
        if (open == 0) return false;
        const int d = kOpenDirection[open][random.Random(kOpenCount[open])];
        grid(cell.x + kSideX[d], cell.y + kSideY[d]).*kSide[d] = 0;
        cell = {cell.x + core::DirX[d], cell.y + core::DirY[d]};
        at[offsets[d]] = 1;
        return true;
    }

    core::Maze& grid;
    core::RandomSource& random;
    std::ptrdiff_t column;  // the marks of one column, with its border
    std::vector<std::uint8_t> visited;
    std::ptrdiff_t offsets[4];  // from a cell's mark to its neighbours', east, north, west, south
};

// Tells of a step that grew from `from` into `to`.
template <class Observer>
bool ReportGrowth(Observer& observe, Spot from, Spot to) {
    return core::Report(observe, core::StepKind::Enter, to.x, to.y) &&
           core::Report(observe, core::StepKind::Open, from.x, from.y,
                        core::DirectionOf(to.x - from.x, to.y - from.y));
}

}  // namespace

using core::Report;
using core::StepKind;

template <class Observer>
bool GrowingTreeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                        const GrowingTreePick& pick, Observer observe, const core::Mask* mask) {
    if (!CloseAllWalls(grid, W, H)) return true;
    Grower grower(grid, W, H, mask, random);
    const core::CellPos first = DrawStartCell(W, H, mask, random);
    const Spot start{first.x, first.y};
    grower.visited[static_cast<std::size_t>(grower.Mark(start))] = 1;
    if (!Report(observe, StepKind::Enter, start.x, start.y)) return false;

    if (pick.kind == GrowingTreePick::Kind::Newest) {
        // Always the newest: the list is a stack.
        std::vector<Spot> stack{start};
        while (!stack.empty()) {
            Spot next = stack.back();
            if (grower.GrowFrom(next)) {
                if (!ReportGrowth(observe, stack.back(), next)) return false;
                stack.push_back(next);
            } else {
                if (!Report(observe, StepKind::Back, next.x, next.y)) return false;
                stack.pop_back();
            }
        }
        return true;
    }
    ActiveCells active;
    active.Add(start);
    while (active.Count() > 0) {
        const bool newest =
            pick.kind == GrowingTreePick::Kind::Mixed && random.Random() < pick.newestChance;
        const std::size_t slot =
            newest ? active.Newest() : active.Kth(random.Random(active.Count()) + 1);
        Spot next = active.CellAt(slot);
        if (grower.GrowFrom(next)) {
            if (!ReportGrowth(observe, active.CellAt(slot), next)) return false;
            active.Add(next);
        } else {
            if (!Report(observe, StepKind::Back, next.x, next.y)) return false;
            active.Remove(slot);
        }
    }
    return true;
}

template bool GrowingTreeWatched(core::Maze&, int, int, core::RandomSource&, const GrowingTreePick&,
                                 core::NoObserver, const core::Mask*);
template bool GrowingTreeWatched(core::Maze&, int, int, core::RandomSource&, const GrowingTreePick&,
                                 core::StepCallback, const core::Mask*);

void GrowingTree(core::Maze& grid, int W, int H, core::RandomSource& random,
                 const GrowingTreePick& pick) {
    GrowingTreeWatched(grid, W, H, random, pick, core::NoObserver{});
}

}  // namespace classic
