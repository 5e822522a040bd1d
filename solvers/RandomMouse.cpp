/*
 * Runs the random mouse over the task's passages: at each cell it drops the side it came in by
 * from the open sides, draws among what is left, and steps. WalkRecord keeps the visited cells,
 * the step count and the path with returns erased, and Finish turns them into the Solution. The
 * walk ends at the goal, at the step limit checked before each step, at a start with no open side,
 * or when the observer asks to stop.
 */
#include "RandomMouse.h"

#include <bit>

#include "SolverSupport.h"
#include "WalkRecord.h"

namespace solvers {

template <class Observer>
Solution RandomMouse(const Task& task, core::RandomSource& random, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    // For a 10 x 10 area, 100 cells times 100 gives 10000 steps.
    const long long limit = kMouseStepsPerCell * passages->Cells();
    WalkRecord walk(*passages, start);
    int cell = start;
    int entry = -1;  // the side it came in by
    while (cell != goal) {
        if (walk.Entered() == limit) return walk.Finish(Outcome::StepLimit);
        const unsigned open = passages->Open(cell);
        // At the start entry is -1, so every open side counts as ahead.
        unsigned ahead = entry < 0 ? open : open & ~(1u << entry);
        int side;
        if (ahead == 0) {
            // Only the start can leave nothing ahead with no entry side: it has no open side at
            // all.
            if (entry < 0) return walk.Finish(Outcome::NoWay);
            side = entry;
        } else {
            // The k-th open side ahead, counted from east.
            const int choices = std::popcount(ahead);
            // Example: ahead 0b1011 (east, north, south) gives 3 choices; a draw of 2 clears the
            // lowest bit twice, leaving 0b1000, so side 3, south.
            for (int k = choices > 1 ? random.Random(choices) : 0; k > 0; --k)
                ahead &= ahead - 1;  // drops the first
            side = std::countr_zero(ahead);
        }
        cell = passages->Step(cell, side);
        // The next cell was entered through the side opposite the one stepped out of.
        entry = core::Opposite(side);
        walk.StepInto(cell);
        if (!Report(observer, *passages, core::StepKind::Enter, cell))
            return walk.Finish(Outcome::Stopped);
    }
    return walk.Finish(Outcome::Reached);
}

template Solution RandomMouse(const Task&, core::RandomSource&, core::NoObserver);
template Solution RandomMouse(const Task&, core::RandomSource&, core::StepCallback);

}  // namespace solvers
