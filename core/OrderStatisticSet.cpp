/*
 * Builds the set's starting state in one pass: vectors sized to a power-of-two word count, the
 * first members slots filled, and the tree and top word set to match.
 */
#include "OrderStatisticSet.h"

#include <algorithm>

namespace core {

void OrderStatisticSet::Reset(std::size_t slots, std::size_t members) {
    // For example, 130 slots need 3 words, which are rounded up to 4.
    const std::size_t words = std::bit_ceil(std::max<std::size_t>(1, (slots + 63) / 64));
    bits_.assign(words, 0);
    running_.assign(words, 0);
    wordCounts_.assign(words + 1, 0);
    count_ = 0;
    const std::size_t full = members / 64;
    for (std::size_t word = 0; word < full; ++word)
        bits_[word] = ~std::uint64_t{0};
    if (members % 64 != 0) bits_[full] = (std::uint64_t{1} << (members % 64)) - 1;
    for (std::size_t word = 0; word * 64 < members; ++word) {
        running_[word] = RunningByteCounts(bits_[word]);
        ChangeWord(word, std::popcount(bits_[word]));
    }
    topWord_ = members > 0 ? (members - 1) / 64 : 0;
}

}  // namespace core
