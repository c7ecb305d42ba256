// The pauses of an animation keep to their schedule: drawing and oversleeping
// do not add up, a late frame is not made later, and handling events starts a
// new schedule.

#include "platform/pause_schedule.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace zibor {
namespace {

constexpr std::int64_t kMs = 1'000'000;

struct Step {
  std::int64_t askedAtMs;  // when the pause is asked
  int ms;                  // how long it is
  bool restartFirst;       // events were handled before it
  std::int64_t dueMs;      // when it must end
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

TEST(PauseSchedule, EachPauseEndsAtItsDueTime) {
  const Case cases[] = {
      {"the first pause counts from when it is asked", {{100, 20, false, 120}}},
      {"drawing time comes out of the next pause",
       {{0, 20, false, 20}, {23, 20, false, 40}, {41, 20, false, 60}, {65, 20, false, 80}}},
      {"an oversleep does not push the later frames", {{0, 10, false, 10}, {14, 10, false, 20}, {20, 10, false, 30}}},
      {"a late frame ends at once and the schedule goes on from there",
       {{0, 20, false, 20}, {50, 20, false, 50}, {52, 20, false, 70}}},
      {"pauses of different lengths add up exactly",
       {{0, 5, false, 5}, {6, 30, false, 35}, {36, 1, false, 36}, {36, 12, false, 48}}},
      {"handled events start a new schedule", {{0, 20, false, 20}, {21, 20, false, 40}, {500, 20, true, 520}}},
      {"a zero or negative pause ends at its due time or now",
       {{0, 10, false, 10}, {4, 0, false, 10}, {12, -5, false, 12}, {13, 10, false, 22}}},
      {"a negative pause counts as none: it does not pull the due time back", {{0, 10, false, 10}, {4, -5, false, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PauseSchedule schedule;
    for (const Step& step : c.steps) {
      if (step.restartFirst) schedule.Restart();
      EXPECT_EQ(schedule.Due(step.askedAtMs * kMs, step.ms), step.dueMs * kMs) << "asked at " << step.askedAtMs;
    }
  }
}

TEST(PauseSchedule, EventsHandledBetweenFramesKeepTheScheduleUnlessTheyPauseOrEndIt) {
  // A frame due at 10 ms, events handled, then the next 10 ms frame asked at 14 ms.
  struct Case {
    const char* name;
    std::function<void(PauseSchedule&)> between;
    std::int64_t nextDueMs;
  };
  const Case cases[] = {
      {"nothing paused: the frames go on from their last due time", [](PauseSchedule&) {}, 20},
      {"a handler paused: it had a schedule of its own, and the frames start anew",
       [](PauseSchedule& s) { EXPECT_EQ(s.Due(11 * kMs, 5), 16 * kMs) << "counted from when it was asked"; }, 24},
      {"a timer ticked or a message box showed: the frames start anew", [](PauseSchedule& s) { s.Restart(); }, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PauseSchedule schedule;
    ASSERT_EQ(schedule.Due(0, 10), 10 * kMs);
    const PauseSchedule::Held frames = schedule.Hold();
    c.between(schedule);
    schedule.Resume(frames);
    EXPECT_EQ(schedule.Due(14 * kMs, 10), c.nextDueMs * kMs);
  }
}

TEST(PauseSchedule, AWholeSpinTakesTheSumOfItsPausesDespiteDrawing) {
  // 200 frames of 12 ms, each drawn in 3 ms and each sleep overrunning by 0.2 ms.
  PauseSchedule schedule;
  std::int64_t now = 0;
  for (int frame = 0; frame < 200; ++frame) {
    now += 3 * kMs;
    now = schedule.Due(now, 12) + kMs / 5;
  }
  EXPECT_EQ(now, 200 * 12 * kMs + 3 * kMs + kMs / 5);
}

TEST(PauseSchedule, LongestPauseDoesNotOverflow) {
  PauseSchedule schedule;
  EXPECT_EQ(schedule.Due(0, INT_MAX), std::int64_t{INT_MAX} * kMs);
}

}  // namespace
}  // namespace zibor
