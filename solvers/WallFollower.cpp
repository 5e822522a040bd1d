/*
 * Follows a wall with one hand: from the start's first open side it steps, records the step in the
 * WalkRecord, reports it, and picks the next heading by trying turns relative to the current
 * heading in the hand's order. It ends at the goal, or with Circling when it stands on the start
 * about to take its first step again. It returns at once when start and goal are the same or the
 * start has no open side.
 */
#include "WallFollower.h"

#include <bit>

#include "SolverSupport.h"
#include "WalkRecord.h"

namespace solvers {

template <class Observer>
Solution WallFollower(const Task& task, Hand hand, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    WalkRecord walk(*passages, start);
    if (start == goal) return walk.Finish(Outcome::Reached);
    if (passages->Open(start) == 0) return walk.Finish(Outcome::NoWay);

    // Turns counted anticlockwise (a left turn is +1): the hand's side, on, the other, back.
    static constexpr int kLeftHand[4] = {1, 0, 3, 2}, kRightHand[4] = {3, 0, 1, 2};
    const int* turns = hand == Hand::Left ? kLeftHand : kRightHand;
    // The lowest open bit: east when it is open.
    const int first = std::countr_zero(passages->Open(start));
    int cell = start, heading = first;
    while (true) {
        cell = passages->Step(cell, heading);
        walk.StepInto(cell);
        if (!Report(observer, *passages, core::StepKind::Enter, cell))
            return walk.Finish(Outcome::Stopped);
        if (cell == goal) return walk.Finish(Outcome::Reached);
        // The side it came in by is open, so one of the four is.
        const unsigned open = passages->Open(cell);
        for (int k = 0; k < 4; ++k) {
            const int side = (heading + turns[k]) & 3;
            if (open & (1u << side)) {
                heading = side;
                break;
            }
        }
        // Checked after the heading is chosen, so it compares the step about to be taken with the
        // first step.
        if (cell == start && heading == first) return walk.Finish(Outcome::Circling);
    }
}

template Solution WallFollower(const Task&, Hand, core::NoObserver);
template Solution WallFollower(const Task&, Hand, core::StepCallback);

}  // namespace solvers
