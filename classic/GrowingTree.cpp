#include "GrowingTree.h"

#include <algorithm>
#include <array>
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
// bit per slot marks the ones still active, and each 64-slot word keeps its
// running byte counts beside it for the select within the word. A tree of
// four-way nodes over the words finds the k-th active cell, each node holding
// how many active cells lie in its first one, two and three children. The
// nodes are kept as a heap (node n's children are 4n + 1 to 4n + 4), the words
// are its last row, and the words are a power of four, so every descent takes
// the same number of steps, each without a jump. When the slots run out the
// active cells are packed to the front in the same order (the slots are grown
// fourfold first when more than three quarters are active), so packing costs
// a constant per added cell and the slots stay a few times the active count,
// not the maze's size: the tree is shallow and all of it stays in the nearest
// cache.
class ActiveCells {
  public:
    ActiveCells() { Grow(kFirstWords); }

    int Count() const { return count_; }

    void Add(Spot cell) {
        if (added_ == cells_.size()) Pack();
        cells_[added_] = cell;
        const std::size_t word = added_ / 64;
        bits_[word] |= std::uint64_t{1} << (added_ % 64);
        running_[word] += kOnesFrom[added_ % 64 / 8];
        topWord_ = word;
        ++added_;
        ChangeWord(word, 1);
    }

    // The slot of the k-th active cell, k from 1 to Count().
    std::size_t Kth(int k) const {
        std::size_t node = 0;
        for (int level = 0; level < levels_; ++level) {
            const Node& before = nodes_[node];
            // All ones for each of the first three children that the k-th lies past.
            const int past1 = -static_cast<int>(before[1] < k);
            const int past2 = -static_cast<int>(before[2] < k);
            const int past3 = -static_cast<int>(before[3] < k);
            k -= (before[1] & past1) + ((before[2] - before[1]) & past2) +
                 ((before[3] - before[2]) & past3);
            node = 4 * node + 1 + static_cast<std::size_t>(-(past1 + past2 + past3));
        }
        const std::size_t word = node - nodes_.size();
        return word * 64 +
               static_cast<std::size_t>(core::SelectBit(bits_[word], running_[word], k));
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
        running_[word] -= kOnesFrom[slot % 64 / 8];
        ChangeWord(word, -1);
    }

  private:
    // Active cells in a node's first child, first two and first three; [0] stays 0.
    using Node = std::array<int, 4>;
    static constexpr std::size_t kFirstWords = 4;
    // kOnesFrom[b]: a one in byte b and every byte above it, for the running counts.
    static constexpr std::uint64_t kOnesFrom[8] = {
        0x0101010101010101u, 0x0101010101010100u, 0x0101010101010000u, 0x0101010101000000u,
        0x0101010100000000u, 0x0101010000000000u, 0x0101000000000000u, 0x0100000000000000u};

    // Makes room for `words` words, a power of four, and empties the tree.
    void Grow(std::size_t words) {
        cells_.resize(words * 64);
        bits_.resize(words, 0);
        running_.resize(words, 0);
        nodes_.assign((words - 1) / 3, Node{});
        levels_ = std::countr_zero(words) / 2;
    }

    // Adds delta to the counts of the word's ancestors that lie before it.
    void ChangeWord(std::size_t word, int delta) {
        std::size_t node = nodes_.size() + word;
        for (int level = 0; level < levels_; ++level) {
            const std::size_t child = (node - 1) % 4;
            node = (node - 1) / 4;
            Node& before = nodes_[node];
            before[1] += delta & -static_cast<int>(child < 1);
            before[2] += delta & -static_cast<int>(child < 2);
            before[3] += delta & -static_cast<int>(child < 3);
        }
        count_ += delta;
    }

    // Moves the active cells to slots 0..Count() - 1 in their order and rebuilds
    // the bits and the tree; grows the slots fourfold first if more than three
    // quarters are taken.
    void Pack() {
        if (4 * static_cast<std::size_t>(count_) > 3 * cells_.size())
            Grow(4 * bits_.size());
        else
            nodes_.assign(nodes_.size(), Node{});
        std::size_t to = 0;
        for (std::size_t word = 0; word < bits_.size(); ++word)
            for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1)
                cells_[to++] = cells_[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        const std::size_t full = to / 64;
        for (std::size_t word = 0; word < bits_.size(); ++word)
            bits_[word] = word < full ? ~std::uint64_t{0} : 0;
        if (to % 64 != 0) bits_[full] = (std::uint64_t{1} << (to % 64)) - 1;
        for (std::size_t word = 0; word < bits_.size(); ++word)
            running_[word] = core::RunningByteCounts(bits_[word]);
        count_ = 0;
        for (std::size_t word = 0; word * 64 < to; ++word)
            ChangeWord(word, std::popcount(bits_[word]));
        added_ = to;
        topWord_ = to > 0 ? (to - 1) / 64 : 0;
    }

    std::vector<Spot> cells_;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint64_t> running_;  // core::RunningByteCounts of each word, kept up to date
    std::vector<Node> nodes_;             // the tree above the words, root first
    int levels_ = 0;                      // the tree's depth: the words are 4^levels_
    std::size_t topWord_ = 0;  // the newest word added to, at or above the newest active slot
    std::size_t added_ = 0;
    int count_ = 0;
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
        std::uint8_t* const at = visited.data() + Mark(cell);
        // Bit d set where the neighbour in direction d is unvisited.
        const unsigned open = (at[offsets[0]] ^ 1u) | (at[offsets[1]] ^ 1u) << 1 |
                              (at[offsets[2]] ^ 1u) << 2 | (at[offsets[3]] ^ 1u) << 3;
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
