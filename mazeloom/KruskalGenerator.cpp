#include "KruskalGenerator.h"

#include <algorithm>
#include <bit>
#include <numeric>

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
    // Each entry is key << 32 | (2^32 - 1 - index): ascending entries are
    // ascending keys with equal keys in descending index order, which is where
    // the exchange sort leaves them. One pass spreads the entries into buckets
    // by the key's top bits (about eight entries a bucket), then each bucket,
    // small enough to stay in cache, is sorted on its own.
    const std::size_t count = keys.size();
    const int bucketBits = std::clamp(static_cast<int>(std::bit_width(count)) - 3, 1, 16);
    const int shift = 32 - bucketBits;
    std::vector<std::size_t> starts((std::size_t{1} << bucketBits) + 1, 0);
    for (std::uint32_t key : keys)
        ++starts[(key >> shift) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint64_t> entries(count);
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t index = 0; index < count; ++index)
        entries[next[keys[index] >> shift]++] =
            std::uint64_t{keys[index]} << 32 | (0xFFFFFFFFu - static_cast<std::uint32_t>(index));
    for (std::size_t bucket = 0; bucket + 1 < starts.size(); ++bucket)
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(starts[bucket]),
                  entries.begin() + static_cast<std::ptrdiff_t>(starts[bucket + 1]));

    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = 0xFFFFFFFFu - static_cast<std::uint32_t>(entries[i]);
    return order;
}

std::int32_t CellSets::Find(std::int32_t cell) {
    while (links_[static_cast<std::size_t>(cell)] >= 0) {
        std::int32_t& parent = links_[static_cast<std::size_t>(cell)];
        const std::int32_t grandparent = links_[static_cast<std::size_t>(parent)];
        if (grandparent >= 0) parent = grandparent;
        cell = parent;
    }
    return cell;
}

bool CellSets::Join(std::int32_t a, std::int32_t b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    std::int32_t& sizeA = links_[static_cast<std::size_t>(a)];
    std::int32_t& sizeB = links_[static_cast<std::size_t>(b)];
    if (sizeA > sizeB) {  // sizes are negative: b's set is the larger
        sizeB += sizeA;
        sizeA = b;
    } else {
        sizeA += sizeB;
        sizeB = a;
    }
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
        if (!sets.Join(wall.X * H + wall.Y, (wall.X + wall.DX) * H + wall.Y + wall.DY)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (!ContinueBuild(hook, wall)) return false;
    }
    return true;
}

}  // namespace mazeloom
