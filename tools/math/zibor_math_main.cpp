// zibor-math: the game's math for the people who build the game.
//   zibor-math
//       the odds of one spin at 1, 5, 10, 15 and 20 lines, by enumerating every
//       combination of stops through the game's rules
//   zibor-math --simulate N [--seed S] [--lines L] [--bet B]
//       N spins (free spins included) through the game's handlers on the virtual
//       platform, return guard included, from a new player
//   zibor-math --strips
//       the five reel strips, top to bottom, each cell named as its picture shows
//       it (what a screen reader reads from the reels)
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "machine/symbol_names.h"
#include "reels/strips.h"
#include "tools/math/simulation.h"
#include "tools/math/spin_enumeration.h"

namespace {

using namespace zibor::math;

void PrintBlock(std::int16_t lines) {
  const auto start = std::chrono::steady_clock::now();
  const OutcomeTotals totals = Enumerate(lines);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const MathFigures f = FiguresOf(totals, lines);
  std::printf("lines: %d\n", lines);
  std::printf("rtp_percent: %.6f\n", f.rtpPercent);
  std::printf("hit_frequency: %.9f\n", f.hitFrequency);
  std::printf("p_three_or_more_scatters: %.9f\n", f.pThreeOrMoreScatters);
  std::printf("p_win_at_least_2x: %.9f\n", f.pWinAtLeast2x);
  std::printf("sd_total_bets: %.6f\n", f.sdTotalBets);
  std::printf("rtp_with_free_spins_percent: %.6f\n", f.rtpWithFreeSpinsPercent);
  std::printf("enumeration_seconds: %.6f\n", took.count());
}

int Report() {
  bool first = true;
  for (std::int16_t lines : {1, 5, 10, 15, 20}) {
    if (!first) std::printf("\n");
    first = false;
    PrintBlock(lines);
  }
  return 0;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s\n       %s --simulate N [--seed S] [--lines L] [--bet B]\n       %s --strips\n", program, program,
               program);
  return 2;
}

// A whole decimal number in [low, high], or nothing.
bool ParseNumber(std::string_view text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const int digit = c - '0';
    if (value > (high - digit) / 10) return false;  // past the limit, and never past the type
    value = value * 10 + digit;
  }
  if (value < low) return false;
  out = value;
  return true;
}

int RunSimulation(int argc, char** argv) {
  SimulationOptions options;
  options.seed = std::random_device{}();
  long long value = 0;
  if (argc < 3 || !ParseNumber(argv[2], 1, 1'000'000'000'000LL, value)) return Usage(argv[0]);
  options.spins = value;
  for (int i = 3; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return Usage(argv[0]);
    if (flag == "--seed" && ParseNumber(argv[i + 1], 0, INT64_MAX, value))
      options.seed = static_cast<std::uint64_t>(value);
    else if (flag == "--lines" && ParseNumber(argv[i + 1], 1, 20, value))
      options.lines = static_cast<std::int16_t>(value);
    else if (flag == "--bet" && ParseNumber(argv[i + 1], 1, 20, value))
      options.bet = static_cast<std::int16_t>(value);
    else
      return Usage(argv[0]);
  }
  std::string error;
  const auto result = Simulate(options, error);
  if (!result) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }
  std::printf("seed: %llu\n", static_cast<unsigned long long>(options.seed));
  std::printf("lines: %d\n", options.lines);
  std::printf("bet: %d\n", options.bet);
  std::printf("spins: %lld\n", static_cast<long long>(result->spins));
  std::printf("paid_spins: %lld\n", static_cast<long long>(result->paidSpins));
  std::printf("lifetime_return_percent: %.6f\n", result->LifetimeReturnPercent());
  std::printf("games_played: %d\n", result->gamesPlayed);
  return 0;
}

int PrintStrips() {
  for (int reel = 0; reel < zibor::kReelCount; ++reel) {
    std::printf("reel %d:", reel + 1);
    for (int cell = 0; cell < zibor::kStripCells; ++cell) {
      const std::string_view name = zibor::PictureName(zibor::kStrips[static_cast<std::size_t>(reel)][static_cast<std::size_t>(cell)]);
      std::printf("%s %.*s", cell == 0 ? "" : ",", static_cast<int>(name.size()), name.data());
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return Report();
  if (std::string_view(argv[1]) == "--strips" && argc == 2) return PrintStrips();
  if (std::string_view(argv[1]) == "--simulate") return RunSimulation(argc, argv);
  return Usage(argv[0]);
}
