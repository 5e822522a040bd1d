// A union-find over cell numbers: which cells a build has joined so far.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mazeloom {

// Which cells are joined so far: a union-find over cell numbers with union by
// size and path halving.
class CellSets {
  public:
    explicit CellSets(std::size_t cells) : links_(cells, -1) {}
    // Joins the sets of a and b; false when they were one set already.
    bool Join(std::int32_t a, std::int32_t b);
    std::int32_t Find(std::int32_t cell);

  private:
    // A cell's parent, or minus the size of the set for the set's root: one
    // array, so that a look-up touches one place in memory.
    std::vector<std::int32_t> links_;
};

}  // namespace mazeloom
