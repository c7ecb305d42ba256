// Stakes at the top of the coin range: a stake whose double could not be held
// or given back is not bet again, and nothing wraps.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "gamble/ball_draw.h"
#include "gamble/gamble.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using GambleTest = testing::MachineTest;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct LimitCase {
  const char* name;
  std::int32_t creditAfterOpening;
  std::int32_t stake;
  std::int32_t totalWon;
  bool canBet;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class StakeAtTheTop : public GambleTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StakeAtTheTop, RedAndBlackOnlyWhileTheDoubleCanBeCollected) {
  const LimitCase& c = GetParam();
  AfterPaidSpin(c.creditAfterOpening + c.stake, c.stake, c.totalWon);
  DoublebuttonClick(m);
  ASSERT_TRUE(m.form.pandoubleVisible);
  EXPECT_EQ(m.form.betred.enabled, c.canBet);
  EXPECT_EQ(m.form.betblack.enabled, c.canBet);
  EXPECT_TRUE(m.form.cancelbet.enabled);

  // A refused colour draws nothing and changes nothing.
  if (!c.canBet) {
    platform.ScriptRandom({3});
    BetredClick(m);
    BetblackClick(m);
    EXPECT_EQ(platform.ScriptedRandomLeft(), 1u);
    EXPECT_TRUE(platform.pauses.empty());
    EXPECT_EQ(m.state.gambleStake, c.stake);
  }

  // TAKE WIN always collects it.
  CancelbetClick(m);
  EXPECT_FALSE(m.form.pandoubleVisible);
  EXPECT_EQ(m.currentPlayer.credits, std::int64_t{c.creditAfterOpening} + c.stake);
  EXPECT_EQ(m.currentPlayer.totalWon, c.totalWon);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StakeAtTheTop,
    ::testing::Values(
        LimitCase{"DoubleFitsExactly", 1, kMax / 2, kMax / 2, true},  // 1 + 2 * 1073741823 = kMax
        LimitCase{"DoubleLeavesTheRange", 0, kMax / 2 + 1, 0, false},
        LimitCase{"CreditCouldNotTakeTheDoubleBack", 2, kMax / 2, 0, false},
        LimitCase{"TotalWonCouldNotTakeTheGain", 0, 1000, kMax - 999, false},
        LimitCase{"TotalWonTakesTheGainExactly", 0, 1000, kMax - 1000, true},
        LimitCase{"SmallStakeBigCredit", kMax - 2000, 1000, 0, true}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

struct HeldCase {
  const char* name;
  std::int32_t credits, stake, collectedSeries;
  bool opens;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class StakeInTheCredit : public GambleTest, public ::testing::WithParamInterface<HeldCase> {};

// The stake leaves the current player's credit: a win the credit does not hold
// (cashed out, or won by another player) is not gambled and nothing changes.
TEST_P(StakeInTheCredit, OnlyAStakeTheCreditHoldsOpensTheGamble) {
  const HeldCase& c = GetParam();
  AfterPaidSpin(c.credits, c.stake, 500);
  m.state.collectedSeriesWin = c.collectedSeries;
  DoublebuttonClick(m);
  EXPECT_EQ(m.form.pandoubleVisible, c.opens);
  const std::int32_t stake = c.collectedSeries > 0 ? c.collectedSeries : c.stake;
  EXPECT_EQ(m.currentPlayer.credits, c.opens ? c.credits - stake : c.credits);
  EXPECT_EQ(m.currentPlayer.totalWon, 500);
  if (c.opens) {
    EXPECT_EQ(m.state.gambleStake, stake);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StakeInTheCredit,
    ::testing::Values(HeldCase{"WinInTheCredit", 1040, 40, 0, true},
                      HeldCase{"WinIsTheWholeCredit", 40, 40, 0, true},
                      HeldCase{"CreditOneShort", 39, 40, 0, false},
                      HeldCase{"EmptyPlayerTookOver", 0, 180, 0, false},
                      // Cleared between the win and the gamble: the credit no longer holds the win.
                      HeldCase{"CreditClearedBeforehand", 0, 250, 0, false},
                      HeldCase{"NegativeCredit", -20, 40, 0, false},
                      HeldCase{"SeriesInTheCredit", 1140, 40, 140, true},
                      HeldCase{"SeriesNotInTheCredit", 100, 40, 140, false},
                      HeldCase{"NothingWon", 1000, 0, 0, false}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST_F(GambleTest, AWinThatReachesTheTopEndsTheBets) {
  AfterPaidSpin(kMax / 4 + 1, kMax / 4 + 1, kMax / 4 + 1);  // stake 536870912, credit 0 once taken
  DoublebuttonClick(m);
  ASSERT_TRUE(m.form.betred.enabled);
  platform.ScriptRandom({3});  // ball 4, red
  BetredClick(m);
  EXPECT_EQ(m.state.gambleStake, 1073741824);
  EXPECT_EQ(m.form.risklab.caption, "At Risk  1073741824");
  EXPECT_FALSE(m.form.betred.enabled);
  EXPECT_FALSE(m.form.betblack.enabled);
  EXPECT_TRUE(m.form.cancelbet.enabled);
  CancelbetClick(m);
  EXPECT_EQ(m.currentPlayer.credits, 1073741824);
  EXPECT_EQ(m.currentPlayer.totalWon, 1073741824);
}

TEST_F(GambleTest, AStakeTheCreditCannotGiveUpIsNotOpened) {
  AfterPaidSpin(kMin + 5, 10, 10);
  DoublebuttonClick(m);
  EXPECT_FALSE(m.form.pandoubleVisible);
  EXPECT_EQ(m.currentPlayer.credits, kMin + 5);
  EXPECT_TRUE(m.form.doublebutton.enabled);
}

TEST_F(GambleTest, ACollectionTheCreditCannotHoldWaits) {
  AfterPaidSpin(1250, 250, 250);
  DoublebuttonClick(m);
  m.currentPlayer.credits = kMax - 100;  // raised from the menu while the gamble was open
  CancelbetClick(m);
  EXPECT_TRUE(m.form.pandoubleVisible);
  EXPECT_EQ(m.currentPlayer.credits, kMax - 100);
  EXPECT_EQ(m.currentPlayer.totalWon, 250);
  // Once the credit can take it, TAKE WIN collects.
  m.currentPlayer.credits = 0;
  CancelbetClick(m);
  EXPECT_FALSE(m.form.pandoubleVisible);
  EXPECT_EQ(m.currentPlayer.credits, 250);
}

}  // namespace
}  // namespace zibor
