#include "tools/math/simulation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace zibor::math {
namespace {

TEST(Simulation, PlaysTheSpinsThroughTheHandlersWithTheGuard) {
  std::string error;
  const SimulationOptions options{.spins = 3000, .seed = 11, .lines = 10, .bet = 2};
  const auto first = Simulate(options, error);
  ASSERT_TRUE(first) << error;
  EXPECT_GE(first->spins, 3000);
  EXPECT_GT(first->spins, first->paidSpins) << "free spins were played";
  // A series, free spins and all, counts as the one paid spin that won it.
  EXPECT_EQ(first->gamesPlayed, first->paidSpins);
  EXPECT_EQ(first->totalWagered, first->paidSpins * 20);
  // Without the return guard a spin returns about 170 %; with it the player's
  // return is held where the guard starts to void.
  EXPECT_GT(first->LifetimeReturnPercent(), 80.0);
  EXPECT_LT(first->LifetimeReturnPercent(), 90.0);

}

TEST(Simulation, WritesNoPlayerFile) {
  // Run in a folder of players, the simulator must not put its player in slot 1.
  testing::TempDir dir;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::string error;
  const auto result = Simulate({.spins = 200, .seed = 3, .lines = 20, .bet = 1}, error);
  std::filesystem::current_path(was);
  ASSERT_TRUE(result) << error;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Simulation, TheSeedDecidesTheSpins) {
  std::string error;
  const auto first = Simulate({.spins = 300, .seed = 11, .lines = 20, .bet = 1}, error);
  const auto again = Simulate({.spins = 300, .seed = 11, .lines = 20, .bet = 1}, error);
  const auto otherSeed = Simulate({.spins = 300, .seed = 12, .lines = 20, .bet = 1}, error);
  ASSERT_TRUE(first && again && otherSeed) << error;
  EXPECT_EQ(again->totalWon, first->totalWon);
  EXPECT_NE(otherSeed->totalWon, first->totalWon);
}

TEST(Simulation, RefusesLinesAndBetsTheGameDoesNotOffer) {
  for (const auto& [lines, bet] : {std::pair<std::int16_t, std::int16_t>{7, 1}, {20, 4}, {0, 1}, {20, 0}}) {
    std::string error;
    EXPECT_FALSE(Simulate({.spins = 10, .seed = 1, .lines = lines, .bet = bet}, error)) << lines << " x " << bet;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace zibor::math
