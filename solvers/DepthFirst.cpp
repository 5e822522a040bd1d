/*
 * Searches depth first with an explicit stack. stack and nextSide grow and shrink together: for
 * each cell on the stack, nextSide holds the next side still to try. Cells are marked when pushed
 * and never unmarked, so each is entered at most once. When the goal comes on top, the stack
 * itself is the path.
 */
#include "DepthFirst.h"

#include <cstdint>

#include "SolverSupport.h"

namespace solvers {

template <class Observer>
Solution DepthFirst(const Task& task, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(passages->Cells()), 0);
    std::vector<int> stack{start}, visited{start};
    // A side runs from 0 to 4; 4 means every side of that cell has been tried.
    std::vector<std::uint8_t> nextSide{0};
    marked[static_cast<std::size_t>(start)] = 1;
    Solution solution;
    // NoWay stands unless the goal comes on top or the observer stops the search.
    solution.outcome = Outcome::NoWay;
    // The start is reported as entered before the loop, since it is marked without being pushed.
    if (!Report(observer, *passages, core::StepKind::Enter, start))
        solution.outcome = Outcome::Stopped;
    while (!stack.empty() && solution.outcome != Outcome::Stopped) {
        const int cell = stack.back();
        if (cell == goal) {
            solution.outcome = Outcome::Reached;
            solution.path = Positions(*passages, stack);
            break;
        }
        const unsigned open = passages->Open(cell);
        int next = -1;
        while (nextSide.back() < 4 && next < 0) {
            // The post-increment means that when the search returns to this cell, it resumes with
            // the side after the one just taken.
            const int side = nextSide.back()++;
            if (!(open & (1u << side))) continue;
            const int neighbour = passages->Step(cell, side);
            if (!marked[static_cast<std::size_t>(neighbour)]) next = neighbour;
        }
        if (next >= 0) {
            marked[static_cast<std::size_t>(next)] = 1;
            stack.push_back(next);
            nextSide.push_back(0);
            visited.push_back(next);
            if (!Report(observer, *passages, core::StepKind::Enter, next))
                solution.outcome = Outcome::Stopped;
        } else {
            // With no unmarked neighbour left, the cell and its side counter are popped together.
            stack.pop_back();
            nextSide.pop_back();
            if (!Report(observer, *passages, core::StepKind::Back, cell))
                solution.outcome = Outcome::Stopped;
        }
    }
    // Every marked cell was pushed exactly once, so the work equals the number of cells visited.
    solution.entered = static_cast<long long>(visited.size());
    solution.visited = Positions(*passages, visited);
    return solution;
}

template Solution DepthFirst(const Task&, core::NoObserver);
template Solution DepthFirst(const Task&, core::StepCallback);

}  // namespace solvers
