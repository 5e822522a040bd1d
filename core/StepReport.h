// How an algorithm tells its observer of a step, and whether anyone is watching at all.
#pragma once

#include <cstdint>
#include <type_traits>

#include "StepObserver.h"

namespace core {

// True unless the observer is NoObserver: the bookkeeping only a watcher needs
// (a walk's trail to wipe, say) is kept under `if constexpr (kWatched<O>)`.
template <class Observer>
inline constexpr bool kWatched = !std::is_same_v<std::remove_cvref_t<Observer>, NoObserver>;

// Tells the observer of one step; false when it asks the algorithm to stop.
template <class Observer>
inline bool Report(Observer& observe, StepKind kind, int x, int y, int direction = -1) {
    return observe(Step{kind, static_cast<std::int8_t>(direction), {x, y}});
}

}  // namespace core
