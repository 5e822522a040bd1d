/*
 * Provides the two random sources. One is a Mersenne engine that takes its seed from the clock
 * unless the seed is fixed. The other replays a list and throws once the list is used up; its
 * helpers compute the draw that yields a wanted result.
 */
#include "RandomSource.h"

#include <chrono>
#include <cmath>
#include <string>

namespace core {

MersenneSource::MersenneSource(std::optional<std::uint32_t> fixedSeed)
    : engine_(fixedSeed.value_or(std::mt19937::default_seed)), fixed_(fixedSeed.has_value()) {}

void MersenneSource::Randomize() {
    if (fixed_) return;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

DrawsExhausted::DrawsExhausted(std::size_t used)
    : std::runtime_error("the draw sequence ran out after " + std::to_string(used) + " draws"),
      used_(used) {}

std::uint32_t SequenceSource::Next() {
    if (next_ >= values_.size()) throw DrawsExhausted(next_);
    return values_[next_++];
}

std::uint32_t SequenceSource::ForInt(int k, int n) {
    // The smallest u with (u * n) >> 32 == k.
    const std::uint64_t u = ((static_cast<std::uint64_t>(k) << 32) + n - 1) / n;
    return static_cast<std::uint32_t>(u);
}

std::uint32_t SequenceSource::ForReal(double r) {
    return static_cast<std::uint32_t>(std::floor(r * 4294967296.0));
}

}  // namespace core
