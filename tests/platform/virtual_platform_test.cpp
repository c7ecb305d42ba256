/*
 * Checks the simulated clock and timers of VirtualPlatform: an armed timer repeats at its
 * interval, RunFor delivers ticks in time order while advancing the clock, Pause moves time
 * without firing anything, and Yield delivers only what is already due. An overdue timer fires
 * once, and its next tick is counted from the late one. The file also covers scripted random words
 * ahead of a seeded generator, and the list of display modes and the changes applied to it. The
 * fixture's handler records each tick with the clock reading at delivery, and FiredNames turns the
 * record into "name@time" strings so whole sequences compare in one check.
 */
#include "platform/virtual/virtual_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zibor {
namespace {

// One delivered tick: which timer fired, and the virtual time when the handler ran.
struct Fired {
  TimerId id;
  std::int64_t at;
};

class VirtualPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Now() is read inside the handler, so a late tick is recorded at the time it was delivered,
    // not at the time it was due.
    platform.SetTimerHandler([this](TimerId id) { fired.push_back({id, platform.Now()}); });
  }
  std::vector<std::string> FiredNames() const {
    std::vector<std::string> names;
    // Combining name and time, as in "Timer4@75", lets one EXPECT_EQ check both the order of the
    // ticks and their times.
    for (const auto& f : fired) names.push_back(std::string(TimerName(f.id)) + "@" + std::to_string(f.at));
    return names;
  }
  VirtualPlatform platform;
  std::vector<Fired> fired;
};

TEST_F(VirtualPlatformTest, RunForFiresTimersInTimeOrderAndAdvancesExactly) {
  platform.ArmTimer(TimerId::Timer2, 100);
  platform.ArmTimer(TimerId::Timer4, 75);
  platform.RunFor(300);
  EXPECT_EQ(platform.Now(), 300);
  // Worked: Timer4 every 75 gives 75, 150, 225 and 300, and Timer2 every 100 gives 100, 200 and
  // 300. Ticks due exactly at the end of RunFor still fire. At the tie at 300 the expected order
  // puts Timer2 first.
  const std::vector<std::string> expected = {"Timer4@75", "Timer2@100", "Timer4@150", "Timer2@200",
                                             "Timer4@225", "Timer2@300", "Timer4@300"};
  EXPECT_EQ(FiredNames(), expected);
}

TEST_F(VirtualPlatformTest, PauseAdvancesTheClockAndFiresNothing) {
  platform.ArmTimer(TimerId::Timer1, 50);
  // The clock passes Timer1's due time of 50 here, but the tick is held back until something
  // yields.
  platform.Pause(500);
  EXPECT_EQ(platform.Now(), 500);
  EXPECT_TRUE(fired.empty());
  // pauses logs each requested duration, and redrawCount counts the redraws.
  EXPECT_EQ(platform.pauses, std::vector<int>{500});
  EXPECT_EQ(platform.redrawCount, 1) << "a pause redraws first";
}

TEST_F(VirtualPlatformTest, AnOverdueTimerFiresOnceAtTheNextYield) {
  platform.ArmTimer(TimerId::Timer1, 50);
  platform.Pause(1000);  // twenty intervals overdue
  platform.Yield();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].at, 1000);
  // Worked: the tick due at 50 runs at 1000, and the next is due at 1000 + 50. The nineteen
  // intervals missed in between are dropped, not replayed.
  EXPECT_EQ(platform.TimerDue(TimerId::Timer1), 1050) << "the next tick counts from the late one";
  platform.Yield();
  EXPECT_EQ(fired.size(), 1u) << "nothing is due any more";
}

TEST_F(VirtualPlatformTest, YieldFiresOnlyWhatIsDue) {
  platform.ArmTimer(TimerId::Timer1, 50);
  // The clock stops one short of 50, then reaches it exactly, so a timer counts as due once the
  // clock equals its due time.
  platform.Pause(49);
  platform.Yield();
  EXPECT_TRUE(fired.empty());
  platform.Pause(1);
  platform.Yield();
  EXPECT_EQ(FiredNames(), std::vector<std::string>{"Timer1@50"});
}

