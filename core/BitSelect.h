// The k-th set bit of a 64-bit word, for bit sets that find their k-th member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

namespace bit_select_detail {

// kSelectInByte[b][r]: the position of the (r + 1)-th set bit of byte b. Not inline:
// each file gets its own copy, which it reaches without going through a table of addresses.
constexpr auto kSelectInByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        int rank = 0;
        for (std::uint8_t bit = 0; bit < 8; ++bit)
            if (byte >> bit & 1u) table[byte][static_cast<std::size_t>(rank++)] = bit;
    }
    return table;
}();

}  // namespace bit_select_detail

// Byte i of the result: how many bits of `bits` are set in its bytes 0..i.
inline std::uint64_t RunningByteCounts(std::uint64_t bits) {
    std::uint64_t counts = bits - ((bits >> 1) & 0x5555555555555555u);
    counts = (counts & 0x3333333333333333u) + ((counts >> 2) & 0x3333333333333333u);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return counts * 0x0101010101010101u;
}

// The position (0..63) of the k-th set bit of `bits`, counting from bit 0; k
// from 1 to the bit count of `bits`; `running` is RunningByteCounts(bits), for
// callers that keep it at hand. Without branches: the running counts find the
// byte, a table the bit in it.
inline int SelectBit(std::uint64_t bits, std::uint64_t running, int k) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    // Each byte of `below` has its high bit set where the running count is under k.
    const std::uint64_t below =
        ((static_cast<std::uint64_t>(k - 1) * kOnes | kHighBits) - running) & kHighBits;
    const int byte = static_cast<int>(((below >> 7) * kOnes) >> 56);
    const int before = static_cast<int>(((running << 8) >> (8 * byte)) & 0xFF);
    const auto inByte = static_cast<std::size_t>((bits >> (8 * byte)) & 0xFF);
    return 8 * byte +
           bit_select_detail::kSelectInByte[inByte][static_cast<std::size_t>(k - 1 - before)];
}

// The same, counting the bytes' bits first.
inline int SelectBit(std::uint64_t bits, int k) {
    return SelectBit(bits, RunningByteCounts(bits), k);
}

}  // namespace core
