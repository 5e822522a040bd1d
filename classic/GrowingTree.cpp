#include "GrowingTree.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BitSelect.h"
#include "GridSteps.h"

namespace classic {

namespace {

// A cell by its coordinates, kept whole so growing from it needs no division.
struct Spot {
    int x, y;
};

// The active cells in the order they were added, each in a slot of its own. A
// bit per slot marks the ones still active, and a Fenwick tree over the bit
// counts of the 64-slot words finds the k-th of them. When the slots run out,
// the active cells are packed to the front in the same order (the slots are
// doubled first when more than three quarters are active), so packing costs a
// constant per added cell and the slots stay a few times the active count, not
// the maze's size: the tree is shallow and all of it stays in the nearest
// cache. The tree covers a power of two of words, so its descent needs no
// bounds check.
class ActiveCells {
  public:
    ActiveCells() { Grow(kFirstWords); }

    int Count() const { return count_; }

    void Add(Spot cell) {
        if (added_ == cells_.size()) Pack();
        cells_[added_] = cell;
        const std::size_t word = added_ / 64;
        bits_[word] |= std::uint64_t{1} << (added_ % 64);
        topWord_ = word;
        ++added_;
        ChangeWord(word, 1);
    }

    // The slot of the k-th active cell, k from 1 to Count().
    std::size_t Kth(int k) const {
        // Descend the tree to the last word whose predecessors hold fewer than k.
        std::size_t word = 0;
        for (std::size_t step = bits_.size() / 2; step > 0; step /= 2) {
            const int count = wordCounts_[word + step];
            // All ones when the k-th lies past this node (count < k, both at most
            // the slots), by arithmetic rather than a jump.
            const int past = (count - k) >> 31;
            word += step & static_cast<std::size_t>(static_cast<std::ptrdiff_t>(past));
            k -= count & past;
        }
        return word * 64 + static_cast<std::size_t>(core::SelectBit(bits_[word], k));
    }

    // The slot of the newest active cell, the same as Kth(Count()); Count() > 0.
    std::size_t Newest() {
        // Removals leave topWord_ where it was; it steps down past words they emptied.
        while (bits_[topWord_] == 0)
            --topWord_;
        return topWord_ * 64 + static_cast<std::size_t>(63 - std::countl_zero(bits_[topWord_]));
    }

    Spot CellAt(std::size_t slot) const { return cells_[slot]; }

    void Remove(std::size_t slot) {
        const std::size_t word = slot / 64;
        bits_[word] &= ~(std::uint64_t{1} << (slot % 64));
        ChangeWord(word, -1);
    }

  private:
    static constexpr std::size_t kFirstWords = 4;

    void Grow(std::size_t words) {
        cells_.resize(words * 64);
        bits_.resize(words, 0);
        wordCounts_.resize(words + 2, 0);
        levels_ = std::countr_zero(words) + 1;
    }

    // Adds delta to the counts on the word's path up the tree. The path is walked
    // a fixed number of times, as deep as the tree, so the loop's end is always
    // foreseen; steps past the root land on the spare node after it.
    void ChangeWord(std::size_t word, int delta) {
        const std::size_t spare = bits_.size() + 1;
        std::size_t i = word + 1;
        for (int level = 0; level < levels_; ++level) {
            wordCounts_[i] += delta;
            i = std::min(i + (i & (~i + 1)), spare);
        }
        count_ += delta;
    }

    // Moves the active cells to slots 0..Count() - 1 in their order and rebuilds
    // the bits and the tree; doubles the slots first if more than three quarters are
    // taken.
    void Pack() {
        if (4 * static_cast<std::size_t>(count_) > 3 * cells_.size()) Grow(2 * bits_.size());
        std::size_t to = 0;
        for (std::size_t word = 0; word < bits_.size(); ++word)
            for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1)
                cells_[to++] = cells_[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        const std::size_t full = to / 64;
        for (std::size_t word = 0; word < bits_.size(); ++word)
            bits_[word] = word < full ? ~std::uint64_t{0} : 0;
        if (to % 64 != 0) bits_[full] = (std::uint64_t{1} << (to % 64)) - 1;
        // The tree from the word counts in one pass: each node adds itself to its parent.
        const std::size_t words = bits_.size();
        for (std::size_t i = 1; i <= words; ++i)
            wordCounts_[i] = std::popcount(bits_[i - 1]);
        for (std::size_t i = 1; i <= words; ++i)
            if (const std::size_t parent = i + (i & (~i + 1)); parent <= words)
                wordCounts_[parent] += wordCounts_[i];
        added_ = to;
        topWord_ = to > 0 ? (to - 1) / 64 : 0;
    }

