// The ball's draw: odd positions roll on, the colours of the sector middles, and
// each final position as likely as the others.

#include "gamble/ball_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>

#include "platform/virtual/virtual_platform.h"

namespace zibor {
namespace {

TEST(BallDraw, EachDrawEndsOnItsSectorMiddle) {
  struct Case {
    int drawn, final;
    BetColour colour;
  };
  const Case cases[] = {
      {1, 2, BetColour::Black},   {2, 2, BetColour::Black},   {3, 4, BetColour::Red},     {4, 4, BetColour::Red},
      {5, 6, BetColour::Black},   {6, 6, BetColour::Black},   {7, 8, BetColour::Red},     {8, 8, BetColour::Red},
      {9, 10, BetColour::Black},  {10, 10, BetColour::Black}, {11, 12, BetColour::Red},   {12, 12, BetColour::Red},
      {13, 14, BetColour::Black}, {14, 14, BetColour::Black}, {15, 16, BetColour::Red},   {16, 16, BetColour::Red},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FinalBallPosition(c.drawn), c.final) << c.drawn;
    EXPECT_EQ(ColourOfPosition(c.final), c.colour) << c.final;
    std::uint64_t word = static_cast<std::uint64_t>(c.drawn - 1) + 16 * 12345;
    EXPECT_EQ(BallFromBits([&] { return word; }), c.final) << c.drawn;
  }
}

TEST(BallDraw, TheGeneratorsWordsAreTakenAsScripted) {
  VirtualPlatform platform;
  platform.ScriptRandom({14, 0});
  EXPECT_EQ(DrawBallPosition(platform), 16);  // "the ball draws 15"
  EXPECT_EQ(DrawBallPosition(platform), 2);
}

TEST(BallDraw, EveryFinalPositionHasProbabilityOneEighth) {
  VirtualPlatform platform;
  platform.SeedRandom(20240611);
  constexpr int kDraws = 80'000;
  std::array<std::int64_t, 17> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int p = DrawBallPosition(platform);
    ASSERT_TRUE(p >= 2 && p <= 16 && p % 2 == 0) << p;
    ++counts[static_cast<std::size_t>(p)];
  }
  const double expected = kDraws / 8.0;
  double chiSquare = 0;
  for (int p = 2; p <= 16; p += 2) {
    const double d = static_cast<double>(counts[static_cast<std::size_t>(p)]) - expected;
    chiSquare += d * d / expected;
  }
  // The 99 % point of chi-square with 7 degrees of freedom.
  EXPECT_LT(chiSquare, 18.475);
  // Red and black, half each, within the same confidence (chi-square, 1 degree: 6.635).
  const double red = static_cast<double>(counts[4] + counts[8] + counts[12] + counts[16]);
  const double half = kDraws / 2.0;
  EXPECT_LT(2 * (red - half) * (red - half) / half, 6.635);
}

}  // namespace
}  // namespace zibor
