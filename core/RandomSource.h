// The random source every generator draws from, one unsigned 32-bit value per draw.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace core {

class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // Re-seeds from the clock (where the source allows it).
    virtual void Randomize() = 0;
    // The next raw draw u.
    virtual std::uint32_t Next() = 0;

    // A uniform integer 0..n - 1: (u * n) >> 32.
    int Random(int n) {
        return static_cast<int>(
            (static_cast<std::uint64_t>(Next()) * static_cast<std::uint32_t>(n)) >> 32);
    }
    // A uniform real in [0, 1): u / 2^32.
    double Random() { return Next() / 4294967296.0; }
};

// std::mt19937, the same sequence for a seed on every machine. With a fixed
// seed, Randomize does nothing, so a seeded run repeats exactly.
class MersenneSource : public RandomSource {
  public:
    explicit MersenneSource(std::optional<std::uint32_t> fixedSeed = std::nullopt);
    void Randomize() override;
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_()); }

  private:
    std::mt19937 engine_;
    bool fixed_;
};

// Thrown by SequenceSource when every value has been used.
class DrawsExhausted : public std::runtime_error {
  public:
    explicit DrawsExhausted(std::size_t used);
    std::size_t Used() const { return used_; }

  private:
    std::size_t used_;
};

// Replays a fixed list of draws; Randomize does nothing.
class SequenceSource : public RandomSource {
  public:
    explicit SequenceSource(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    void Randomize() override {}
    std::uint32_t Next() override;
    std::size_t Used() const { return next_; }
    std::size_t Remaining() const { return values_.size() - next_; }

    // The draw that makes Random(n) give k (0 <= k < n), and Random() give about r.
    static std::uint32_t ForInt(int k, int n);
    static std::uint32_t ForReal(double r);

  private:
    std::vector<std::uint32_t> values_;
    std::size_t next_ = 0;
};

}  // namespace core
