#include "GrowingTree.h"

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <vector>

#include "GridSteps.h"

namespace classic {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// kSelectInByte[b][r]: the position of the (r + 1)-th set bit of byte b.
constexpr auto kSelectInByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        int rank = 0;
        for (std::uint8_t bit = 0; bit < 8; ++bit)
            if (byte >> bit & 1u) table[byte][static_cast<std::size_t>(rank++)] = bit;
    }
    return table;
}();

// The position of the k-th set bit of `bits` (k from 1, at most its bit count),
// without branches: running byte counts find the byte, a table the bit in it.
int SelectBit(std::uint64_t bits, int k) {
    std::uint64_t counts = bits - ((bits >> 1) & 0x5555555555555555u);
    counts = (counts & 0x3333333333333333u) + ((counts >> 2) & 0x3333333333333333u);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    const std::uint64_t running = counts * kOnes;  // byte i: bits set in bytes 0..i
    // Each byte of `below` has its high bit set where the running count is under k.
    const std::uint64_t below =
        ((static_cast<std::uint64_t>(k - 1) * kOnes | kHighBits) - running) & kHighBits;
    const int byte = static_cast<int>(((below >> 7) * kOnes) >> 56);
    const int before = static_cast<int>(((running << 8) >> (8 * byte)) & 0xFF);
    const auto inByte = static_cast<std::size_t>((bits >> (8 * byte)) & 0xFF);
    return 8 * byte + kSelectInByte[inByte][static_cast<std::size_t>(k - 1 - before)];
}

// A cell by its coordinates, kept whole so growing from it needs no division.
struct Spot {
    int x, y;
};

// The active cells in the order they were added: each cell takes the next
// slot once. A bit per slot marks the ones still active, and a Fenwick tree
// over the bit counts of the 64-slot words finds the k-th of them. The tree
// covers a power of two of words (the spare ones stay empty), so its descent
// needs no bounds check.
class ActiveCells {
  public:
    explicit ActiveCells(std::size_t slots)
        : cells_(slots),
          bits_(std::bit_ceil((slots + 63) / 64), 0),
          wordCounts_(bits_.size() + 1, 0) {}

    int Count() const { return count_; }

    void Add(Spot cell) {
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
            const bool past = count < k;
            word += past ? step : 0;
            k -= past ? count : 0;
        }
        return word * 64 + static_cast<std::size_t>(SelectBit(bits_[word], k));
    }

    // The slot of the newest active cell, the same as Kth(Count()); Count() > 0.
    std::size_t Newest() const {
        return topWord_ * 64 + static_cast<std::size_t>(63 - std::countl_zero(bits_[topWord_]));
    }

    Spot CellAt(std::size_t slot) const { return cells_[slot]; }

    void Remove(std::size_t slot) {
        const std::size_t word = slot / 64;
        bits_[word] &= ~(std::uint64_t{1} << (slot % 64));
        ChangeWord(word, -1);
        // Keep topWord_ on the highest word with an active slot, if any.
        if (word == topWord_)
            while (topWord_ > 0 && bits_[topWord_] == 0)
                --topWord_;
    }

  private:
    void ChangeWord(std::size_t word, int delta) {
        for (std::size_t i = word + 1; i < wordCounts_.size(); i += i & (~i + 1))
            wordCounts_[i] += delta;
        count_ += delta;
    }

    std::vector<Spot> cells_;
    std::vector<std::uint64_t> bits_;
    std::vector<int> wordCounts_;  // Fenwick tree, 1-based, over the words' bit counts
    std::size_t topWord_ = 0;      // the highest word holding an active slot
    std::size_t added_ = 0;
    int count_ = 0;
};

struct Grower {
    core::Maze& grid;
    int W, H;
    core::RandomSource& random;
    std::vector<std::uint8_t> visited;

    // Grows from a cell: opens the way into a random unvisited neighbour and
    // moves `cell` there, or gives false when there is none.
    bool GrowFrom(Spot& cell) {
        const int x = cell.x, y = cell.y;
        int directions[4];
        const int around = InAreaDirections(x, y, W, H, directions);
        int unvisited[4];
        int n = 0;
        for (int i = 0; i < around; ++i)
            if (!visited[CellIndex(x + core::DirX[directions[i]], y + core::DirY[directions[i]],
                                   H)])
                unvisited[n++] = directions[i];
        if (n == 0) return false;
        const int d = unvisited[random.Random(n)];
        core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
        cell = {x + core::DirX[d], y + core::DirY[d]};
        visited[CellIndex(cell.x, cell.y, H)] = 1;
        return true;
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
    const Spot start{x0, random.Random(H)};
    grower.visited[CellIndex(start.x, start.y, H)] = 1;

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
    ActiveCells active(cells);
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
