// The k-th set bit of a word and its bytes' running counts, against counting bit by bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "BitSelect.h"

namespace {

// The k-th set bit (k from 1) found one bit at a time.
int SlowSelect(std::uint64_t bits, int k) {
    for (int position = 0; position < 64; ++position)
        if ((bits >> position & 1u) && --k == 0) return position;
    return -1;
}

}  // namespace

TEST(BitSelect, CountsBytesAndFindsEveryRankInEdgeAndRandomWords) {
    std::vector<std::uint64_t> words = {
        0u,
        1u,
        std::uint64_t{1} << 63,
        ~std::uint64_t{0},
        0x8000000000000001u,
        0x00000000000000FFu,
        0xFF00000000000000u,
        0x0101010101010101u,
        0x8080808080808080u,
        0x5555555555555555u,
        0x00FF00FF00FF00FFu,
        0x0000FFFF00000000u,
    };
    std::mt19937_64 engine(7u);
    for (int i = 0; i < 200; ++i) {
        // Dense and sparse words, so whole bytes are empty or full.
        const std::uint64_t a = engine(), b = engine();
        words.push_back(i % 2 == 0 ? a & b : a | b);
    }
    for (std::uint64_t bits : words) {
        const std::uint64_t running = core::RunningByteCounts(bits);
        for (int byte = 0; byte < 8; ++byte)
            ASSERT_EQ(
                running >> (8 * byte) & 0xFF,
                std::popcount(byte == 7 ? bits : bits & ((std::uint64_t{1} << (8 * byte + 8)) - 1)))
                << std::hex << bits << std::dec << " byte " << byte;
        if (bits == 0) continue;
        for (int k = 1; k <= std::popcount(bits); ++k)
            ASSERT_EQ(core::SelectBit(bits, k), SlowSelect(bits, k))
                << std::hex << bits << std::dec << " rank " << k;
    }
}
