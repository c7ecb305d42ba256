// Take Win at the end of a free-spin series.

#include "gamble/series_collection.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gamble/gamble.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using GambleTest = testing::MachineTest;

class SeriesCollection : public GambleTest {
 protected:
  // A finished series of 16 at 1 coin on 20 lines: 140 in the series total,
  // the last spin won 40; the buttons hidden as the series left them.
  void FinishedSeries(std::int16_t betPerLine = 1) {
    MachineState& s = m.state;
    s.betPerLine = betPerLine;
    s.linesPlayed = 20;
    s.freeSpinsAwarded = 16;
    s.freeSpinsPlayed = 16;
    s.freeSpinsWin = 140;
    s.spinWin = 40;
    s.keyPressCount = 3;
    s.rollCounter = 12;
    s.rollStep = 1;
    m.currentPlayer.credits = 980;
    m.currentPlayer.totalWon = 500;
    m.form.spinsleft = {"Freespins Completed          ", true};
    m.form.takewin = {true, true};
    m.form.keyPreview = false;
    for (auto& b : m.form.play) b.visible = false;
    for (auto& b : m.form.payline) b.visible = false;
    m.form.COINSIN.visible = false;
    m.form.doublebutton = {false, false};
  }
};

// Collecting adds the series total to the credit, 980 + 140 = 1120, stops the series sound and
// leaves totalWon at 500; the 140 is kept in collectedSeriesWin for a following gamble while the
// series counters go back to zero.
TEST_F(SeriesCollection, TheTotalGoesIntoTheCreditAndTheMachineIsOpenAgain) {
  FinishedSeries();
  const int stopsBefore = platform.stopWaveCount;
  TakewinClick(m);

  const MachineState& s = m.state;
  EXPECT_EQ(platform.stopWaveCount, stopsBefore + 1);
  EXPECT_EQ(m.currentPlayer.credits, 1120);
  EXPECT_EQ(m.form.PANELBANK.caption, "1120");
  EXPECT_EQ(m.form.Lblcredit.caption, "$ 11.2");
  EXPECT_EQ(m.currentPlayer.totalWon, 500) << "each free spin's win was counted when it was played";
  EXPECT_EQ(m.form.LABWIN.caption, "140");
  EXPECT_EQ(m.form.lblwin.caption, "$ 1.4");
  EXPECT_EQ(s.collectedSeriesWin, 140);
  EXPECT_EQ(s.freeSpinsWin, 0);
  EXPECT_EQ(s.freeSpinsAwarded, 0);
  EXPECT_EQ(s.freeSpinsPlayed, 0);
  EXPECT_EQ(s.keyPressCount, 0);
  EXPECT_EQ(s.rollCounter, 0);
  EXPECT_EQ(s.rollStep, 0);
  EXPECT_FALSE(m.form.spinsleft.visible);
  EXPECT_FALSE(m.form.takewin.visible);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(m.form.play[static_cast<std::size_t>(i)].visible && m.form.play[static_cast<std::size_t>(i)].enabled);
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(m.form.payline[static_cast<std::size_t>(i)].visible && m.form.payline[static_cast<std::size_t>(i)].enabled);
  EXPECT_TRUE(m.form.COINSIN.visible);
  EXPECT_TRUE(m.form.doublebutton.visible && m.form.doublebutton.enabled);
  EXPECT_TRUE(m.form.keyPreview);
}

// The bet per line picks the focused play button, from 1 coin on Play1 to 20 on Play6; focus is
// reset before each click so a value left from the previous case cannot pass.
TEST_F(SeriesCollection, TheFocusGoesToTheBetButtonOfTheBet) {
  const std::pair<std::int16_t, FocusTarget> cases[] = {
      {1, FocusTarget::Play1}, {2, FocusTarget::Play2},  {3, FocusTarget::Play3},
      {5, FocusTarget::Play4}, {10, FocusTarget::Play5}, {20, FocusTarget::Play6},
  };
  for (const auto& [bet, focus] : cases) {
    m.form.focus = FocusTarget::None;
    FinishedSeries(bet);
    TakewinClick(m);
    EXPECT_EQ(m.form.focus, focus) << bet;
  }
}

// The gamble takes the collected 140 out of the credit (1120 - 140 = 980) and clears
// collectedSeriesWin, so the series is staked only once.
TEST_F(SeriesCollection, TheGambleThenStakesTheWholeSeries) {
  FinishedSeries();
  TakewinClick(m);
  DoublebuttonClick(m);
  EXPECT_EQ(m.state.gambleStake, 140);
  EXPECT_EQ(m.form.risklab.caption, "At Risk  140");
  EXPECT_EQ(m.form.LABWIN.caption, "140");
  EXPECT_EQ(m.currentPlayer.credits, 980);
  EXPECT_EQ(m.state.collectedSeriesWin, 0);
}

// Three refusals: no series at all, a series one spin short, and a credit of INT32_MAX - 139 that
// 140 would carry one past the top. Each must leave the credit, the series total and the TAKE WIN
// button as they were.
TEST_F(SeriesCollection, NothingIsCollectedBeforeTheSeriesEndsOrBeyondTheCreditsRange) {
  struct Case {
    const char* name;
    std::int16_t awarded, played;
    std::int32_t credits;
  };
  const Case cases[] = {
      {"NoSeries", 0, 0, 980},
      {"StillPlaying", 16, 15, 980},
      {"CreditCannotHoldTheTotal", 16, 16, std::numeric_limits<std::int32_t>::max() - 139},
  };
  for (const Case& c : cases) {
    FinishedSeries();
    m.state.freeSpinsAwarded = c.awarded;
    m.state.freeSpinsPlayed = c.played;
    m.currentPlayer.credits = c.credits;
    TakewinClick(m);
    EXPECT_EQ(m.currentPlayer.credits, c.credits) << c.name;
    EXPECT_EQ(m.state.freeSpinsWin, 140) << c.name;
    EXPECT_EQ(m.state.collectedSeriesWin, 0) << c.name;
    EXPECT_TRUE(m.form.takewin.visible) << c.name;
  }
  // One coin less and it fits exactly.
  FinishedSeries();
  // INT32_MAX - 140 + 140 lands exactly on INT32_MAX, so the boundary itself is collected.
  m.currentPlayer.credits = std::numeric_limits<std::int32_t>::max() - 140;
  TakewinClick(m);
  EXPECT_EQ(m.currentPlayer.credits, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace zibor
