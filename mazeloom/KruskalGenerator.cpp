#include "KruskalGenerator.h"

#include <array>
#include <numeric>
#include <utility>

namespace mazeloom {

int WallCount(int W, int H) {
    if (W < 1 || H < 1) return 0;
    return (W - 1) * H + (H - 1) * W;
}

WallEntry WallAt(int W, int H, std::uint32_t index) {
    const auto westWalls = static_cast<std::uint32_t>((W - 1) * H);
    if (index < westWalls) {
        const auto height = static_cast<std::uint32_t>(H);
        return {static_cast<int>(1 + index / height), static_cast<int>(index % height), -1, 0};
    }
    index -= westWalls;
    const auto inner = static_cast<std::uint32_t>(H - 1);
    return {static_cast<int>(index / inner), static_cast<int>(1 + index % inner), 0, -1};
}

std::vector<std::uint32_t> SortedWallOrder(const std::vector<std::uint32_t>& keys) {
    // Each entry is key << 32 | index. Listed in descending index order and
    // sorted stably on the key alone, equal keys keep the higher index first,
    // which is where the exchange sort leaves them.
    const std::size_t count = keys.size();
    std::vector<std::uint64_t> entries(count), spare(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = count - 1 - i;
        entries[i] = std::uint64_t{keys[index]} << 32 | index;
    }
    // Least significant digit first: bits 32..42, 43..53, 54..63.
    constexpr int kDigitBits = 11;
    for (int shift = 32; shift < 64; shift += kDigitBits) {
        std::array<std::size_t, (1u << kDigitBits) + 1> starts{};
        const auto digit = [shift](std::uint64_t entry) {
            return static_cast<std::size_t>(entry >> shift) & ((1u << kDigitBits) - 1);
        };
        for (std::uint64_t entry : entries)
            ++starts[digit(entry) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (std::uint64_t entry : entries)
            spare[starts[digit(entry)]++] = entry;
        entries.swap(spare);
    }
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint32_t>(entries[i]);
    return order;
}

CellSets::CellSets(std::size_t cells) : parent_(cells), size_(cells, 1) {
    std::iota(parent_.begin(), parent_.end(), 0u);
}

std::uint32_t CellSets::Find(std::uint32_t cell) {
    while (parent_[cell] != cell) {
        parent_[cell] = parent_[parent_[cell]];
        cell = parent_[cell];
    }
    return cell;
}

bool CellSets::Join(std::uint32_t a, std::uint32_t b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
    return true;
}

bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    random.Randomize();

    // All keys are drawn before any wall is looked at: key k belongs to index
    // k. Random() is u / 2^32 exactly, so ordering by the draw u is ordering
    // by the key, equal keys included.
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(WallCount(W, H)));
    for (std::uint32_t& key : keys)
        key = random.Next();
    const std::vector<std::uint32_t> order = SortedWallOrder(keys);

    // Cells are numbered x * H + y. A wall joins two cells not yet joined
    // exactly when their sets differ.
    CellSets sets(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    int parts = W * H;
    for (std::size_t i = 0; parts > 1 && i < order.size(); ++i) {
        const WallEntry wall = WallAt(W, H, order[i]);
        const auto cell = static_cast<std::uint32_t>(wall.X * H + wall.Y);
        const auto other = static_cast<std::uint32_t>((wall.X + wall.DX) * H + wall.Y + wall.DY);
        if (!sets.Join(cell, other)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (!ContinueBuild(hook, wall)) return false;
    }
    return true;
}

}  // namespace mazeloom