TEST_F(VirtualPlatformTest, DisarmedTimerNeverFiresAndRearmRestartsTheCountdown) {
  platform.ArmTimer(TimerId::Timerrespin, 2000);
  platform.RunFor(1500);
  // Arming a timer that is already armed restarts it from the current time, so it is next due at
  // 3500 and not at 2000.
  platform.ArmTimer(TimerId::Timerrespin, 2000);  // restarted at 1500
  platform.RunFor(1999);
  EXPECT_TRUE(fired.empty());
  platform.RunFor(1);
  EXPECT_EQ(FiredNames(), std::vector<std::string>{"Timerrespin@3500"});
  // After DisarmTimer, ten thousand more units pass and the count of fired ticks stays at one.
  platform.DisarmTimer(TimerId::Timerrespin);
  platform.RunFor(10000);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(VirtualPlatformTest, ATickThatPausesDelaysTheOthers) {
  // A handler that blocks 150 ms, as the line display does, holds the other timers up.
  platform.SetTimerHandler([this](TimerId id) {
    fired.push_back({id, platform.Now()});
    // Pause is called from inside a tick, so the clock moves on while a delivery is still in
    // progress.
    if (id == TimerId::Timer1) platform.Pause(150);
  });
  platform.ArmTimer(TimerId::Timer1, 50);
  platform.ArmTimer(TimerId::Timer2, 90);
  platform.RunFor(260);
  // Timer2 was due at 90 and Timer1 again at 100: both wait for the pause to end. Timer1's
  // next tick, due at 250, waits for the second pause.
  const std::vector<std::string> expected = {"Timer1@50", "Timer2@200", "Timer1@200", "Timer1@350"};
  // The expected list holds only ticks due by 260. Timer2 runs ahead of Timer1 at 200 because it
  // was due earlier, at 90. Timer1's tick due at 250 runs late, at 350. Timer2's next tick, due at
  // 290, is never delivered, even though the clock has passed 290.
  EXPECT_EQ(FiredNames(), expected);
}

TEST_F(VirtualPlatformTest, ScriptedWordsComeFirstThenTheSeededGenerator) {
  // Each scripted value comes back from RandomBits one less than it was given: 1, 9 and 22 give 0,
  // 8 and 21.
  platform.ScriptStops({1, 9, 22});
  EXPECT_EQ(platform.RandomBits(), 0u);
  EXPECT_EQ(platform.RandomBits(), 8u);
  EXPECT_EQ(platform.RandomBits(), 21u);
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u);
  // Two platforms given the same seed produce the same first word once no script is pending.
  VirtualPlatform a, b;
  a.SeedRandom(7);
  b.SeedRandom(7);
  EXPECT_EQ(a.RandomBits(), b.RandomBits());
}

TEST_F(VirtualPlatformTest, EnumeratesItsModesAndRecordsChanges) {
  // Two modes are offered. Index 1 selects the second one, whose width the test reads as 800.
  platform.displayModes = {{124, 0, 0, 24, 1024, 768, 0, 60}, {124, 0, 0, 24, 800, 600, 0, 60}};
  DisplayModeRecord mode;
  EXPECT_TRUE(platform.EnumDisplaySettings(1, mode));
  EXPECT_EQ(mode.dmPelsWidth, 800u);
  const DisplayModeRecord before = mode;
  // Index 2 lies past the two modes, so the call returns false.
  EXPECT_FALSE(platform.EnumDisplaySettings(2, mode));
  EXPECT_EQ(mode, before) << "a missing mode leaves the record untouched";
  // The record is applied as it is, and displayChanges logs one entry for it.
  platform.ChangeDisplaySettings(mode);
  ASSERT_EQ(platform.displayChanges.size(), 1u);
}

}  // namespace
}  // namespace zibor