    std::vector<Spot> cells_;
    std::vector<std::uint64_t> bits_;
    std::vector<int> wordCounts_;  // Fenwick tree, 1-based, over the words' bit counts
    std::size_t topWord_ = 0;      // the newest word added to, at or above the newest active slot
    std::size_t added_ = 0;
    int count_ = 0;
    int levels_ = 0;  // the length of the longest path up the tree
};

// The side a step in direction d (east, north, west, south) opens: the West or
// North flag of the cell at (x + kSideX[d], y + kSideY[d]).
constexpr int kSideX[4] = {1, 0, 0, 0};
constexpr int kSideY[4] = {0, 0, 0, 1};
constexpr std::uint8_t core::MazeCell::*kSide[4] = {&core::MazeCell::West, &core::MazeCell::North,
                                                    &core::MazeCell::West, &core::MazeCell::North};

struct Grower {
    // The visited marks on a grid one cell larger on every side, its border
    // marked visited, so a cell's neighbours need no bounds check; column by
    // column like the maze.
    Grower(core::Maze& grid, int W, int H, core::RandomSource& random)
        : grid(grid),
          random(random),
          column(static_cast<std::ptrdiff_t>(H) + 2),
          visited(static_cast<std::size_t>(W + 2) * static_cast<std::size_t>(H + 2), 1),
          offsets{column, -1, -column, 1} {
        for (int x = 0; x < W; ++x)
            std::fill_n(visited.begin() + Mark({x, 0}), H, std::uint8_t{0});
    }

    std::ptrdiff_t Mark(Spot cell) const { return (cell.x + 1) * column + cell.y + 1; }

    // Grows from a cell: opens the way into a random unvisited neighbour and
    // moves `cell` there, or gives false when there is none.
    bool GrowFrom(Spot& cell) {
        const std::uint8_t* around = visited.data() + Mark(cell);
        int unvisited[4];
        int n = 0;
        for (int d = 0; d < 4; ++d) {
            unvisited[n] = d;
            n += around[offsets[d]] == 0;
        }
        if (n == 0) return false;
        const int d = unvisited[random.Random(n)];
        grid(cell.x + kSideX[d], cell.y + kSideY[d]).*kSide[d] = 0;
        cell = {cell.x + core::DirX[d], cell.y + core::DirY[d]};
        visited[static_cast<std::size_t>(Mark(cell))] = 1;
        return true;
    }

    core::Maze& grid;
    core::RandomSource& random;
    std::ptrdiff_t column;  // the marks of one column, with its border
    std::vector<std::uint8_t> visited;
    std::ptrdiff_t offsets[4];  // from a cell's mark to its neighbours', east, north, west, south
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
    Grower grower(grid, W, H, random);
    const int x0 = random.Random(W);
    const Spot start{x0, random.Random(H)};
    grower.visited[static_cast<std::size_t>(grower.Mark(start))] = 1;

    if (pick.kind == GrowingTreePick::Kind::Newest) {
        // Always the newest: the list is a stack.
        std::vector<Spot> stack{start};
        while (!stack.empty()) {
            Spot next = stack.back();
            if (grower.GrowFrom(next))
                stack.push_back(next);
            else
                stack.pop_back();
        }
        return;
    }
    ActiveCells active;
    active.Add(start);
    while (active.Count() > 0) {
        const bool newest =
            pick.kind == GrowingTreePick::Kind::Mixed && random.Random() < pick.newestChance;
        const std::size_t slot =
            newest ? active.Newest() : active.Kth(random.Random(active.Count()) + 1);
        Spot next = active.CellAt(slot);
        if (grower.GrowFrom(next))
            active.Add(next);
        else
            active.Remove(slot);
    }
}

}  // namespace classic
