/*
 * Checks the win roll-up on Timerwincounter: StartRollUp picks the timer interval and sound from
 * the win, RollStepFor gives the step for the amount counted so far, and each tick raises the win
 * label until it reaches the win, after which the credit is shown. A running line display triples
 * the step and its pauses hold the count back. In a free-spin series the count starts from the
 * series total, turns counting back on and arms Timerrespin for the next spin. The fixture records
 * the win label and credit panel after each count tick.
 */
#include "presentation/roll_up.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "presentation/line_display.h"
#include "tests/presentation/presentation_fixture.h"

namespace zibor {
namespace {

class RollUpTest : public testing::PresentationTest {
 protected:
  RollUpTest() {
    afterTick = [this](TimerId id) {
      // Records only roll-up ticks: the win label and the credit panel as they stand after each.
      if (id != TimerId::Timerwincounter) return;
      labels.push_back(m.form.LABWIN.caption);
      credits.push_back(m.form.PANELBANK.caption);
    };
    // Marker text: until a tick writes the credit, the panel still shows it.
    m.form.PANELBANK.caption = "credit after the bet";
  }

  // A paid spin settled by the evaluation: the credit holds the win already.
  void PaidSpin(std::int32_t win, bool linesShown) {
    m.state.spinWin = win;
    // The evaluation has already added the win to the 1000 credits.
    m.currentPlayer.credits = 1000 + win;
    m.state.rollStep = 1;
    m.form.takewin.enabled = true;
    if (linesShown) {
      m.state.lineWon[1] = static_cast<std::int16_t>(win);
      m.state.bestCount[1] = 3;
      StartLineDisplay(m);
    }
    StartRollUp(m, win);
    // StartRollUp leaves the timer off; enabling it here stands in for the evaluation.
    m.Timerwincounter.SetEnabled(true);
  }

  void RunUntilCounted(std::int64_t limitMs = 100000) {
    // Steps 1 ms at a time until the counter disarms itself or limitMs passes.
    for (std::int64_t t = 0; t < limitMs && m.Timerwincounter.Enabled(); ++t) platform.RunFor(1);
  }

  static std::vector<std::string> Counting(int from, int to, int step = 1) {
    std::vector<std::string> out;
    // Includes from, and to only when a step lands on it: Counting(1, 49, 3) gives 1, 4, ..., 49.
    for (int n = from; n <= to; n += step) out.push_back(std::to_string(n));
    return out;
  }

