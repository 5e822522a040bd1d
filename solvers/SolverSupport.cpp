/*
 * Helpers the solvers share: PassagesOf clamps the task's area to the grid and refuses ends
 * outside it. WalkBack reads a path back down a numbering of cells, such as the waves SpreadWave
 * leaves, and Positions turns the cell indices it returns into positions.
 */
#include "SolverSupport.h"

#include <algorithm>

namespace solvers {

std::optional<analysis::Passages> PassagesOf(const Task& task) {
    // The area is the smaller of the task's and the grid's size: a task 20 wide on a grid 15 wide
    // gives 15.
    const int width = std::min(task.width, task.grid.Width());
    const int height = std::min(task.height, task.grid.Height());
    if (!core::InArea(task.start.x, task.start.y, width, height) ||
        !core::InArea(task.goal.x, task.goal.y, width, height))
        return std::nullopt;
    return analysis::Passages(task.grid, width, height);
}

std::vector<int> WalkBack(const analysis::Passages& passages, const std::vector<int>& number,
                          int from) {
    std::vector<int> cells;
    // When the numbering starts at 1, the number of `from` is the count of cells on the path.
    cells.reserve(static_cast<std::size_t>(number[static_cast<std::size_t>(from)]));
    int cell = from;
    // Example: from a cell numbered 3 it pushes that cell, moves to a neighbour numbered 2, pushes
    // it, then one numbered 1: three cells, reversed below so the cell numbered 1 comes first. A
    // cell numbered 0 gives an empty list.
    for (int k = number[static_cast<std::size_t>(cell)]; k >= 1; --k) {
        cells.push_back(cell);
        for (int d = 0; d < 4; ++d) {
            if (!(passages.Open(cell) & (1u << d))) continue;
            const int next = passages.Step(cell, d);
            if (number[static_cast<std::size_t>(next)] == k - 1) {
                cell = next;
                break;
            }
        }
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

std::vector<core::CellPos> Positions(const analysis::Passages& passages,
                                     const std::vector<int>& cells) {
    std::vector<core::CellPos> positions;
    positions.reserve(cells.size());
    for (int cell : cells)
        positions.push_back(passages.Cell(cell));
    return positions;
}

}  // namespace solvers
