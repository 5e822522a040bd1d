// The timing of a build shown growing, on a fake clock: when steps are due,
// when frames are shown, how long the window holds still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GrowthPacing.h"

using namespace std::chrono_literals;
using mazeloom::GrowthPacer;
using mazeloom::PaceClock;
using mazeloom::StepPlan;

namespace {

const PaceClock::time_point kStart{1h};

struct PacedRun {
    std::vector<PaceClock::time_point> frames;  // when messages were let through
    PaceClock::duration longestHold{};          // longest stretch without messages
    PaceClock::time_point end;                  // after the last step's plan
    std::vector<PaceClock::time_point> drawn;   // when each step was drawn
};

// A build of `steps` steps, each taking `stepCost` to compute and draw, that
// follows every plan to the letter.
PacedRun Simulate(int steps, PaceClock::duration stepCost, PaceClock::duration frame) {
    GrowthPacer pacer(steps, mazeloom::kGrowthDuration, frame, kStart);
    PacedRun run;
    PaceClock::time_point now = kStart, lastMessages = kStart;
    for (int step = 1; step <= steps; ++step) {
        now += stepCost;
        run.drawn.push_back(now);
        const StepPlan plan = pacer.AfterStep(step, now);
        EXPECT_GE(plan.holdUntil, now);
        now = plan.holdUntil;
        if (plan.showFrame) {
            run.frames.push_back(now);
            run.longestHold = std::max(run.longestHold, now - lastMessages);
            lastMessages = now;
            EXPECT_GE(plan.waitUntil, now);
            now = std::max(now, plan.waitUntil);
        }
    }
    run.longestHold = std::max(run.longestHold, now - lastMessages);
    run.end = now;
    return run;
}

}  // namespace

TEST(GrowthPacing, StepsAreDueEvenlyOverTheWholeTime) {
    const GrowthPacer pacer(2499, 1500ms, 16ms, kStart);
    EXPECT_EQ(pacer.DueTime(0), kStart);
    EXPECT_EQ(pacer.DueTime(833), kStart + 1500ms * 833 / 2499);
    EXPECT_EQ(pacer.DueTime(2499), kStart + 1500ms);
    EXPECT_EQ(GrowthPacer(99, 1500ms, 16ms, kStart).DueTime(33), kStart + 500ms);
}

TEST(GrowthPacing, FramesFollowTheRefreshRateWithSixtyHertzWhenItIsUnknown) {
    EXPECT_EQ(mazeloom::FrameInterval(60.0), mazeloom::FrameInterval(0.0));
    EXPECT_EQ(mazeloom::FrameInterval(-1.0), mazeloom::FrameInterval(60.0));
    EXPECT_EQ(mazeloom::FrameInterval(std::nan("")), mazeloom::FrameInterval(60.0));
    EXPECT_EQ(std::chrono::round<std::chrono::microseconds>(mazeloom::FrameInterval(60.0)),
              16667us);
    EXPECT_EQ(std::chrono::round<std::chrono::microseconds>(mazeloom::FrameInterval(144.0)),
              6944us);
}

TEST(GrowthPacing, AnyBuildTakesTheSetTimeWithAtMostOneFramePerRefresh) {
    struct Case {
        int steps;                     // a 10 x 10 and a 50 x 50 build
        PaceClock::duration stepCost;  // from far ahead of the schedule to always behind it
        PaceClock::duration frame;     // 60 and 144 Hz
    };
    const PaceClock::duration sixty = mazeloom::FrameInterval(60),
                              fast = mazeloom::FrameInterval(144);
    const Case cases[] = {
        {99, 0us, sixty},   {99, 2ms, sixty},     {99, 14ms, fast},   {2499, 0us, sixty},
        {2499, 50us, fast}, {2499, 590us, sixty}, {2499, 2ms, sixty}, {99, 30ms, sixty},
    };
    for (const Case& c : cases) {
        const PacedRun run = Simulate(c.steps, c.stepCost, c.frame);
        const auto label = testing::Message() << c.steps << " steps of " << c.stepCost.count()
                                              << " ns at " << c.frame.count() << " ns a frame";
        for (std::size_t i = 1; i < run.frames.size(); ++i)
            ASSERT_GE(run.frames[i] - run.frames[i - 1], c.frame) << label << ", frame " << i;
        // Messages get through at least once per frame, or once per step when
        // a step takes longer than that.
        EXPECT_LE(run.longestHold, std::max(c.frame, c.stepCost) + c.frame) << label;
        const PaceClock::duration work = c.stepCost * c.steps;
        if (work < mazeloom::kGrowthDuration) {
            // Ready in time: the last step is shown when due, hardly later.
            EXPECT_GE(run.end, kStart + mazeloom::kGrowthDuration) << label;
            EXPECT_LE(run.end, kStart + mazeloom::kGrowthDuration + c.frame) << label;
            // A frame for every refresh, or for every step when there are fewer.
            const auto refreshes = static_cast<std::size_t>(mazeloom::kGrowthDuration / c.frame);
            EXPECT_GE(run.frames.size(), std::min(refreshes, std::size_t(c.steps)) * 9 / 10)
                << label;
        } else {
            // Too slow for the time: no step waits at all.
            EXPECT_EQ(run.end, kStart + work) << label;
        }
        // No step is drawn before the one before it was due.
        for (int step = 2; step <= c.steps; ++step)
            ASSERT_GE(
                run.drawn[static_cast<std::size_t>(step - 1)],
                GrowthPacer(c.steps, mazeloom::kGrowthDuration, c.frame, kStart).DueTime(step - 1))
                << label << ", step " << step;
    }
}

TEST(GrowthPacing, AStepThatFallsBehindShowsAFrameOnlyWhenOneIsAllowed) {
    GrowthPacer pacer(100, 1000ms, 16ms, kStart);
    // Step 1 is due at 10 ms; drawn late, at 20 ms: a frame at once, no waiting.
    StepPlan plan = pacer.AfterStep(1, kStart + 20ms);
    EXPECT_TRUE(plan.showFrame);
    EXPECT_EQ(plan.holdUntil, kStart + 20ms);
    EXPECT_EQ(plan.waitUntil, kStart + 20ms);
    // Step 2, due at 20 ms, drawn at 25 ms: behind, but the next frame comes at 36 ms.
    plan = pacer.AfterStep(2, kStart + 25ms);
    EXPECT_FALSE(plan.showFrame);
    EXPECT_EQ(plan.holdUntil, kStart + 25ms);
    // Step 3, due at 30 ms, drawn at 26 ms: hold until due, still no frame.
    plan = pacer.AfterStep(3, kStart + 26ms);
    EXPECT_FALSE(plan.showFrame);
    EXPECT_EQ(plan.holdUntil, kStart + 30ms);
    // Step 4, due at 40 ms, drawn at 31 ms: hold until the frame at 36 ms, then
    // let messages through until 40 ms.
    plan = pacer.AfterStep(4, kStart + 31ms);
    EXPECT_TRUE(plan.showFrame);
    EXPECT_EQ(plan.holdUntil, kStart + 36ms);
    EXPECT_EQ(plan.waitUntil, kStart + 40ms);
}
