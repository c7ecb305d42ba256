#include "evaluation/evaluate_spin.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/bets.h"
#include "machine/money.h"
#include "tests/support/spin_machine.h"

namespace zibor {
namespace {

using testing::SpinMachine;
using Stops = std::array<int, 5>;

// At 20 lines and one coin a line (a total bet of 20):
// J K T P3 T / K Q Q P2 P4 / T T P4 Q K: nothing pays.
constexpr Stops kNoWin{2, 3, 2, 1, 1};
// J K J P3 T / K Q P3 P2 P4 / T T T Q K: three TENs on line 3 pay 5.
constexpr Stops kWin5{2, 3, 6, 1, 1};
// S K S P3 T / J Q T P2 P4 / K T Q Q K: two SCATTERs pay 40, twice the total bet.
constexpr Stops kTwoScatters{1, 3, 1, 1, 1};
// J T T P3 T / K W Q P2 P4 / T K P4 Q K: T W T on line 5 pays three TENs, 5,
// doubled by the WILD to 10.
constexpr Stops kWildWin10{2, 1, 2, 1, 1};

// A player with a long history at a return of 50 %, which the return guard leaves alone.
void GiveHistory(PlayerRecord& p) {
  p.credits = 100;
  p.totalWagered = 100000;
  p.totalWon = 50000;
  p.gamesPlayed = 5000;
  p.reelSpeed = 1;
}

class Spin : public ::testing::Test, public SpinMachine {
 protected:
  Spin() {
    GiveHistory(m.currentPlayer);
    ShowCredit(m);
  }
  void Press(const Stops& s, int button = 1) {
    platform.ScriptStops({s[0], s[1], s[2], s[3], s[4]});
    PlayClick(m, button);
  }
};

TEST_F(Spin, TheStepsComeInTheirOrder) {
  for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer4, TimerId::Timerwincounter, TimerId::Timerrespin})
    m.Timer(id).SetEnabled(true);
  m.form.flasher[1] = {true, CellPictureList::ImageList2, 5};
  platform.events.clear();
  Press(kNoWin);

  // The reel animation's frames aside (a pause and a redraw each), with a
  // landing sound for each reel.
  std::vector<std::string> steps;
  for (const auto& e : platform.events)
    if (e != "redraw" && e.rfind("pause ", 0) != 0) steps.push_back(e);
  EXPECT_EQ(steps, (std::vector<std::string>{"stop", "disarm Timer1", "disarm Timer2", "disarm Timer4",
                                             "disarm Timerwincounter", "disarm Timerrespin", "yield", "yield",
                                             "yield", "yield", "play", "play", "play", "play", "play", "yield",
                                             "yield"}));
  const auto& at = platform.atYield;
  ASSERT_EQ(at.size(), 6u);
  // The reset's first yield: the bet taken nowhere yet, the cells not yet cleared.
  EXPECT_EQ(at[0].LABWIN, "Good Luck");
  EXPECT_FALSE(at[0].playEnabled);
  EXPECT_TRUE(at[0].flasher1Visible);
  EXPECT_EQ(at[0].credits, 100);
  // Its next two: the cells cleared to the blank picture.
  EXPECT_FALSE(at[1].flasher1Visible);
  EXPECT_EQ(at[1].flasher1Picture, 19);
  // The evaluation's yield: booked and shown, the reels not yet moved.
  EXPECT_EQ(at[3].credits, 80);
  EXPECT_EQ(at[3].PANELBANK, "80");
  EXPECT_EQ(at[3].LABLAST, "20");
  EXPECT_EQ(at[3].reel1Top, 0);
  EXPECT_EQ(at[3].LABWIN, "Good Luck");
  // The roll-up's yield comes after the reels have landed.
  EXPECT_EQ(at[4].reel1Top, -3000);
  // The spin request's own yield: the spin settled, the buttons still off.
  EXPECT_EQ(at[5].LABWIN, "No Win");
  EXPECT_FALSE(at[5].playEnabled);
  EXPECT_TRUE(m.form.play[1].enabled);
  EXPECT_TRUE(m.form.payline[5].enabled);
  EXPECT_TRUE(m.form.COINSIN.enabled);
}

