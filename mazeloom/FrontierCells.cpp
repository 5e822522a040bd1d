#include "FrontierCells.h"

#include <bit>

#include "BitSelect.h"

namespace mazeloom {

// The tree covers a power of two of words (the spare ones stay empty), so the
// descent in Kth needs no bounds check.
FrontierCells::FrontierCells(std::size_t size)
    : bits_(std::bit_ceil((size + 63) / 64), 0), wordCounts_(bits_.size() + 1, 0) {}

void FrontierCells::AddToWord(std::size_t word, int delta) {
    for (std::size_t i = word + 1; i < wordCounts_.size(); i += i & (~i + 1))
        wordCounts_[i] += delta;
    count_ += delta;
}

void FrontierCells::Insert(std::size_t position) {
    bits_[position / 64] |= std::uint64_t{1} << (position % 64);
    AddToWord(position / 64, 1);
}

void FrontierCells::Erase(std::size_t position) {
    bits_[position / 64] &= ~(std::uint64_t{1} << (position % 64));
    AddToWord(position / 64, -1);
}

std::size_t FrontierCells::Kth(int k) const {
    // Descend the tree to the last word whose predecessors hold fewer than k.
    std::size_t word = 0;
    for (std::size_t step = bits_.size() / 2; step > 0; step /= 2) {
        const int count = wordCounts_[word + step];
        const bool past = count < k;
        word += past ? step : 0;
        k -= past ? count : 0;
    }
    return word * 64 + static_cast<std::size_t>(core::SelectBit(bits_[word], k));
}

}  // namespace mazeloom
