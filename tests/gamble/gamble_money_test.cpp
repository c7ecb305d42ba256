// What the gamble does to the credit, totalWon and the win label, bet by bet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamble/ball_draw.h"
#include "gamble/gamble.h"
#include "machine/money.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using GambleTest = testing::MachineTest;

// One bet of a case: the colour clicked and the ball's draw, which the test scripts as the single
// random word drawn - 1.
struct BetStep {
  BetColour colour;
  int drawn;  // the ball's draw, 1..16, before odd draws roll on
};

// A case opens the gamble from a paid spin, plays its bets in order and then either takes the win
// or ends on the last bet's loss; every expected value is checked after the panel has closed.
struct MoneyCase {
  const char* name;
  std::int32_t credits;             // after the spin (or the collected series)
  std::int32_t spinWin;
  std::int32_t collectedSeriesWin;  // 0: the gamble is on the spin's win
  std::int32_t totalWon;
  std::vector<BetStep> bets;
  bool takeAtEnd;  // otherwise the last bet loses
  std::int32_t expectedCredits;
  std::int32_t expectedTotalWon;
  std::string expectedLABWIN;
};

void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

class GambleMoney : public GambleTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(GambleMoney, CreditTotalWonAndLabel) {
  const MoneyCase& c = GetParam();
  AfterPaidSpin(c.credits, c.spinWin, c.totalWon);
  m.state.collectedSeriesWin = c.collectedSeriesWin;
  // A collected series is staked in place of the spin's win: with 140 collected and a spin win of
  // 40, the stake is 140.
  const std::int32_t stake = c.collectedSeriesWin > 0 ? c.collectedSeriesWin : c.spinWin;

  DoublebuttonClick(m);
  EXPECT_EQ(m.currentPlayer.credits, c.credits - stake) << "the stake leaves the credit";
  EXPECT_EQ(m.form.PANELBANK.caption, std::to_string(c.credits - stake));

  for (const BetStep& bet : c.bets) {
    // Each bet consumes exactly one scripted word, so the check that none is left afterwards fails
    // if a bet draws twice or a bet is refused without drawing.
    platform.ScriptRandom({static_cast<std::uint64_t>(bet.drawn - 1)});
    if (bet.colour == BetColour::Red)
      BetredClick(m);
    else
      BetblackClick(m);
  }
  // Without TAKE WIN the last bet must lose, because a loss closes the panel by itself and the
  // checks below expect it closed.
  if (c.takeAtEnd) CancelbetClick(m);

  EXPECT_FALSE(m.form.pandoubleVisible);
  EXPECT_EQ(m.currentPlayer.credits, c.expectedCredits);
  EXPECT_EQ(m.form.PANELBANK.caption, std::to_string(c.expectedCredits));
  EXPECT_EQ(m.form.Lblcredit.caption, DollarText(c.expectedCredits));
  EXPECT_EQ(m.currentPlayer.totalWon, c.expectedTotalWon);
  EXPECT_EQ(m.form.LABWIN.caption, c.expectedLABWIN);
  EXPECT_EQ(m.state.collectedSeriesWin, 0);
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u);
  // Spinning and coins are back; the gamble is not offered again.
  EXPECT_TRUE(m.form.play[6].enabled);
  EXPECT_TRUE(m.form.payline[1].enabled);
  EXPECT_TRUE(m.form.COINSIN.enabled);
  EXPECT_FALSE(m.form.doublebutton.enabled);
  EXPECT_TRUE(m.form.keyPreview);
}

// Traced for WinThreeTimesThenTake: 1250 less the 250 stake leaves 1000; red 16, red 7 rolling on
// to 8 and black 13 rolling on to 14 all win, doubling 250 to 2000; taking adds 2000 to the credit
// (3000) and the gain over the stake, 1750, to totalWon (2000). A loss keeps the credit at 1000
// and totalWon unchanged, and its label follows the colour bet: "No Win" on red, " No Win" on
// black.
INSTANTIATE_TEST_SUITE_P(
    Cases, GambleMoney,
    ::testing::Values(
        MoneyCase{"TakeAtOnce", 1250, 250, 0, 250, {}, true, 1250, 250, "250"},
        MoneyCase{"WinTwiceThenTake", 1250, 250, 0, 250, {{BetColour::Red, 4}, {BetColour::Black, 2}}, true, 2000,
                  1000, "1000"},
        MoneyCase{"WinThreeTimesThenTake", 1250, 250, 0, 250,
                  {{BetColour::Red, 16}, {BetColour::Red, 7}, {BetColour::Black, 13}}, true, 3000, 2000, "2000"},
        MoneyCase{"LoseOnRed", 1250, 250, 0, 250, {{BetColour::Red, 1}}, false, 1000, 250, "No Win"},
        MoneyCase{"LoseOnBlack", 1250, 250, 0, 250, {{BetColour::Black, 15}}, false, 1000, 250, " No Win"},
        MoneyCase{"WinThenLose", 1250, 250, 0, 250, {{BetColour::Red, 16}, {BetColour::Black, 3}}, false, 1000, 250,
                  " No Win"},
        // A series of 140 whose last spin won 40 has been collected: the gamble
        // stakes 140, and totalWon, which holds every free spin's win already,
        // gains only what the gamble added to the 140.
        MoneyCase{"AfterACollectedSeriesWinThenTake", 1120, 40, 140, 500, {{BetColour::Red, 12}}, true, 1260, 640,
                  "280"},
        MoneyCase{"AfterACollectedSeriesTakeAtOnce", 1120, 40, 140, 500, {}, true, 1120, 500, "140"},
        MoneyCase{"AfterACollectedSeriesLose", 1120, 40, 140, 500, {{BetColour::Black, 8}}, false, 980, 500,
                  " No Win"}),
    [](const ::testing::TestParamInfo<MoneyCase>& info) { return std::string(info.param.name); });

// A won bet doubles only the stake and its At Risk label, 250 to 500, 1000 and 2000 on the red
// balls 4, 8 and 12; the credit and LABWIN wait for TAKE WIN, and the spin and play buttons stay
// locked.
TEST_F(GambleTest, AWonBetDoublesTheStakeAtRiskButNotTheLabelsOrTheCredit) {
  AfterPaidSpin(1250, 250, 250);
  DoublebuttonClick(m);
  EXPECT_EQ(m.form.LABWIN.caption, "250");
  EXPECT_EQ(m.form.risklab.caption, "At Risk  250");

  const std::vector<int> balls = {4, 8, 12};
  const std::vector<std::string> atRisk = {"At Risk  500", "At Risk  1000", "At Risk  2000"};
  for (std::size_t i = 0; i < balls.size(); ++i) {
    platform.ScriptRandom({static_cast<std::uint64_t>(balls[i] - 1)});
    BetredClick(m);
    EXPECT_EQ(m.form.risklab.caption, atRisk[i]);
    EXPECT_EQ(m.form.LABWIN.caption, "250");
    EXPECT_EQ(m.currentPlayer.credits, 1000);
    EXPECT_TRUE(m.form.pandoubleVisible);
    EXPECT_TRUE(m.form.betred.enabled && m.form.betblack.enabled && m.form.cancelbet.enabled);
    EXPECT_FALSE(m.form.keyPreview);
    EXPECT_FALSE(m.form.play[1].enabled);
  }
  EXPECT_EQ(m.state.gambleStake, 2000);
}

}  // namespace
}  // namespace zibor
