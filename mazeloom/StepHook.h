// The callback a generator calls after every step of a build, and the wall a step opens.
#pragma once

#include <functional>

#include "Maze.h"
#include "StepObserver.h"

namespace mazeloom {

// One wall between two cells: the West wall of (X, Y) when (DX, DY) = (-1, 0),
// the North wall of (X, Y) when (DX, DY) = (0, -1). As a step of a build, the
// side opened between (X, Y) and (X + DX, Y + DY), with DX, DY in -1..1.
struct WallEntry {
    int X = 0;
    int Y = 0;
    int DX = 0;
    int DY = 0;
    friend bool operator==(const WallEntry&, const WallEntry&) = default;
};

// Called after every step of a build with the wall that step opened. Returns
// false when the build must stop at once, for instance because the program is
// ending. An empty hook lets the build run to its end.
using StepHook = std::function<bool(const WallEntry& opened)>;

// Runs the hook, if any; true when the build may go on.
inline bool ContinueBuild(const StepHook& hook, const WallEntry& opened) {
    return !hook || hook(opened);
}

// The hook as a step observer: it hears of the opened walls and nothing else.
class OpenedWallHook {
  public:
    explicit OpenedWallHook(const StepHook& hook) : hook_(&hook) {}
    bool operator()(const core::Step& step) const {
        if (step.kind != core::StepKind::Open) return true;
        return (*hook_)(
            {step.cell.x, step.cell.y, core::DirX[step.direction], core::DirY[step.direction]});
    }

  private:
    const StepHook* hook_;
};

}  // namespace mazeloom
