#pragma once
// The bet and line buttons and the coin button under the reels: the Click of
// `payline`(1..5), which chooses the lines played, the Click of `play`(1..6),
// which chooses the bet per line and spins, and the Click of `COINSIN`.

#include <array>
#include <cstdint>

#include "game/machine_state.h"

namespace zibor {

struct Machine;

// betPerLine of play(1..6) and linesPlayed of payline(1..5); element 0 unused.
inline constexpr std::array<std::int16_t, 7> kBetOfPlayButton{0, 1, 2, 3, 5, 10, 20};
inline constexpr std::array<std::int16_t, 6> kLinesOfPaylineButton{0, 1, 5, 10, 15, 20};
inline constexpr std::int32_t kCoinsPerInsert = 20;

// The total bet of a spin, a 16-bit product (at most 20 x 20 = 400).
constexpr std::int16_t TotalBet(const MachineState& s) {
  return static_cast<std::int16_t>(s.betPerLine * s.linesPlayed);
}

void PaylineClick(Machine& m, int index);
void PlayClick(Machine& m, int index);
void COINSINClick(Machine& m);

}  // namespace zibor
