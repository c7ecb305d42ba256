#include "tools/math/spin_enumeration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reels/line_sums.h"

namespace zibor::math {
namespace {

OutcomeTotals Add(OutcomeTotals a, const OutcomeTotals& b) {
  a.outcomes += b.outcomes;
  a.winSum += b.winSum;
  a.winSquareSum += b.winSquareSum;
  a.winning += b.winning;
  a.winningTwiceBet += b.winningTwiceBet;
  a.threeScatters += b.threeScatters;
  return a;
}

TEST(Enumeration, AddsUpWhatTheSpinsWouldPayOneByOne) {
  // Six stops a reel, among them every stop that shows a SCATTER or a WILD, so
  // WILD doublings, SCATTER pays and long runs all occur.
  const StopSets box{{
      {1, 5, 19, 20, 21, 22},
      {1, 2, 7, 8, 9, 17},
      {1, 3, 9, 10, 11, 16},
      {5, 6, 7, 9, 10, 11},
      {5, 6, 7, 8, 9, 17},
  }};
  for (std::int16_t lines : {1, 10, 20}) {
    OutcomeTotals oneByOne;
    std::array<std::int16_t, kReelCount> s{};
    for (auto a : box[0])
      for (auto b : box[1])
        for (auto c : box[2])
          for (auto d : box[3])
            for (auto e : box[4]) {
              s = {a, b, c, d, e};
              oneByOne = Add(oneByOne, EvaluateOneOutcome(lines, s));
            }
    EXPECT_EQ(Enumerate(lines, box), oneByOne) << lines << " lines";
    EXPECT_GT(oneByOne.winningTwiceBet, 0u);
    EXPECT_GT(oneByOne.threeScatters, 0u);
  }
}

TEST(Enumeration, CountsEveryOutcomeAndTheScattersOfEachReel) {
  // Outcomes with three or more SCATTERs, from how many stops of each reel show one.
  std::array<std::uint64_t, kReelCount> withScatter{};
  for (int reel = 1; reel <= kReelCount; ++reel)
    for (int stop = 1; stop <= kStopCount; ++stop) {
      SpinOutcome o;
      AddReel(o, reel, ReelWindowAt(reel, stop));
      withScatter[static_cast<std::size_t>(reel - 1)] += static_cast<std::uint64_t>(o.scatterCount);
    }
  std::uint64_t threeOrMore = 0;
  for (int set = 0; set < 32; ++set) {
    if (__builtin_popcount(static_cast<unsigned>(set)) < 3) continue;
    std::uint64_t ways = 1;
    for (std::size_t r = 0; r < kReelCount; ++r) ways *= (set >> r) & 1 ? withScatter[r] : kStopCount - withScatter[r];
    threeOrMore += ways;
  }
  const OutcomeTotals all = Enumerate(1);
  EXPECT_EQ(all.outcomes, 5'153'632u);
  EXPECT_EQ(all.threeScatters, threeOrMore);
}

TEST(Figures, FollowFromTheTotals) {
  // Four outcomes at 2 lines winning 0, 0, 2 and 6 coins; one with three SCATTERs.
  const OutcomeTotals t{4, 8, 40, 2, 2, 1};
  const MathFigures f = FiguresOf(t, 2);
  EXPECT_DOUBLE_EQ(f.rtpPercent, 100.0);
  EXPECT_DOUBLE_EQ(f.hitFrequency, 0.5);
  EXPECT_DOUBLE_EQ(f.pWinAtLeast2x, 0.5);
  EXPECT_DOUBLE_EQ(f.pThreeOrMoreScatters, 0.25);
  EXPECT_DOUBLE_EQ(f.sdTotalBets, std::sqrt(6.0) / 2);
}

// The expected free spins of a series after its awarding spin, by following the
// spins still to play step by step rather than by the closed form.
double FreeSpinsBySteps(double p) {
  std::vector<double> left(1500, 0.0);  // probability that this many spins are left
  left[15] = 1.0;
  double spins = 0;
  for (int step = 0; step < 20000; ++step) {
    std::vector<double> next(left.size(), 0.0);
    double playing = 0;
    for (std::size_t k = 1; k < left.size(); ++k) {
      if (left[k] == 0) continue;
      playing += left[k];
      next[k - 1] += left[k] * (1 - p);
      if (k + 15 < left.size()) next[k + 15] += left[k] * p;
    }
    next[0] += left[0];
    spins += playing;
    left.swap(next);
    if (playing < 1e-12) break;
  }
  return spins;
}

TEST(Figures, FreeSpinsAddTheirSpinsReturnsForOneStake) {
  for (double p : {0.0, 0.012887998, 0.04}) {
    const double r = 1.5;
    EXPECT_NEAR(ReturnWithFreeSpins(r, p), r + p * FreeSpinsBySteps(p) * r, 1e-9) << "p " << p;
  }
  EXPECT_TRUE(std::isinf(ReturnWithFreeSpins(1.0, 1.0 / 16)));
}

}  // namespace
}  // namespace zibor::math
