// What the solvers share inside the library: the task's passages, a step told to the observer,
// a path read back along distances.
#pragma once

#include <optional>
#include <vector>

#include "Passages.h"
#include "Solution.h"
#include "StepReport.h"

namespace solvers {

// The passages of the task's area (clamped to the grid), or none when the start or the goal
// lies outside it.
std::optional<analysis::Passages> PassagesOf(const Task& task);

// Tells the observer one step at cell `index`; false when it asks to stop. With no one
// watching, the call and the cell's position compile away.
template <class Observer>
bool Report(Observer& observer, const analysis::Passages& passages, core::StepKind kind, int index,
            int direction = -1) {
    const core::CellPos cell = passages.Cell(index);
    return core::Report(observer, kind, cell.x, cell.y, direction);
}

// The cells from the one numbered 1 to `from`, which is numbered n, in that order: walking back
// from `from`, each step goes to the first neighbour, east, north, west, south, numbered one
// lower. `number` holds a number per cell, 0 where there is none.
std::vector<int> WalkBack(const analysis::Passages& passages, const std::vector<int>& number,
                          int from);

// Cell indices as positions.
std::vector<core::CellPos> Positions(const analysis::Passages& passages,
                                     const std::vector<int>& cells);

}  // namespace solvers
