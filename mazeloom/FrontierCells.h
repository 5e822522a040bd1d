// Prim's frontier: a set of cell positions that finds its k-th member in logarithmic time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mazeloom {

// A set of cell positions 0..size - 1 that answers "how many" and "which is the
// k-th in position order" in logarithmic time: a bit per position, and a
// Fenwick tree over the counts of each 64-position word.
class FrontierCells {
  public:
    explicit FrontierCells(std::size_t size);

    // Adds or removes a position; the caller keeps track of membership.
    void Insert(std::size_t position);
    void Erase(std::size_t position);
    int Count() const { return count_; }
    // The k-th position in the set (k from 1), in ascending order; k in 1..Count().
    std::size_t Kth(int k) const;

  private:
    void AddToWord(std::size_t word, int delta);

    std::vector<std::uint64_t> bits_;
    std::vector<int> wordCounts_;  // Fenwick tree, 1-based, over the words' bit counts
    int count_ = 0;
};

}  // namespace mazeloom
