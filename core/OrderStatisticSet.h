// A set of slots that finds its k-th member and its highest one in a fixed number of steps.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BitSelect.h"

namespace core {

// A set of slots 0..Capacity() - 1: a bit per slot, and each 64-slot word's
// running byte counts beside it for the select within the word. A tree of
// four-way nodes over the words finds the k-th member in slot order, each node
// holding how many members lie in its first one, two and three children. The
// nodes are kept as a heap (node n's children are 4n + 1 to 4n + 4), the words
// are its last row, and the words are a power of four, so every descent takes
// the same number of steps, each without a jump. Prim's frontier keeps a cell
// per slot; the growing tree keeps its active cells in the order they came and
// packs them when the slots run out.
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
        std::size_t node = 0;
        for (int level = 0; level < levels_; ++level) {
            const Node& before = nodes_[node];
            // All ones for each of the first three children that the k-th lies past.
            const int past1 = -static_cast<int>(before[1] < k);
            const int past2 = -static_cast<int>(before[2] < k);
            const int past3 = -static_cast<int>(before[3] < k);
            k -= (before[1] & past1) + ((before[2] - before[1]) & past2) +
                 ((before[3] - before[2]) & past3);
            node = 4 * node + 1 + static_cast<std::size_t>(-(past1 + past2 + past3));
        }
        const std::size_t word = node - nodes_.size();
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
    // Members in a node's first child, first two and first three; [0] stays 0.
    using Node = std::array<int, 4>;
    // kOnesFrom[b]: a one in byte b and every byte above it, for the running counts.
    static constexpr std::uint64_t kOnesFrom[8] = {
        0x0101010101010101u, 0x0101010101010100u, 0x0101010101010000u, 0x0101010101000000u,
        0x0101010100000000u, 0x0101010000000000u, 0x0101000000000000u, 0x0100000000000000u};

    // Adds delta to the counts of the word's ancestors that lie before it.
    void ChangeWord(std::size_t word, int delta) {
        std::size_t node = nodes_.size() + word;
        for (int level = 0; level < levels_; ++level) {
            const std::size_t child = (node - 1) % 4;
            node = (node - 1) / 4;
            Node& before = nodes_[node];
            before[1] += delta & -static_cast<int>(child < 1);
            before[2] += delta & -static_cast<int>(child < 2);
            before[3] += delta & -static_cast<int>(child < 3);
        }
        count_ += delta;
    }

    std::vector<std::uint64_t> bits_;
    std::vector<std::uint64_t> running_;  // RunningByteCounts of each word, kept up to date
    std::vector<Node> nodes_;             // the tree above the words, root first
    int levels_ = 0;                      // the tree's depth: the words are 4^levels_
    std::size_t topWord_ = 0;             // at or above the highest member's word
    int count_ = 0;
};

}  // namespace core
