#include "WallOrder.h"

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
    // A least-significant-digit radix sort: three stable counting passes over
    // eleven bits of the key each, so C walls take O(C) steps whatever their
    // keys. The first pass takes the walls from the last index down, and
    // stable passes keep equal keys in that order: descending index, where
    // the exchange sort leaves them. An entry is key << 32 | index.
    constexpr int kDigitBits = 11, kPasses = 3;
    constexpr std::uint32_t kDigits = 1u << kDigitBits;
    const auto digit = [](std::uint32_t key, int pass) {
        return (key >> (pass * kDigitBits)) & (kDigits - 1);
    };
    const std::size_t count = keys.size();
    std::array<std::array<std::size_t, kDigits>, kPasses> next{};
    for (std::uint32_t key : keys)
        for (int pass = 0; pass < kPasses; ++pass)
            ++next[static_cast<std::size_t>(pass)][digit(key, pass)];
    for (auto& starts : next)
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});

    std::vector<std::uint64_t> entries(count), spare(count);
    for (std::size_t index = count; index-- > 0;)
        entries[next[0][digit(keys[index], 0)]++] = std::uint64_t{keys[index]} << 32 | index;
    std::swap(entries, spare);
    for (int pass = 1; pass < kPasses; ++pass) {
        auto& starts = next[static_cast<std::size_t>(pass)];
        for (std::uint64_t entry : spare)
            entries[starts[digit(static_cast<std::uint32_t>(entry >> 32), pass)]++] = entry;
        std::swap(entries, spare);
    }

    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint32_t>(spare[i]);
    return order;
}

}  // namespace mazeloom
