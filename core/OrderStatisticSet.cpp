#include "OrderStatisticSet.h"

namespace core {

void OrderStatisticSet::Reset(std::size_t slots, std::size_t members) {
    std::size_t words = 1;
    levels_ = 0;
    while (words * 64 < slots) {
        words *= 4;
        ++levels_;
    }
    bits_.assign(words, 0);
    running_.assign(words, 0);
    nodes_.assign((words - 1) / 3, Node{});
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
