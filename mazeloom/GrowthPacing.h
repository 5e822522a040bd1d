// The timing of a build shown growing: when each step is due, and when the
// window may show a frame and let messages through.
#pragma once

#include <chrono>

namespace mazeloom {

using PaceClock = std::chrono::steady_clock;

// How long a build shown growing takes from its start to its last step, whatever its size.
inline constexpr std::chrono::milliseconds kGrowthDuration{1500};

// The time between two frames at a display's refresh rate in Hz; 60 Hz when
// the rate is not known (zero, negative or not a number).
PaceClock::duration FrameInterval(double refreshRate);

// What the window does after drawing one step, in this order: hold still until
// `holdUntil` (never longer than one frame interval); then, with `showFrame`,
// let messages through, which shows every step drawn so far, and keep letting
// them through until `waitUntil`.
struct StepPlan {
    PaceClock::time_point holdUntil;
    bool showFrame = false;
    PaceClock::time_point waitUntil;
};

// Spreads the steps of a build evenly over a fixed time (step k is due at
// start + total x k / steps) and shows at most one frame per frame interval.
// A step drawn ahead of its time is waited for; steps that fall behind are
// drawn at once, with a frame only when one is allowed, until they catch up.
class GrowthPacer {
  public:
    GrowthPacer(int steps, PaceClock::duration total, PaceClock::duration frameInterval,
                PaceClock::time_point start);

    PaceClock::time_point DueTime(int step) const;

    // The plan after step `step` (from 1) was drawn at `now`. The pacer takes
    // it that the plan is followed.
    StepPlan AfterStep(int step, PaceClock::time_point now);

  private:
    int steps_;
    PaceClock::duration total_;
    PaceClock::duration frameInterval_;
    PaceClock::time_point start_;
    PaceClock::time_point nextFrame_;  // the earliest time the next frame may be shown
};

}  // namespace mazeloom
