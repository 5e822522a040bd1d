/*
 * Runs a single wave from the start with SpreadWave, passing no filter (nullptr). When the goal is
 * reached, the path is read back from the goal through the wave's numbers. Work, outcome and the
 * numbered cells come straight from SpreadWave.
 */
#include "BreadthFirst.h"

#include "WaveSearch.h"

namespace solvers {

template <class Observer>
Solution BreadthFirst(const Task& task, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int goal = passages->Index(task.goal);
    // A zero in wave marks a cell not yet numbered; numbering starts from zero everywhere.
    std::vector<int> wave(static_cast<std::size_t>(passages->Cells()), 0), reached;
    reached.reserve(wave.size());
    Solution solution;
    solution.outcome = SpreadWave(*passages, passages->Index(task.start), goal, nullptr, wave,
                                  reached, solution.entered, observer);
    if (solution.outcome == Outcome::Reached)
        solution.path = Positions(*passages, WalkBack(*passages, wave, goal));
    solution.visited = Positions(*passages, reached);
    return solution;
}

template Solution BreadthFirst(const Task&, core::NoObserver);
template Solution BreadthFirst(const Task&, core::StepCallback);

}  // namespace solvers
