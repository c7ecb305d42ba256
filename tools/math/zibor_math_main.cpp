// zibor-math: the game's math for the people who build it.
//   zibor-math                 the odds of one spin at 1, 5, 10, 15 and 20 lines,
//                              by enumerating every combination of stops
#include <chrono>
#include <cstdio>
#include <string_view>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return Report();
  std::fprintf(stderr, "usage: %s\n", argv[0]);
  return 2;
}
