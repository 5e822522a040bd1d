// What an algorithm reports of each step it takes, to whoever watches it run (the lab's recorder).
#pragma once

#include <cstdint>
#include <functional>

#include "CellPos.h"

namespace core {

// What one step did to one cell (and, for a side, the direction of that side:
// east, north, west, south as DirX/DirY).
enum class StepKind : std::uint8_t {
    Enter,  // the algorithm is now in the cell: a walker's step, a cell taken from a queue
    Reach,  // the cell joins a search's queue for the first time (a generator's first cell)
    Back,   // a depth-first search backs out of the cell
    Fill,   // the cell is filled in: no way goes through it
    Mark,   // the side gets one more mark (Trémaux's chalk)
    Open,   // the side is opened (a generator's step)
    Move,   // the algorithm is now in the cell, which it leaves unmarked (a plain walk)
    Close,  // the side is closed (a generator that divides an open area)
    // The chamber a division now cuts: Chamber names its top-left cell, the
    // ChamberEnd that always follows its bottom-right cell.
    Chamber,
    ChamberEnd,
    Label,  // the cell now carries the label of its run (a row-by-row generator), 0 none
};

struct Step {
    StepKind kind = StepKind::Enter;
    std::int8_t direction = -1;  // the side for Mark, Open and Close, else -1
    CellPos cell;
    std::uint8_t label = 0;  // for Label
    friend bool operator==(const Step&, const Step&) = default;
};

// An observer is called with each step and returns false when the run must stop
// at once. The algorithms take it as a template parameter, so that with no one
// watching every call compiles to nothing.
struct NoObserver {
    constexpr bool operator()(const Step&) const { return true; }
};

// A watcher chosen at run time.
using StepFunction = std::function<bool(const Step&)>;

// An observer over a StepFunction it does not own; cheap to copy.
class StepCallback {
  public:
    explicit StepCallback(const StepFunction& function) : function_(&function) {}
    bool operator()(const Step& step) const { return (*function_)(step); }

  private:
    const StepFunction* function_;
};

}  // namespace core
