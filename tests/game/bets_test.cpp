/*
 * Tests the payline, play and coin buttons on a machine whose platform scripts reel stops and
 * records sounds and events. A payline button sets how many lines are played and which line
 * markers are lit; a play button sets the bet per line and spins only when the credit covers lines
 * times bet, except during a free-spin series, where the bet stays and the credit is not checked.
 * Coins add 20 to both the credit and the invested total and are refused whole when either would
 * overflow.
 */
#include "game/bets.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/spin_machine.h"

namespace zibor {
namespace {

using testing::SpinMachine;

// Stops 2, 3, 2, 1, 1 show
//   J K T P3 T / K Q Q P2 P4 / T T P4 Q K : nothing pays on any line.
constexpr int kNoWin[] = {2, 3, 2, 1, 1};

// A spin draws one scripted word per reel, so a refused spin leaves all five unread.
void Script(testing::YieldWatchingPlatform& p, const int (&stops)[5]) {
  p.ScriptStops({stops[0], stops[1], stops[2], stops[3], stops[4]});
}

class Bets : public ::testing::Test, public SpinMachine {};

TEST_F(Bets, APaylineButtonChoosesTheLinesAndTheirMarkers) {
  // Indexed by payline button; entry 0 pads the array so button n reads lines[n].
  const std::int16_t lines[] = {0, 1, 5, 10, 15, 20};
  for (int index = 1; index <= 5; ++index) {
    for (auto& cell : m.form.flasher) cell.visible = true;
    m.state.betPerLine = 3;
    PaylineClick(m, index);
    EXPECT_EQ(m.state.linesPlayed, lines[index]);
    // Played lines show picture n, the rest n + 20: button 2 plays 5 lines, so marker 6 shows
    // picture 26.
    for (int n = 1; n <= 20; ++n)
      EXPECT_EQ(m.form.l[static_cast<std::size_t>(n)].picture, n <= lines[index] ? n : n + 20)
          << "button " << index << " marker " << n;
    for (int c = 1; c <= 15; ++c) EXPECT_FALSE(m.form.flasher[static_cast<std::size_t>(c)].visible);
    EXPECT_EQ(m.state.betPerLine, 3);
  }
  EXPECT_TRUE(platform.waves.empty());
  EXPECT_EQ(platform.stopWaveCount, 0);
  EXPECT_EQ(m.currentPlayer.credits, 0);
}

struct CreditCase {
  int lines;      // payline button
  int button;     // play button
  std::int32_t credits;
  bool spins;
};

// The whole bet is lines times bet per line: 20 lines at 20 coins needs 400 and 399 is refused;
// each case builds its own machine so nothing carries over between cases.
TEST_F(Bets, ASpinNeedsCreditForTheWholeBet) {
  const CreditCase cases[] = {
      {5, 1, 19, false},  // 20 lines, bet 1
      {5, 1, 20, true},
      {5, 6, 399, false},  // 20 lines, bet 20
      {5, 6, 400, true},
      {1, 6, 20, true},  // 1 line, bet 20
      {3, 4, 49, false},  // 10 lines, bet 5
  };
  for (const auto& c : cases) {
    SpinMachine s;
    PaylineClick(s.m, c.lines);
    s.m.currentPlayer.credits = c.credits;
    Script(s.platform, kNoWin);
    PlayClick(s.m, c.button);
    const auto label = "payline " + std::to_string(c.lines) + " play " + std::to_string(c.button) + " credit " +
                       std::to_string(c.credits);
    EXPECT_EQ(s.m.state.betPerLine, kBetOfPlayButton[static_cast<std::size_t>(c.button)]) << label;
    EXPECT_EQ(s.m.form.SSPanel1Visible, !c.spins) << label;
    EXPECT_EQ(s.platform.ScriptedRandomLeft(), c.spins ? 0u : 5u) << label;
    EXPECT_EQ(s.m.currentPlayer.gamesPlayed, c.spins ? 1 : 0) << label;
    EXPECT_EQ(s.m.currentPlayer.credits, c.spins ? c.credits - TotalBet(s.m.state) : c.credits) << label;
    const bool noCreditSound = !s.platform.waves.empty() && s.platform.waves.back().wave == s.Wave(Sound::sndNoCredit);
    EXPECT_EQ(noCreditSound, !c.spins) << label;
  }
}

// A refused spin still sets the bet of the button clicked and re-enables the coin and play
// buttons, but the player record is untouched and the events are exactly a stop followed by one
// play.
TEST_F(Bets, ARefusedSpinLeavesEverythingButTheBetAndThePanel) {
  m.currentPlayer.credits = 19;
  m.form.COINSIN.enabled = false;
  m.form.LABWIN.caption = "35";
  PlayClick(m, 2);
  EXPECT_EQ(m.state.betPerLine, 2);
  EXPECT_TRUE(m.form.SSPanel1Visible);
  EXPECT_TRUE(m.form.COINSIN.enabled);
  EXPECT_TRUE(m.form.play[1].enabled);
  EXPECT_EQ(m.form.LABWIN.caption, "35");
  PlayerRecord unchanged;
  unchanged.credits = 19;
  EXPECT_EQ(m.currentPlayer, unchanged);
  EXPECT_EQ(platform.events, (std::vector<std::string>{"stop", "play"}));
}

TEST_F(Bets, CoinsGoToTheCreditAndTheInvestedTotal) {
  m.form.SSPanel1Visible = true;
  m.form.keyPreview = false;
  for (int i = 0; i < 3; ++i) COINSINClick(m);
  EXPECT_EQ(m.currentPlayer.credits, 60);
  EXPECT_EQ(m.currentPlayer.totalInvested, 60);
  EXPECT_FALSE(m.form.SSPanel1Visible);
  EXPECT_TRUE(m.form.keyPreview);
  EXPECT_EQ(m.form.PANELBANK.caption, "60");
  EXPECT_EQ(m.form.Lblcredit.caption, "$ 0.6");
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 0);
}

// Each case puts one counter less than a coin below the top: INT32_MAX - 19 plus a coin of 20
// overflows the credit, INT32_MAX - 5 the invested total; INT32_MAX - 20 then fills the credit
// exactly.
TEST_F(Bets, CoinsTheCountersCannotHoldAreRefused) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{INT32_MAX - 19, 0}, {0, INT32_MAX - 5}};
  for (const auto& [credits, invested] : cases) {
    PlayerRecord before;
    before.credits = credits;
    before.totalInvested = invested;
    m.currentPlayer = before;
    m.form.SSPanel1Visible = true;
    m.form.PANELBANK.caption = "unchanged";
    COINSINClick(m);
    EXPECT_EQ(m.currentPlayer, before);
    EXPECT_TRUE(m.form.SSPanel1Visible);
    EXPECT_EQ(m.form.PANELBANK.caption, "unchanged");
  }
  m.currentPlayer = PlayerRecord{};
  m.currentPlayer.credits = INT32_MAX - 20;
  COINSINClick(m);
  EXPECT_EQ(m.currentPlayer.credits, INT32_MAX);
}

// Button 1 would set a bet of 1, yet the series keeps 5, and the spin is drawn with no credit at
// all.
TEST_F(Bets, DuringASeriesTheBetStaysAndTheCreditIsNotChecked) {
  m.state.freeSpinsAwarded = 16;
  m.state.freeSpinsPlayed = 4;
  m.state.freeSpinsWin = 75;
  m.state.betPerLine = 5;
  m.currentPlayer.credits = 0;
  m.form.LABWIN.caption = "75";
  Script(platform, kNoWin);
  PlayClick(m, 1);
  EXPECT_EQ(m.state.betPerLine, 5);
  EXPECT_EQ(m.state.freeSpinsWin, 75);
  EXPECT_FALSE(m.form.SSPanel1Visible);
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u) << "the spin was drawn";
  EXPECT_EQ(m.form.LABWIN.caption, "75") << "the win labels keep the series total";
  EXPECT_EQ(m.form.PANELBANK.caption, "") << "the credit is not shown during a series";
  EXPECT_EQ(platform.stopWaveCount, 0) << "the series music plays on";
}

}  // namespace
}  // namespace zibor
