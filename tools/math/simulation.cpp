#include "tools/math/simulation.h"

#include "game/bets.h"
#include "game/commands.h"
#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"

namespace zibor::math {
namespace {

// The button that gives `value` in a table indexed from 1, or 0.
template <typename Table>
int ButtonOf(const Table& table, std::int16_t value) {
  for (std::size_t i = 1; i < table.size(); ++i)
    if (table[i] == value) return static_cast<int>(i);
  return 0;
}

constexpr std::int32_t kStartCredit = 1'000'000'000;
// A series that has not moved for this long has stopped playing by itself.
constexpr std::int64_t kSeriesStallMs = 10 * 60 * 1000;

}  // namespace

double SimulationResult::LifetimeReturnPercent() const {
  return totalWagered == 0 ? 0.0 : 100.0 * static_cast<double>(totalWon) / static_cast<double>(totalWagered);
}

std::optional<SimulationResult> Simulate(const SimulationOptions& options, std::string& error) {
  const int paylineButton = ButtonOf(kLinesOfPaylineButton, options.lines);
  const int playButton = ButtonOf(kBetOfPlayButton, options.bet);
  if (paylineButton == 0 || playButton == 0) {
    error = "lines must be 1, 5, 10, 15 or 20 and the bet 1, 2, 3, 5, 10 or 20";
    return std::nullopt;
  }
  VirtualPlatform platform;
  platform.recordEvents = false;
  platform.SeedRandom(options.seed);
  Machine m(platform);
  m.keepsPlayer = false;  // a simulated player has no slot file to write
  m.currentPlayer = PlayerRecord{};
  m.currentPlayer.credits = kStartCredit;
  PaylineClick(m, paylineButton);

  SimulationResult result;
  while (result.spins < options.spins) {
    while (m.currentPlayer.credits < std::int32_t{options.bet} * options.lines) COINSINClick(m);
    const std::int32_t gamesBefore = m.currentPlayer.gamesPlayed;
    PlayClick(m, playButton);
    ++result.spins;
    ++result.paidSpins;
    // A series plays itself on its timers; follow the clock until it is finished.
    std::int16_t played = m.state.freeSpinsPlayed;
    std::int64_t stillSince = platform.Now();
    while (SeriesPlaying(m.state)) {
      platform.RunFor(1000);
      if (m.state.freeSpinsPlayed != played) {
        played = m.state.freeSpinsPlayed;
        stillSince = platform.Now();
      } else if (platform.Now() - stillSince > kSeriesStallMs) {
        error = "a free-spin series stopped playing by itself";
        return std::nullopt;
      }
      platform.pauses.clear();
      platform.waves.clear();
    }
    if (m.state.freeSpinsAwarded >= 1) {
      result.spins += m.state.freeSpinsPlayed - 1;  // the awarding spin is counted above
      OnMainCommand(m, MainCommand::takewin);
      if (m.state.freeSpinsAwarded >= 1) {
        error = "the total of a free-spin series could not be collected";
        return std::nullopt;
      }
    }
    if (m.currentPlayer.gamesPlayed == gamesBefore) {
      error = "the player's statistics cannot hold more spins";
      return std::nullopt;
    }
    platform.pauses.clear();
    platform.waves.clear();
  }
  result.totalWon = m.currentPlayer.totalWon;
  result.totalWagered = m.currentPlayer.totalWagered;
  result.gamesPlayed = m.currentPlayer.gamesPlayed;
  return result;
}

}  // namespace zibor::math