TEST_F(Spin, ANoWinTakesTheBetAndOffersNoGamble) {
  m.currentPlayer.reelSpeed = 0;
  Press(kNoWin);
  const PlayerRecord& p = m.currentPlayer;
  EXPECT_EQ(p.credits, 80);
  EXPECT_EQ(p.gamesPlayed, 5001);
  EXPECT_EQ(p.totalWagered, 100020);
  EXPECT_EQ(p.totalWon, 50000);
  EXPECT_EQ(p.reelSpeed, 1);
  EXPECT_EQ(m.state.spinWin, 0);
  EXPECT_EQ(m.form.LABWIN.caption, "No Win");
  EXPECT_EQ(m.form.lblwin.caption, " ");
  EXPECT_EQ(m.form.lbllast.caption, "$ 0.2");
  EXPECT_EQ(m.form.LABLAST.caption, "20");
  EXPECT_TRUE(m.form.doublebutton.visible);
  EXPECT_FALSE(m.form.doublebutton.enabled);
  EXPECT_FALSE(m.Timerwincounter.Enabled());
  EXPECT_EQ(m.state.reelStop, (std::array<std::int16_t, 6>{0, 2, 3, 2, 1, 1}));
  EXPECT_EQ(m.state.reelTop, (std::array<std::int32_t, 6>{0, -3000, -4500, -3000, -1500, -1500}));
  EXPECT_EQ(m.form.reelPictureTop, (std::array<int, 6>{0, -3000, -4500, -3000, -1500, -1500}));
}

TEST_F(Spin, AWinGoesToTheCreditAndOffersTheGamble) {
  Press(kWin5);
  EXPECT_EQ(m.state.spinWin, 5);
  EXPECT_EQ(m.currentPlayer.credits, 85);
  EXPECT_EQ(m.currentPlayer.totalWon, 50005);
  EXPECT_EQ(m.state.lineWon[3], 3);
  EXPECT_EQ(m.state.bestCount[3], 3);
  EXPECT_EQ(m.state.rollStep, 1);
  EXPECT_TRUE(m.form.doublebutton.enabled);
  EXPECT_TRUE(m.Timerwincounter.Enabled());
  EXPECT_EQ(m.form.PANELBANK.caption, "80") << "the credit shows the bet taken until the win is counted";
  platform.RunFor(10);
  EXPECT_EQ(m.form.LABWIN.caption, "5");
  EXPECT_EQ(m.form.PANELBANK.caption, "85");
}

TEST_F(Spin, TheCellAnimationsStartForWildsAndScatters) {
  struct Case {
    Stops stops;
    std::int32_t win;
    bool wild, scatters;
  };
  const Case cases[] = {
      {kNoWin, 0, false, false},
      {kWildWin10, 10, true, false},
      {kTwoScatters, 40, false, true},
  };
  for (const auto& c : cases) {
    SpinMachine s;
    GiveHistory(s.m.currentPlayer);
    s.platform.ScriptStops({c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]});
    PlayClick(s.m, 1);
    EXPECT_EQ(s.m.state.spinWin, c.win);
    EXPECT_EQ(s.m.Timer4.Enabled(), c.wild);
    EXPECT_EQ(s.m.Timer2.Enabled(), c.scatters);
    EXPECT_EQ(s.m.currentPlayer.credits, 80 + c.win);
  }
}

// The statistics before a spin of total bet 20 whose booking makes them
// totalWon / 1000.
struct GuardCase {
  std::int32_t wonBefore;
  bool voids;
};

