// The callback a generator calls after every step of a build.
#pragma once

#include <functional>

namespace mazeloom {

// Called after every step of a build (after the wall of that step is open).
// Returns false when the build must stop at once, for instance because the
// program is ending. An empty hook lets the build run to its end.
using StepHook = std::function<bool()>;

// Runs the hook, if any; true when the build may go on.
inline bool ContinueBuild(const StepHook& hook) {
    return !hook || hook();
}

}  // namespace mazeloom
