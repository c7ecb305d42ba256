#include "evaluation/return_guard.h"

#include <gtest/gtest.h>

#include <climits>

namespace zibor {
namespace {

struct GuardCase {
  std::int32_t totalWon, totalWagered, spinWin;
  std::int16_t totalBet;
  bool voids;
};

TEST(ReturnGuard, VoidsWinsOfTwiceTheBetAboveEightySevenPercent) {
  const GuardCase cases[] = {
      {900, 1000, 40, 20, true},    // 90 %
      {879, 1000, 40, 20, false},   // 87.9 % floors to 87
      {880, 1000, 40, 20, true},    // 88 %
      {870, 1000, 40, 20, false},   // exactly 87 %
      {900, 1000, 39, 20, false},   // less than twice the bet
      {900, 1000, 800, 400, true},  // exactly twice the bet
      {40, 20, 40, 20, true},       // a first spin that wins twice the bet
      {0, 1000, 400, 20, false},    // nothing won yet
      {900, 0, 400, 20, false},     // nothing wagered
      {-500, 1000, 400, 20, false},
      {INT32_MAX, 1, INT32_MAX, 400, true},
      {INT32_MIN, INT32_MIN, 800, 400, true},  // 100 %
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReturnGuardVoids(c.totalWon, c.totalWagered, c.spinWin, c.totalBet), c.voids)
        << c.totalWon << " / " << c.totalWagered << ", " << c.spinWin << " on " << c.totalBet;
}

}  // namespace
}  // namespace zibor
