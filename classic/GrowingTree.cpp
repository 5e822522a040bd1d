#include "GrowingTree.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <vector>

#include "GridSteps.h"

namespace classic {

namespace {

// The active cells in the order they were added: each cell takes the next
// slot once, and a Fenwick tree over the slots finds the k-th one still active.
class ActiveCells {
  public:
    explicit ActiveCells(std::size_t slots)
        : cells_(slots), tree_(slots + 1, 0), top_(std::bit_floor(slots)) {}

    int Count() const { return count_; }

    void Add(std::size_t cell) {
        cells_[added_] = cell;
        Change(added_++, 1);
    }

    // The slot of the k-th active cell, k from 1 to Count().
    std::size_t Kth(int k) const {
        std::size_t slot = 0;  // one-based position reached so far
        for (std::size_t step = top_; step > 0; step >>= 1)
            if (slot + step < tree_.size() && tree_[slot + step] < k) {
                slot += step;
                k -= tree_[slot];
            }
        return slot;
    }

    std::size_t CellAt(std::size_t slot) const { return cells_[slot]; }
    void Remove(std::size_t slot) { Change(slot, -1); }

  private:
    void Change(std::size_t slot, int delta) {
        for (std::size_t i = slot + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] += delta;
        count_ += delta;
    }

    std::vector<std::size_t> cells_;
    std::vector<int> tree_;
    std::size_t top_;
    std::size_t added_ = 0;
    int count_ = 0;
};

struct Grower {
    core::Maze& grid;
    int W, H;
    core::RandomSource& random;
    std::vector<std::uint8_t> visited;

    // Grows from a cell: opens the way into a random unvisited neighbour
    // and gives its number, or gives -1 when there is none.
    long long GrowFrom(std::size_t cell) {
        const int x = static_cast<int>(cell / static_cast<std::size_t>(H));
        const int y = static_cast<int>(cell % static_cast<std::size_t>(H));
        int directions[4];
        const int around = InAreaDirections(x, y, W, H, directions);
        int unvisited[4];
        int n = 0;
        for (int i = 0; i < around; ++i)
            if (!visited[CellIndex(x + core::DirX[directions[i]], y + core::DirY[directions[i]],
                                   H)])
                unvisited[n++] = directions[i];
        if (n == 0) return -1;
        const int d = unvisited[random.Random(n)];
        core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
        const std::size_t next = CellIndex(x + core::DirX[d], y + core::DirY[d], H);
        visited[next] = 1;
        return static_cast<long long>(next);
    }
};

}  // namespace

std::optional<GrowingTreePick> ParseGrowingTreePick(std::string_view text) {
    using Kind = GrowingTreePick::Kind;
    if (text == "newest") return GrowingTreePick{Kind::Newest, 1.0};
    if (text == "random") return GrowingTreePick{Kind::Random, 0.0};
    constexpr std::string_view kMixed = "mixed:";
    if (!text.starts_with(kMixed)) return std::nullopt;
    const std::string_view number = text.substr(kMixed.size());
    // Plain decimals only: digits, at most one point, no sign or exponent.
    if (number.empty() || number.size() > 20) return std::nullopt;
    int points = 0, digits = 0;
    for (char c : number) {
        if (c == '.')
            ++points;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else
            return std::nullopt;
    }
    double chance = 0;
    if (points > 1 || digits == 0 ||
        std::from_chars(number.data(), number.data() + number.size(), chance).ec != std::errc{} ||
        chance > 1.0)
        return std::nullopt;
    return GrowingTreePick{Kind::Mixed, chance};
}

std::string GrowingTreePickValues() {
    return "newest, random or mixed:P (P from 0 to 1)";
}

void GrowingTree(core::Maze& grid, int W, int H, core::RandomSource& random,
                 const GrowingTreePick& pick) {
    if (!CloseAllWalls(grid, W, H)) return;
    const std::size_t cells = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    Grower grower{grid, W, H, random, std::vector<std::uint8_t>(cells, 0)};
    const int x0 = random.Random(W);
    const std::size_t start = CellIndex(x0, random.Random(H), H);
    grower.visited[start] = 1;

    if (pick.kind == GrowingTreePick::Kind::Newest) {
        // Always the newest: the list is a stack.
        std::vector<std::size_t> stack{start};
        while (!stack.empty()) {
            const long long next = grower.GrowFrom(stack.back());
            if (next < 0)
                stack.pop_back();
            else
                stack.push_back(static_cast<std::size_t>(next));
        }
        return;
    }
    ActiveCells active(cells);
    active.Add(start);
    while (active.Count() > 0) {
        const bool newest =
            pick.kind == GrowingTreePick::Kind::Mixed && random.Random() < pick.newestChance;
        const std::size_t slot =
            active.Kth(newest ? active.Count() : random.Random(active.Count()) + 1);
        const long long next = grower.GrowFrom(active.CellAt(slot));
        if (next < 0)
            active.Remove(slot);
        else
            active.Add(static_cast<std::size_t>(next));
    }
}

}  // namespace classic
