// The breadth-first wave the breadth-first solver runs and dead-end filling runs over what it
// leaves: numbered waves from the start, spread each in the order the cells were reached.
#pragma once

#include <cstdint>
#include <vector>

#include "SolverSupport.h"

namespace solvers {

// Numbers the cells breadth first from `start` (1) until the goal is numbered (Reached) or no
// cell is left to spread from (NoWay): the cells leave the queue in the order they joined it, and
// each numbers its open neighbours east, north, west, south. Cells `blocked` marks (if given)
// are never entered. `wave` holds 0 for every cell; `reached` gets each cell numbered, in order,
// and `taken` counts the cells taken from the queue. With start = goal nothing spreads.
// Observer: Reach as a cell is numbered, Enter as it is taken.
template <class Observer>
Outcome SpreadWave(const analysis::Passages& passages, int start, int goal,
                   const std::vector<std::uint8_t>* blocked, std::vector<int>& wave,
                   std::vector<int>& reached, long long& taken, Observer& observer) {
    wave[static_cast<std::size_t>(start)] = 1;
    reached.push_back(start);
    if (!Report(observer, passages, core::StepKind::Reach, start)) return Outcome::Stopped;
    if (start == goal) return Outcome::Reached;
    for (std::size_t next = reached.size() - 1; next < reached.size(); ++next) {
        const int cell = reached[next];
        ++taken;
        if (!Report(observer, passages, core::StepKind::Enter, cell)) return Outcome::Stopped;
        const int number = wave[static_cast<std::size_t>(cell)] + 1;
        const unsigned open = passages.Open(cell);
        for (int d = 0; d < 4; ++d) {
            if (!(open & (1u << d))) continue;
            const int neighbour = passages.Step(cell, d);
            if (wave[static_cast<std::size_t>(neighbour)] != 0 ||
                (blocked && (*blocked)[static_cast<std::size_t>(neighbour)]))
                continue;
            wave[static_cast<std::size_t>(neighbour)] = number;
            reached.push_back(neighbour);
            if (!Report(observer, passages, core::StepKind::Reach, neighbour))
                return Outcome::Stopped;
            if (neighbour == goal) return Outcome::Reached;
        }
    }
    return Outcome::NoWay;
}

}  // namespace solvers