TEST_F(Spin, TheReturnGuardVoidsABigWinAboveItsPercentage) {
  const GuardCase cases[] = {{860, true}, {839, false}};  // 90 % and 87.9 % with the win of 40
  for (const auto& c : cases) {
    SpinMachine s;
    PlayerRecord& p = s.m.currentPlayer;
    p.credits = 500;
    p.totalWon = c.wonBefore;
    p.totalWagered = 980;
    p.gamesPlayed = 49;
    s.platform.ScriptStops({1, 3, 1, 1, 1, 2, 3, 2, 1, 1});  // two SCATTERs, then nothing
    PlayClick(s.m, 1);
    const std::int32_t win = c.voids ? 0 : 40;
    EXPECT_EQ(s.platform.ScriptedRandomLeft(), c.voids ? 0u : 5u);
    EXPECT_EQ(p.totalWon, c.wonBefore + win);
    EXPECT_EQ(p.totalWagered, 1000);
    EXPECT_EQ(p.gamesPlayed, 50);
    EXPECT_EQ(p.credits, 480 + win);
    EXPECT_EQ(s.m.state.spinWin, win);
    EXPECT_EQ(s.m.state.scatterCount, c.voids ? 0 : 2);
    EXPECT_EQ(s.m.Timer2.Enabled(), !c.voids);
    EXPECT_EQ(s.m.form.LABWIN.caption, c.voids ? "No Win" : "Good Luck");
    // One animation only, landing on the outcome that stands: reel 1 rests at
    // stop 1 in the void outcome, stop 2 in the next one.
    int landings = 0;
    for (const auto& w : s.platform.waves) landings += w.wave == s.Wave(Sound::sndReelStop) ? 1 : 0;
    EXPECT_EQ(landings, 5);
    EXPECT_EQ(s.m.form.reelPictureTop[1], c.voids ? -3000 : -1500);
  }
}

TEST_F(Spin, VoidedOutcomesLeaveNoTraceHoweverMany) {
  PlayerRecord& p = m.currentPlayer;
  p.totalWon = 900;
  p.totalWagered = 1000;
  p.gamesPlayed = 7;
  p.credits = 100;
  // Three wins of twice the bet, voided one after the other, then a win of 5.
  platform.ScriptStops({1, 3, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3, 1, 1, 1});
  Press(kWin5);
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u);
  EXPECT_EQ(p.totalWon, 905);
  EXPECT_EQ(p.totalWagered, 1020);
  EXPECT_EQ(p.gamesPlayed, 8);
  EXPECT_EQ(p.credits, 85);
  for (int n = 1; n <= 20; ++n) {
    const std::int16_t expected = n == 3 ? 3 : 0;
    EXPECT_EQ(m.state.bestCount[static_cast<std::size_t>(n)], expected) << "line " << n;
  }
}

TEST_F(Spin, ABookingTheCountersCannotHoldIsRefused) {
  struct Case {
    std::int32_t credits, totalWon, totalWagered, gamesPlayed;
    Stops stops;
    bool refused;
  };
  const Case cases[] = {
      {INT32_MAX - 5, 0, 0, 0, kWin5, false},        // credit - 20 + 5 fits
      {INT32_MAX - 10, 0, 0, 0, kTwoScatters, true},  // credit - 20 + 40 does not
      {100, INT32_MAX - 5, 0, 0, kWin5, false},
      {100, INT32_MAX - 4, 0, 0, kWin5, true},
      {100, 0, INT32_MAX - 19, 0, kNoWin, true},
      {100, 0, 0, INT32_MAX, kNoWin, true},
  };
  for (const auto& c : cases) {
    SpinMachine s;
    PlayerRecord& p = s.m.currentPlayer;
    p.credits = c.credits;
    p.totalWon = c.totalWon;
    p.totalWagered = c.totalWagered;
    p.gamesPlayed = c.gamesPlayed;
    p.reelSpeed = 1;
    const PlayerRecord before = p;
    s.platform.ScriptStops({c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]});
    PlayClick(s.m, 1);
    const std::string label = std::to_string(c.credits) + " " + std::to_string(c.totalWon) + " " +
                              std::to_string(c.totalWagered) + " " + std::to_string(c.gamesPlayed);
    EXPECT_EQ(p == before, c.refused) << label;
    EXPECT_EQ(s.m.form.reelPictureTop[1] == 0, c.refused) << label << ": a refused spin never moves the reels";
    EXPECT_TRUE(s.m.form.play[1].enabled) << label;
    if (c.refused) {
      EXPECT_EQ(s.m.state.spinWin, 0) << label;
      EXPECT_FALSE(s.m.Timerwincounter.Enabled()) << label;
    }
  }
}

}  // namespace
}  // namespace zibor
