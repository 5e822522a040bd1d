/*
 * Solves by filling dead ends. Every cell's open sides are counted in ways, and each cell with at
 * most one way, other than the start and goal, is filled and queued. The queue is worked in order:
 * each filled cell lowers its neighbours' counts, which can fill more cells. A silent
 * breadth-first wave then runs between start and goal, given the filled marks, and the queue
 * followed by the path becomes the visited list.
 */
#include "DeadEndFilling.h"

#include "WaveSearch.h"

namespace solvers {

template <class Observer>
Solution DeadEndFilling(const Task& task, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int cells = passages->Cells();
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    // Per cell, its open sides towards cells not filled; once queued, it is as good as filled.
    std::vector<std::uint8_t> ways(static_cast<std::size_t>(cells)), filled(ways.size(), 0);
    std::vector<int> queue;
    for (int cell = 0; cell < cells; ++cell) {
        ways[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(passages->Ways(cell));
        // A cell outside the mask is no dead end to fill: it is not in the maze.
        if (task.mask && !core::InMaze(*task.mask, passages->Cell(cell).x, passages->Cell(cell).y))
            continue;
        // A count of zero, an isolated cell, also qualifies as a dead end.
        if (ways[static_cast<std::size_t>(cell)] <= 1 && cell != start && cell != goal) {
            filled[static_cast<std::size_t>(cell)] = 1;
            queue.push_back(cell);
        }
    }
    Solution solution;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        ++solution.entered;
        if (!Report(observer, *passages, core::StepKind::Fill, cell)) {
            solution.outcome = Outcome::Stopped;
            // The queue is cut just after the current cell, so visited lists only cells actually
            // filled, this one included.
            queue.resize(next + 1);
            solution.visited = Positions(*passages, queue);
            return solution;
        }
        const unsigned open = passages->Open(cell);
        for (int d = 0; d < 4; ++d) {
            if (!(open & (1u << d))) continue;
            const int neighbour = passages->Step(cell, d);
            std::uint8_t& left = ways[static_cast<std::size_t>(neighbour)];
            --left;
            // A neighbour that drops to one way is filled once; the start and the goal are never
            // filled.
            if (left <= 1 && !filled[static_cast<std::size_t>(neighbour)] && neighbour != start &&
                neighbour != goal) {
                filled[static_cast<std::size_t>(neighbour)] = 1;
                queue.push_back(neighbour);
            }
        }
    }

    std::vector<int> wave(static_cast<std::size_t>(cells), 0), reached;
    long long taken = 0;
    // The closing wave is not reported to the caller's observer, and its taken count does not go
    // into entered.
    core::NoObserver unseen;  // the way through what remains is not the method's work
    // Unlike BreadthFirst, which passes nullptr here, this wave is given the filled marks.
    solution.outcome = SpreadWave(*passages, start, goal, &filled, wave, reached, taken, unseen);
    if (solution.outcome == Outcome::Reached) {
        const std::vector<int> path = WalkBack(*passages, wave, goal);
        // The path is appended to the queue, so visited ends with the path's cells.
        queue.insert(queue.end(), path.begin(), path.end());
        solution.path = Positions(*passages, path);
    }
    solution.visited = Positions(*passages, queue);
    return solution;
}

template Solution DeadEndFilling(const Task&, core::NoObserver);
template Solution DeadEndFilling(const Task&, core::StepCallback);

}  // namespace solvers
