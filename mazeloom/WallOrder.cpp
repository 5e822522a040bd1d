#include "WallOrder.h"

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

}  // namespace mazeloom
