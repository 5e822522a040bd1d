#include "GrowthPacing.h"

#include <algorithm>
#include <cmath>

namespace mazeloom {

PaceClock::duration FrameInterval(double refreshRate) {
    if (!(refreshRate > 0) || !std::isfinite(refreshRate)) refreshRate = 60.0;
    return std::chrono::duration_cast<PaceClock::duration>(
        std::chrono::duration<double>(1.0 / refreshRate));
}

GrowthPacer::GrowthPacer(int steps, PaceClock::duration total, PaceClock::duration frameInterval,
                         PaceClock::time_point start)
    : steps_(steps),
      total_(total),
      frameInterval_(frameInterval),
      start_(start),
      nextFrame_(start) {}

PaceClock::time_point GrowthPacer::DueTime(int step) const {
    if (steps_ <= 0) return start_;
    return start_ + total_ * std::clamp(step, 0, steps_) / steps_;
}

StepPlan GrowthPacer::AfterStep(int step, PaceClock::time_point now) {
    const PaceClock::time_point due = DueTime(step);
    if (now >= due) {
        // On time or behind: build on, with a frame when one is allowed.
        if (now < nextFrame_) return {now, false, now};
        nextFrame_ = now + frameInterval_;
        return {now, true, now};
    }
    // Ahead: idle until the step is due. Messages get through (and with them
    // the frame) as soon as a frame is allowed; up to then, hold still.
    if (nextFrame_ > due) return {due, false, due};
    const PaceClock::time_point frameAt = std::max(now, nextFrame_);
    nextFrame_ = frameAt + frameInterval_;
    return {frameAt, true, due};
}

}  // namespace mazeloom
