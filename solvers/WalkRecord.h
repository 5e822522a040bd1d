// What a walking solver keeps of its walk: the cells it has stood on, its steps, and its walk
// with returns erased, which is the path it ends with.
#pragma once

#include <vector>

#include "Passages.h"
#include "Solution.h"

namespace solvers {

class WalkRecord {
  public:
    // The walker stands on `start`: visited, on the path, not entered.
    WalkRecord(const analysis::Passages& passages, int start);

    // The walker steps into `cell`: one cell entered. A cell already on the path cuts the path
    // back to it, so the path never holds a cell twice.
    void StepInto(int cell);

    bool Visited(int cell) const { return place_[static_cast<std::size_t>(cell)] >= 0; }
    long long Entered() const { return entered_; }

    // The solution with this outcome; the path is given only when it is Reached.
    Solution Finish(Outcome outcome);

  private:
    const analysis::Passages& passages_;
    // Per cell: -1 never visited, 0 visited and off the path, k > 0 the k-th cell of the path.
    std::vector<int> place_;
    std::vector<int> path_;
    std::vector<core::CellPos> visited_;
    long long entered_ = 0;
};

}  // namespace solvers
