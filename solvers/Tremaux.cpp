/*
 * Walks by Trémaux's method: Marks counts the passes through each passage at both its ends, and
 * each step picks a side from those counts, adds a mark, reports it, then steps the WalkRecord and
 * reports the entry. beenHere is read from the record before StepInto, so it tells whether the
 * cell was stood on before this arrival; the walk ends at the goal, with NoWay when no side is
 * left, or when the observer stops it.
 */
#include "Tremaux.h"

#include <cstdint>

#include "SolverSupport.h"
#include "WalkRecord.h"

namespace solvers {

namespace {

// Two bits of marks (0..2) per side of each cell, kept at both ends of a passage.
class Marks {
  public:
    // One byte per cell holds four 2-bit counters, side d in bits 2d and 2d + 1.
    explicit Marks(int cells) : sides_(static_cast<std::size_t>(cells), 0) {}
    int On(int cell, int side) const {
        // Example: byte 0b00100100 gives side 1 one mark and side 2 two.
        return (sides_[static_cast<std::size_t>(cell)] >> (2 * side)) & 3;
    }
    void Add(int cell, int side, int neighbour) {
        // Both ends get the mark, so the count reads the same from either cell. A mark is only
        // added to a side with fewer than 2, so a counter never passes 2 or carries into the next
        // side's bits.
        sides_[static_cast<std::size_t>(cell)] += std::uint8_t(1u << (2 * side));
        sides_[static_cast<std::size_t>(neighbour)] +=
            std::uint8_t(1u << (2 * core::Opposite(side)));
    }

  private:
    std::vector<std::uint8_t> sides_;
};

}  // namespace

template <class Observer>
Solution Tremaux(const Task& task, Observer observer) {
    const std::optional<analysis::Passages> passages = PassagesOf(task);
    if (!passages) return {};
    const int start = passages->Index(task.start), goal = passages->Index(task.goal);
    WalkRecord walk(*passages, start);
    Marks marks(passages->Cells());
    int cell = start;
    int entry = -1;         // the side it came in by
    bool beenHere = false;  // it had stood on the cell before this arrival
    while (cell != goal) {
        int side = -1;
        // A count of 1 on the entry side means the passage just walked was new; reaching an old
        // cell through it means a loop, so it goes back the same way.
        if (entry >= 0 && beenHere && marks.On(cell, entry) == 1) {
            side = entry;
        } else {
            const unsigned open = passages->Open(cell);
            // The strict < keeps the first side among those with the fewest marks, in the order
            // east, north, west, south.
            for (int d = 0; d < 4; ++d)
                if ((open & (1u << d)) && marks.On(cell, d) < 2 &&
                    (side < 0 || marks.On(cell, d) < marks.On(cell, side)))
                    side = d;
        }
        // No side when every open side is marked twice, or the cell has no open side.
        if (side < 0) return walk.Finish(Outcome::NoWay);
        const int next = passages->Step(cell, side);
        marks.Add(cell, side, next);
        if (!Report(observer, *passages, core::StepKind::Mark, cell, side))
            return walk.Finish(Outcome::Stopped);
        // Must come before StepInto, which marks the cell as visited.
        beenHere = walk.Visited(next);
        walk.StepInto(next);
        if (!Report(observer, *passages, core::StepKind::Enter, next))
            return walk.Finish(Outcome::Stopped);
        cell = next;
        entry = core::Opposite(side);
    }
    return walk.Finish(Outcome::Reached);
}

template Solution Tremaux(const Task&, core::NoObserver);
template Solution Tremaux(const Task&, core::StepCallback);

}  // namespace solvers
