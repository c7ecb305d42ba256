// The award of a free-spin series, the count of its spins and its money, with
// the evaluation's booking done by hand around each count.

#include "evaluation/free_spins.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using FreeSpinsTest = testing::MachineTest;

std::string Remaining(int n) { return "     Freespins Remaining  " + std::to_string(n); }
const std::string kCompleted = "Freespins Completed          ";

TEST_F(FreeSpinsTest, TheAwardHidesTheButtonsThenPlaysTheJingleThroughTwoSecondsWithoutEvents) {
  m.Timer2.SetEnabled(true);  // a timer due during the jingle must wait for it
  platform.events.clear();
  AwardFreeSpins(m);

  EXPECT_EQ(m.state.freeSpinsAwarded, 16);
  EXPECT_FALSE(m.form.keyPreview);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(m.form.play[static_cast<std::size_t>(i)].visible);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(m.form.payline[static_cast<std::size_t>(i)].visible);
  EXPECT_FALSE(m.form.COINSIN.visible);
  EXPECT_FALSE(m.form.doublebutton.visible);
  const std::vector<std::string> expected = {"yield", "play", "redraw", "pause 2000", "play looped"};
  EXPECT_EQ(platform.events, expected);
  EXPECT_EQ(platform.Now(), 2000);
  EXPECT_EQ(SoundsPlayed(), (std::vector<Sound>{Sound::sndFreeSpinsJingle, Sound::sndFreeSpinsLoop}));
  EXPECT_TRUE(platform.waves.back().looped);
}

TEST_F(FreeSpinsTest, AnAwardDuringASeriesAddsSixteenAndRestartsTheMusic) {
  m.state.freeSpinsAwarded = 16;
  m.state.freeSpinsPlayed = 4;
  AwardFreeSpins(m);
  EXPECT_EQ(m.state.freeSpinsAwarded, 32);
  EXPECT_EQ(m.state.freeSpinsPlayed, 4);
  EXPECT_EQ(SoundsPlayed(), (std::vector<Sound>{Sound::sndFreeSpinsJingle, Sound::sndFreeSpinsLoop}));
}

TEST_F(FreeSpinsTest, TheSpinCountNeverLeavesItsSixteenBits) {
  const std::int16_t top = std::numeric_limits<std::int16_t>::max();
  const std::pair<std::int16_t, std::int16_t> cases[] = {
      {static_cast<std::int16_t>(top - 16), top},
      {static_cast<std::int16_t>(top - 15), static_cast<std::int16_t>(top - 15)},
      {top, top},
  };
  for (const auto& [before, after] : cases) {
    m.state.freeSpinsAwarded = before;
    AwardFreeSpins(m);
    EXPECT_EQ(m.state.freeSpinsAwarded, after) << before;
  }
}

// One counted spin: its win, and whether it shows three SCATTERs.
struct SeriesSpin {
  std::int32_t win;
  bool awards;
};

class SeriesByHand : public FreeSpinsTest {
 protected:
  static constexpr std::int32_t kTotalBet = 20;

  // What the evaluation does around the count: book the spin, award, count.
  void PlaySeriesSpin(const SeriesSpin& spin) {
    PlayerRecord& p = m.currentPlayer;
    m.state.spinWin = spin.win;
    p.totalWon += spin.win;
    p.totalWagered += kTotalBet;
    p.gamesPlayed += 1;
    p.credits -= kTotalBet;
    if (spin.awards) AwardFreeSpins(m);
    if (m.state.freeSpinsPlayed < m.state.freeSpinsAwarded) CountFreeSpin(m);
  }

  void SetUp() override {
    m.state.betPerLine = 1;
    m.state.linesPlayed = 20;
    m.currentPlayer.credits = 1000;
    m.currentPlayer.totalWon = 0;
    m.currentPlayer.totalWagered = 0;
    m.currentPlayer.gamesPlayed = 0;
  }
};

TEST_F(SeriesByHand, SixteenWithARetriggerOnTheFifthEndAfterTheThirtySecond) {
  std::vector<SeriesSpin> spins(32, SeriesSpin{0, false});
  spins[0] = {100, true};  // the awarding spin, SCATTER pay included
  spins[2] = {40, false};
  spins[4] = {250, true};  // the fifth counted spin awards 16 more
  spins[31] = {60, false};

  std::int32_t seriesTotal = 0;
  for (std::size_t i = 0; i < spins.size(); ++i) {
    const int counted = static_cast<int>(i) + 1;
    PlaySeriesSpin(spins[i]);
    seriesTotal += spins[i].win;
    const int left = (counted < 5 ? 16 : 32) - counted;
    SCOPED_TRACE("counted spin " + std::to_string(counted));
    EXPECT_EQ(m.state.freeSpinsPlayed, counted);
    EXPECT_TRUE(m.form.spinsleft.visible);
    EXPECT_EQ(m.form.spinsleft.caption, left == 0 ? kCompleted : Remaining(left));
    EXPECT_EQ(m.state.freeSpinsWin, seriesTotal);
    EXPECT_EQ(m.form.LABWIN.caption, std::to_string(seriesTotal));
    EXPECT_EQ(m.form.takewin.visible, left == 0);
    EXPECT_EQ(m.Timerwincounter.Enabled(), left != 0) << "the roll-up runs for every spin but the last";
    // Every spin but the last has its stake back.
    EXPECT_EQ(m.currentPlayer.credits, left == 0 ? 980 : 1000);
    m.Timerwincounter.SetEnabled(false);  // as the roll-up's last tick does
  }
  EXPECT_EQ(m.state.freeSpinsAwarded, 32);
  EXPECT_EQ(m.form.lblwin.caption, "$ 4.5");
  EXPECT_TRUE(m.form.takewin.enabled);
  // The whole series cost one stake and counted as one game.
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 1);
  EXPECT_EQ(m.currentPlayer.totalWagered, 20);
  EXPECT_EQ(m.currentPlayer.totalWon, 450);
  // The last count chimes, which also ends the music.
  EXPECT_EQ(SoundsPlayed().back(), Sound::sndChimeA);
}

TEST_F(SeriesByHand, TheExampleSeriesMovesTheCreditByMinusTwentyUntilCollected) {
  std::vector<SeriesSpin> spins(16, SeriesSpin{0, false});
  spins[0] = {100, true};
  spins[2] = {40, false};
  std::vector<std::int32_t> credits;
  for (const SeriesSpin& spin : spins) {
    PlaySeriesSpin(spin);
    credits.push_back(m.currentPlayer.credits);
  }
  std::vector<std::int32_t> expected(15, 1000);
  expected.push_back(980);
  EXPECT_EQ(credits, expected);
  EXPECT_EQ(m.state.freeSpinsWin, 140);
  EXPECT_EQ(m.form.spinsleft.caption, kCompleted);
}

TEST_F(SeriesByHand, ACountWithNoSeriesToCountDoesNothing) {
  m.state.spinWin = 50;
  CountFreeSpin(m);
  EXPECT_EQ(m.state.freeSpinsPlayed, 0);
  EXPECT_EQ(m.state.freeSpinsWin, 0);
  EXPECT_FALSE(m.form.spinsleft.visible);
  EXPECT_EQ(m.currentPlayer.credits, 1000);
}

}  // namespace
}  // namespace zibor
