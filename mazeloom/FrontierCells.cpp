#include "FrontierCells.h"

#include <array>
#include <bit>

namespace mazeloom {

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

}  // namespace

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
    return word * 64 + static_cast<std::size_t>(SelectBit(bits_[word], k));
}

}  // namespace mazeloom