  std::vector<std::string> labels;   // LABWIN after each tick
  std::vector<std::string> credits;  // PANELBANK after each tick
};

TEST_F(RollUpTest, TheWinChoosesTheIntervalAndTheSound) {
  struct Case {
    std::int32_t win;
    int interval;
    const char* sound;
  };
  const Case cases[] = {
      {1, 1, "sndWin1"},         {5, 1, "sndWin1"},         {6, 1, "sndWin2"},         {10, 1, "sndWin2"},
      {11, 1, "sndWin3"},        {15, 1, "sndWin3"},        {16, 1, "sndWin4"},        {20, 1, "sndWin4"},
      {21, 1, "sndChimeB"},      {30, 1, "sndChimeB"},      {31, 1, "sndWin2"},        {40, 1, "sndWin2"},
      {41, 1, "sndWin3"},        {50, 1, "sndWin3"},        {51, 1, "sndChimeA"},      {120, 1, "sndChimeA"},
      {121, 1, "sndChimeB"},     {150, 1, "sndChimeB"},     {151, 20, "sndBigWin"},    {200, 20, "sndBigWin"},
      {201, 15, "sndBigWin"},    {300, 15, "sndBigWin"},    {301, 40, "sndLargeWin"},  {450, 40, "sndLargeWin"},
      {451, 33, "sndLargeWin"},  {600, 33, "sndLargeWin"},  {601, 50, "sndHugeWin"},   {750, 50, "sndHugeWin"},
      {751, 43, "sndHugeWin"},   {1000, 43, "sndHugeWin"},  {1001, 30, "sndHugeWin"},  {std::numeric_limits<std::int32_t>::max(), 30, "sndHugeWin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win);
    // A value no band uses, so a changed interval shows.
    m.Timerwincounter.SetInterval(17);
    platform.events.clear();
    platform.waves.clear();
    StartRollUp(m, c.win);
    // Wins up to 150 tick every ms; the larger bands alternate intervals, 151 to 200 at 20, 201 to
    // 300 at 15, and from 1001 on at 30.
    EXPECT_EQ(m.Timerwincounter.Interval(), c.interval);
    // Only the chosen sound and a yield are recorded.
    EXPECT_EQ(testing::NamedEvents(m, platform), (std::vector<std::string>{std::string("play ") + c.sound, "yield"}));
    EXPECT_FALSE(m.Timerwincounter.Enabled()) << "the evaluation switches it on";
  }
}

TEST_F(RollUpTest, NoWinChangesNeitherTheIntervalNorTheSound) {
  for (std::int32_t win : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    m.Timerwincounter.SetInterval(17);
    platform.events.clear();
    StartRollUp(m, win);
    // Zero, negative and the most negative win keep the interval and play nothing; only the yield
    // remains.
    EXPECT_EQ(m.Timerwincounter.Interval(), 17);
    EXPECT_EQ(platform.events, (std::vector<std::string>{"yield"}));
  }
}

TEST_F(RollUpTest, TheStepGrowsWithTheAmountCounted) {
  struct Case {
    std::int32_t counter;
    std::int16_t normal, series;
  };
  const Case cases[] = {
      {std::numeric_limits<std::int32_t>::min(), 0, 0}, {-5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {50, 1, 1}, {51, 2, 1},
      {100, 2, 1}, {101, 3, 1}, {150, 3, 1}, {151, 4, 1}, {200, 4, 1}, {201, 5, 1}, {250, 5, 1}, {251, 6, 1},
      {300, 6, 1}, {301, 7, 1}, {350, 7, 1}, {351, 8, 1}, {400, 8, 1}, {401, 9, 1}, {500, 9, 1}, {501, 9, 7},
      {600, 9, 7}, {601, 9, 8}, {1000, 9, 8}, {1001, 10, 9}, {1500, 10, 9}, {1501, 50, 10}, {2000, 50, 10},
      {2001, 100, 100}, {5000, 100, 100}, {5001, 500, 500}, {std::numeric_limits<std::int32_t>::max(), 500, 500},
  };
  for (const Case& c : cases) {
    // The normal column gains one per 50 counted and holds 9 from 401 to 1000; the series column
    // stays 1 up to 500 then jumps to 7, 8, 9. Example: 501 gives 9 normally but 7 in a series.
    EXPECT_EQ(RollStepFor(c.counter, false), c.normal) << c.counter;
    EXPECT_EQ(RollStepFor(c.counter, true), c.series) << c.counter;
  }
}

TEST_F(RollUpTest, ALineWinCountsThreeTimesAsFastWhileTheLinesAreShown) {
  m.currentPlayer.winCounterMode = 1;
  PaidSpin(60, true);
  RunUntilCounted();
  // Step 1 tripled to 3 gives 1 to 49 in 17 ticks; past 50 the step is 2, tripled to 6: 49 + 3 =
  // 52, then 58, then 64 is held to 60.
  std::vector<std::string> expected = Counting(1, 49, 3);
  for (const char* s : {"52", "58", "60"}) expected.push_back(s);
  EXPECT_EQ(labels, expected);  // the twentieth tick reaches 64 and shows 60
  // The win of 60 shows as $ 0.6 and the credit of 1060 as $ 10.6.
  EXPECT_EQ(m.form.lblwin.caption, "$ 0.6");
  // The credit display catches up on the last tick only.
  EXPECT_EQ(credits[18], "credit after the bet");
  EXPECT_EQ(credits[19], "1060");
  EXPECT_EQ(m.form.Lblcredit.caption, "$ 10.6");
  EXPECT_EQ(m.state.rollCounter, 0);
  EXPECT_FALSE(m.form.takewin.enabled);
  EXPECT_TRUE(m.Timer1.Enabled()) << "the lines go on showing";
}

TEST_F(RollUpTest, AScatterWinCountsOneByOneAndTheLastTickShowsTheCredit) {
  m.currentPlayer.winCounterMode = 1;
  PaidSpin(10, false);
  RunUntilCounted();
  EXPECT_EQ(labels, Counting(1, 10));
  // A 10-coin win ticks every ms, so the ten ticks land at 1 to 10 ms.
  EXPECT_EQ(TickTimes(TimerId::Timerwincounter), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(credits[i], "credit after the bet") << i;
  EXPECT_EQ(credits[9], "1010");
  // 10 falls in the 6 to 10 band.
  EXPECT_EQ(testing::SoundsPlayed(m, platform), (std::vector<std::string>{"sndWin2"}));
}

TEST_F(RollUpTest, WithTheCounterOffTheFirstTickShowsTheWin) {
  for (std::int32_t win : {10, 60, 5000, std::numeric_limits<std::int32_t>::max() - 1000}) {
    SCOPED_TRACE(win);
    labels.clear();
    credits.clear();
    m.currentPlayer.winCounterMode = 0;
    PaidSpin(win, false);
    // Set after PaidSpin so the last tick is seen to show credits as they stand.
    m.currentPlayer.credits = 5;  // whatever the evaluation left there
    RunUntilCounted();
    // One tick shows the full win, even near the int32 limit.
    EXPECT_EQ(labels, (std::vector<std::string>{std::to_string(win)}));
    EXPECT_EQ(credits, (std::vector<std::string>{"5"}));
    EXPECT_EQ(m.state.rollCounter, 0);
  }
}

TEST_F(RollUpTest, TheLineDisplaysPauseHoldsTheRollUpBack) {
  // A 400-coin win ticks every 40 ms; each winning-line tick holds the thread
  // for 150 ms, so the count only moves once per line tick.
  struct Case {
    bool linesShown;
    std::vector<std::int64_t> times;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {false, {40, 80, 120, 160, 200}, {"1", "2", "3", "4", "5"}},
      {true, {40, 200, 350, 500, 650}, {"1", "4", "7", "10", "13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linesShown);
    // Its own platform and machine, so the fixture's handler and tick log play no part; only the
    // first five count ticks are kept.
    VirtualPlatform p;
    Machine machine(p);
    std::vector<std::int64_t> times;
    std::vector<std::string> shown;
    p.SetTimerHandler([&](TimerId id) {
      OnTimerTick(machine, id);
      if (id == TimerId::Timerwincounter && times.size() < 5) {
        times.push_back(p.Now());
        shown.push_back(machine.form.LABWIN.caption);
      }
    });
    machine.currentPlayer.winCounterMode = 1;
    machine.state.spinWin = 400;
    machine.state.rollStep = 1;
    if (c.linesShown) {
      machine.state.lineWon[2] = 400;
      machine.state.bestCount[2] = 5;
      StartLineDisplay(machine);
    }
    StartRollUp(machine, 400);
    machine.Timerwincounter.SetEnabled(true);
    p.RunFor(700);
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(shown, c.labels);
  }
}

TEST_F(RollUpTest, InASeriesEachSpinCountsOnTopOfTheSeriesTotalAndCallsTheNextSpin) {
  m.currentPlayer.winCounterMode = 0;  // the player had switched counting off
  // A non-zero award marks a free-spin series.
  m.state.freeSpinsAwarded = 16;
  m.state.freeSpinsWin = 130;  // 100 before this spin, 30 from it
  m.state.spinWin = 30;
  m.state.rollStep = 1;
  m.Timerwincounter.SetEnabled(true);
  platform.events.clear();
  RunUntilCounted();
  // Counting starts at the series total before this spin, 130 - 30 = 100, and steps by 1 from 101
  // up to 130.
  std::vector<std::string> expected = Counting(101, 129);
  expected.push_back("130");
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(m.form.lblwin.caption, "$ 1.3");
  EXPECT_EQ(m.currentPlayer.winCounterMode, 1) << "counting stays on after a series";
  EXPECT_EQ(m.state.rollCounter, 0);
  EXPECT_EQ(m.state.rollStep, 0);
  EXPECT_FALSE(m.form.takewin.enabled);
  EXPECT_EQ(credits.back(), "credit after the bet") << "the series is collected later";
  // The count ends, yields once, then the next free spin is due 2 s later.
  const std::vector<std::string> tail(platform.events.end() - 5, platform.events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"tick Timerwincounter", "disarm Timerwincounter", "yield",
                                            "arm Timerrespin 2000", "redraw"}));
  // The next free spin is due 2000 ms after the count ends.
  EXPECT_EQ(platform.TimerDue(TimerId::Timerrespin), platform.Now() + 2000);
}

TEST_F(RollUpTest, InASeriesTheStepFollowsTheSeriesColumnAndTriplesWithTheLines) {
  struct Case {
    const char* name;
    std::int32_t spinWin;
    std::int32_t counterBefore;
    bool linesShown;
    std::vector<std::string> labels;  // series total before the spin is 1000
  };
  // First case: counter 498 on a base of 1000 shows 1499, 1500, 1501; past 500 the step is 7,
  // giving 1508, 1515, and 1522 held to 1520. Second: step 1 tripled gives 1001 to 1019, then 1022
  // held to 1020.
  const Case cases[] = {
      {"past 500 the series steps by 7", 520, 498, false, {"1499", "1500", "1501", "1508", "1515", "1520"}},
      {"the lines triple the step", 20, 0, true, {"1001", "1004", "1007", "1010", "1013", "1016", "1019", "1020"}},
      {"a zero win ends on the first tick", 0, 0, false, {"1000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    labels.clear();
    // Timer1 off and no lines won, so a display left by an earlier case cannot triple this case's
    // step.
    m.Timer1.SetEnabled(false);
    m.state.lineWon = {};
    m.state.freeSpinsAwarded = 16;
    m.state.spinWin = c.spinWin;
    m.state.freeSpinsWin = 1000 + c.spinWin;
    m.state.rollCounter = c.counterBefore;
    // A zero win starts with step 0.
    m.state.rollStep = static_cast<std::int16_t>(c.spinWin > 0 ? 1 : 0);
    if (c.linesShown) {
      m.state.lineWon[3] = static_cast<std::int16_t>(c.spinWin);
      m.state.bestCount[3] = 3;
      StartLineDisplay(m);
    }
    m.Timerwincounter.SetEnabled(true);
    RunUntilCounted();
    EXPECT_EQ(labels, c.labels);
    // Every case ends by arming the next free spin.
    EXPECT_TRUE(m.Timerrespin.Enabled());
  }
}

}  // namespace
}  // namespace zibor
