/*
 * Searches breadth first from both ends at once. The loop alternates whole levels between the
 * start's wave and the goal's. number[end] records, per cell, its distance from that end plus one;
 * it serves both as the "reached" mark and for reading the two halves of the path back. The search
 * ends when a cell newly reached by one wave has already been numbered by the other, or when
 * either wave's level is empty.
 */
#include "Bidirectional.h"

#include <algorithm>

#include "SolverSupport.h"

namespace solvers {

template <class Observer>
Solution Bidirectional(const Task& task, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    const std::size_t cells = static_cast<std::size_t>(passages->Cells());
    // Per end, each cell's distance from it plus one, 0 where its wave has not come.
    std::vector<int> number[2] = {std::vector<int>(cells, 0), std::vector<int>(cells, 0)};
    // level[end] holds the frontier of each wave. nextLevel is a single buffer reused by both
    // waves.
    std::vector<int> level[2] = {{start}, {goal}}, nextLevel, visited{start};
    number[0][static_cast<std::size_t>(start)] = 1;
    Solution solution;
    const auto finish = [&](Outcome outcome) {
        solution.outcome = outcome;
        solution.visited = Positions(*passages, visited);
        return solution;
    };
    if (!Report(observer, *passages, core::StepKind::Reach, start)) return finish(Outcome::Stopped);
    // The meeting test below looks only at newly reached neighbours, so a start that is also the
    // goal would never be found there and must be handled first.
    if (start == goal) {
        solution.path = {task.start};
        return finish(Outcome::Reached);
    }
    number[1][static_cast<std::size_t>(goal)] = 1;
    visited.push_back(goal);
    if (!Report(observer, *passages, core::StepKind::Reach, goal)) return finish(Outcome::Stopped);

    // end switches between 0 (the start's wave) and 1 (the goal's) after each whole level.
    for (int end = 0;; end ^= 1) {
        std::vector<int>& mine = number[end];
        const std::vector<int>& theirs = number[end ^ 1];
        // An empty level means that wave has nothing left to reach, so the two waves can no longer
        // meet.
        if (level[end].empty()) return finish(Outcome::NoWay);
        nextLevel.clear();
        for (int cell : level[end]) {
            ++solution.entered;
            if (!Report(observer, *passages, core::StepKind::Enter, cell))
                return finish(Outcome::Stopped);
            const unsigned open = passages->Open(cell);
            for (int d = 0; d < 4; ++d) {
                if (!(open & (1u << d))) continue;
                const int neighbour = passages->Step(cell, d);
                const std::size_t n = static_cast<std::size_t>(neighbour);
                // A nonzero number means this wave has already reached the cell.
                if (mine[n] != 0) continue;
                mine[n] = mine[static_cast<std::size_t>(cell)] + 1;
                if (theirs[n] != 0) {
                    // Each half runs from its own end to the meeting cell. For halves s, a, m and
                    // g, b, m, skipping the first reversed element drops the second m, giving s,
                    // a, m, b, g. The meeting cell is neither added to visited nor reported as
                    // Reach.
                    std::vector<int> path = WalkBack(*passages, number[0], neighbour);
                    std::vector<int> toGoal = WalkBack(*passages, number[1], neighbour);
                    path.insert(path.end(), toGoal.rbegin() + 1, toGoal.rend());
                    solution.path = Positions(*passages, path);
                    return finish(Outcome::Reached);
                }
                nextLevel.push_back(neighbour);
                visited.push_back(neighbour);
                if (!Report(observer, *passages, core::StepKind::Reach, neighbour))
                    return finish(Outcome::Stopped);
            }
        }
        // The finished level is swapped into nextLevel, whose contents are cleared at the start of
        // the next pass.
        level[end].swap(nextLevel);
    }
}

template Solution Bidirectional(const Task&, core::NoObserver);
template Solution Bidirectional(const Task&, core::StepCallback);

}  // namespace solvers
