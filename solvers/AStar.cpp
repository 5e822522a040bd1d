/*
 * Runs A* over the task's passages. The queue holds Entry values ordered by LessUrgent, and cells
 * are never removed from it: an entry is passed over when its cell was already taken or its g is
 * no longer the cell's best. g, cameFrom and taken are indexed by passage cell and shared by the
 * search loop and the path read-back. The template is compiled here for the two observer types.
 */
#include "AStar.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <queue>

#include "SolverSupport.h"

namespace solvers {

namespace {

// f and h fix the priority and order breaks the remaining ties. g is the cost at queueing time;
// comparing it with the current best shows whether the entry is stale.
struct Entry {
    int f;
    int h;
    long long order;  // when it was queued
    int cell;
    int g;
};

// The priority queue's "less urgent than": a larger f, then a larger h, then queued earlier.
struct LessUrgent {
    // priority_queue puts on top the entry that nothing is "less urgent" than. Because a smaller
    // order counts as less urgent, of two entries with f 10 and h 4, the one queued at order 7
    // comes out before the one at order 3.
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.order < b.order;
    }
};

}  // namespace

template <class Observer>
Solution AStar(const Task& task, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    // Without passages, a default Solution is returned.
    if (!passages) return {};
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    const core::CellPos target = task.goal;
    const auto distanceToGoal = [&](int cell) {
        const core::CellPos p = passages->Cell(cell);
        return std::abs(p.x - target.x) + std::abs(p.y - target.y);
    };
    const std::size_t cells = static_cast<std::size_t>(passages->Cells());
    // A g of INT_MAX means never queued. visited grows in the order cells are first queued.
    std::vector<int> g(cells, INT_MAX), visited;
    // Step(cell, cameFrom[cell]) moves one cell back towards the start, which is what the
    // read-back at the goal relies on.
    std::vector<std::int8_t> cameFrom(cells, -1);  // the side towards the neighbour before it
    std::vector<std::uint8_t> taken(cells, 0);
    std::priority_queue<Entry, std::vector<Entry>, LessUrgent> queue;
    long long order = 0;

    Solution solution;
    const auto finish = [&](Outcome outcome) {
        solution.outcome = outcome;
        solution.visited = Positions(*passages, visited);
        return solution;
    };
    g[static_cast<std::size_t>(start)] = 0;
    visited.push_back(start);
    // Once the observer returns false the search ends as Stopped, but finish still fills in the
    // cells visited so far.
    if (!Report(observer, *passages, core::StepKind::Reach, start)) return finish(Outcome::Stopped);
    queue.push({distanceToGoal(start), distanceToGoal(start), order++, start, 0});
    while (!queue.empty()) {
        const Entry entry = queue.top();
        queue.pop();
        const std::size_t cell = static_cast<std::size_t>(entry.cell);
        // Entries left behind by a later, better g, and entries for cells already taken, are
        // skipped here.
        if (taken[cell] || entry.g != g[cell]) continue;
        taken[cell] = 1;
        ++solution.entered;
        if (!Report(observer, *passages, core::StepKind::Enter, entry.cell))
            return finish(Outcome::Stopped);
        if (entry.cell == goal) {
            std::vector<int> path{goal};
            // Each step follows cameFrom to the neighbour that gave the cell its best g, until the
            // start is reached. The list is built goal first, so it is reversed afterwards.
            while (path.back() != start)
                path.push_back(
                    passages->Step(path.back(), cameFrom[static_cast<std::size_t>(path.back())]));
            std::reverse(path.begin(), path.end());
            solution.path = Positions(*passages, path);
            return finish(Outcome::Reached);
        }
        const unsigned open = passages->Open(entry.cell);
        for (int d = 0; d < 4; ++d) {
            if (!(open & (1u << d))) continue;
            const int neighbour = passages->Step(entry.cell, d);
            const std::size_t n = static_cast<std::size_t>(neighbour);
            // Only a strictly smaller g replaces the current one, so an equal g never changes
            // cameFrom.
            if (taken[n] || entry.g + 1 >= g[n]) continue;
            // g is INT_MAX only before a cell is first queued, so Reach is reported once per cell
            // even when the cell is queued again.
            if (g[n] == INT_MAX) {
                visited.push_back(neighbour);
                if (!Report(observer, *passages, core::StepKind::Reach, neighbour))
                    return finish(Outcome::Stopped);
            }
            g[n] = entry.g + 1;
            cameFrom[n] = static_cast<std::int8_t>(core::Opposite(d));
            const int h = distanceToGoal(neighbour);
            // For example, g 3 and h 5 queue an entry with f 8.
            queue.push({g[n] + h, h, order++, neighbour, g[n]});
        }
    }
    // The queue has run dry without the goal being taken, so there is no way.
    return finish(Outcome::NoWay);
}

template Solution AStar(const Task&, core::NoObserver);
template Solution AStar(const Task&, core::StepCallback);

}  // namespace solvers
