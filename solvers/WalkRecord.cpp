/*
 * Records a walk for the walking solvers: StepInto counts each step and keeps place_ and path_ in
 * step with each other, so that returning to a cell on the path pops everything after it. Finish
 * hands visited_ over to the Solution, so it is called once, at the end.
 */
#include "WalkRecord.h"

#include "SolverSupport.h"

namespace solvers {

WalkRecord::WalkRecord(const analysis::Passages& passages, int start)
    : passages_(passages), place_(static_cast<std::size_t>(passages.Cells()), -1) {
    path_.push_back(start);
    // The start is the first cell of the path, so its place is 1.
    place_[static_cast<std::size_t>(start)] = 1;
    visited_.push_back(passages.Cell(start));
}

void WalkRecord::StepInto(int cell) {
    ++entered_;
    int& place = place_[static_cast<std::size_t>(cell)];
    // Example: path A B C, stepping into A pops C and B, marking each 0, and leaves the path A.
    if (place > 0) {
        while (path_.back() != cell) {
            place_[static_cast<std::size_t>(path_.back())] = 0;
            path_.pop_back();
        }
        return;
    }
    // A place of 0 was visited before and cut off: it rejoins the path but is not listed again.
    if (place < 0) visited_.push_back(passages_.Cell(cell));
    path_.push_back(cell);
    // Places are 1-based positions on the path, so 0 can mean off the path.
    place = static_cast<int>(path_.size());
}

Solution WalkRecord::Finish(Outcome outcome) {
    Solution solution;
    solution.outcome = outcome;
    if (outcome == Outcome::Reached) solution.path = Positions(passages_, path_);
    solution.visited = std::move(visited_);
    solution.entered = entered_;
    return solution;
}

}  // namespace solvers
