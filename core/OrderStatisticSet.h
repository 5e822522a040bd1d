// A set of slots that finds its k-th member and its highest one in a fixed number of steps.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BitSelect.h"

namespace core {

// A set of slots 0..Capacity() - 1: a bit per slot, each 64-slot word's
// running byte counts beside it for the select within the word, and a Fenwick
// tree over the words' counts that finds the word of the k-th member. The words
// are a power of two, so the descent takes the same number of steps every
// time, each without a jump. Prim's frontier keeps a cell per slot; the growing
// tree keeps its active cells in the order they came and packs them when the
// slots run out.
class OrderStatisticSet {
  public:
    // Room for at least `slots` slots, all empty.
    explicit OrderStatisticSet(std::size_t slots = 0) { Reset(slots); }

    // Empties the set, makes room for at least `slots` slots and takes in
    // slots 0..members - 1; members <= slots.
    void Reset(std::size_t slots, std::size_t members = 0);

    std::size_t Capacity() const { return bits_.size() * 64; }
    int Count() const { return count_; }
    bool Contains(std::size_t slot) const { return (bits_[slot / 64] >> (slot % 64) & 1u) != 0; }

    // Takes in a slot that is not in the set.
    void Insert(std::size_t slot) {
        const std::size_t word = slot / 64;
        bits_[word] |= std::uint64_t{1} << (slot % 64);
        running_[word] += kOnesFrom[slot % 64 / 8];
        topWord_ = word > topWord_ ? word : topWord_;
        ChangeWord(word, 1);
    }

    // Takes out a slot that is in the set.
    void Erase(std::size_t slot) {
        const std::size_t word = slot / 64;
        bits_[word] &= ~(std::uint64_t{1} << (slot % 64));
        running_[word] -= kOnesFrom[slot % 64 / 8];
        ChangeWord(word, -1);
    }

    // The k-th member in slot order, k from 1 to Count().
    std::size_t Kth(int k) const {
        // Descend the tree to the last word whose predecessors hold fewer than k.
        std::size_t word = 0;
        for (std::size_t step = bits_.size() / 2; step > 0; step /= 2) {
            const int count = wordCounts_[word + step];
            const bool past = count < k;
            word += past ? step : 0;
            k -= past ? count : 0;
        }
        return word * 64 + static_cast<std::size_t>(SelectBit(bits_[word], running_[word], k));
    }

    // The highest member, the same as Kth(Count()); Count() > 0.
    std::size_t Highest() {
        // Every member lies at or below topWord_; it steps down past words that emptied.
        while (bits_[topWord_] == 0)
            --topWord_;
        return topWord_ * 64 + static_cast<std::size_t>(63 - std::countl_zero(bits_[topWord_]));
    }

    // Calls visit(slot) for every member, in slot order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t word = 0; word <= topWord_ && word < bits_.size(); ++word)
            for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }

  private:
    // kOnesFrom[b]: a one in byte b and every byte above it, for the running counts.
    static constexpr std::uint64_t kOnesFrom[8] = {
        0x0101010101010101u, 0x0101010101010100u, 0x0101010101010000u, 0x0101010101000000u,
        0x0101010100000000u, 0x0101010000000000u, 0x0101000000000000u, 0x0100000000000000u};

    // Adds delta to the word's count in the tree.
    void ChangeWord(std::size_t word, int delta) {
        for (std::size_t i = word + 1; i < wordCounts_.size(); i += i & (~i + 1))
            wordCounts_[i] += delta;
        count_ += delta;
    }

    std::vector<std::uint64_t> bits_;
    std::vector<std::uint64_t> running_;  // RunningByteCounts of each word, kept up to date
    std::vector<int> wordCounts_;         // Fenwick tree, 1-based, over the words' bit counts
    std::size_t topWord_ = 0;             // at or above the highest member's word
    int count_ = 0;
};

}  // namespace core
