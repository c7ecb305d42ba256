#pragma once
// Plays spins through the game's own handlers on the virtual platform, return
// guard and free spins included, for the lifetime return a player would see.

#include <cstdint>
#include <optional>
#include <string>

namespace zibor::math {

struct SimulationOptions {
  std::int64_t spins = 0;  // spins to play, free spins included
  std::uint64_t seed = 1;
  std::int16_t lines = 20;
  std::int16_t bet = 1;  // coins per line
};

struct SimulationResult {
  std::int64_t spins = 0;      // at least the spins asked for: a series is played to its end
  std::int64_t paidSpins = 0;  // presses of the bet button; each series costs one of them
  std::int32_t totalWon = 0;
  std::int32_t totalWagered = 0;
  std::int32_t gamesPlayed = 0;
  double LifetimeReturnPercent() const;
};

// Nothing when the lines or the bet are not the game's, or when a free-spin
// series stopped playing by itself.
std::optional<SimulationResult> Simulate(const SimulationOptions& options, std::string& error);

}  // namespace zibor::math
