#pragma once
// What each bet and line button stands for, and the total bet of a spin: read by
// the buttons under the reels, the free-spin series and the collection of its win.

#include <array>
#include <cstdint>

#include "machine/machine_state.h"

namespace zibor {

// betPerLine of play(1..6) and linesPlayed of payline(1..5); element 0 unused.
inline constexpr std::array<std::int16_t, 7> kBetOfPlayButton{0, 1, 2, 3, 5, 10, 20};
inline constexpr std::array<std::int16_t, 6> kLinesOfPaylineButton{0, 1, 5, 10, 15, 20};
inline constexpr std::int32_t kCoinsPerInsert = 20;

// The total bet of a spin, a 16-bit product (at most 20 x 20 = 400).
constexpr std::int16_t TotalBet(const MachineState& s) {
  return static_cast<std::int16_t>(s.betPerLine * s.linesPlayed);
}

// The bet button play(1..6) of a bet per line 1, 2, 3, 5, 10 or 20; 0 for any
// other bet (no bet button pressed yet).
constexpr int BetButtonOf(std::int16_t betPerLine) {
  switch (betPerLine) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 5: return 4;
    case 10: return 5;
    case 20: return 6;
    default: return 0;
  }
}

}  // namespace zibor
