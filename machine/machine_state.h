#pragma once
// The game state of the main window. Widths are part of the behaviour: 16-bit
// where the game counts in 16 bits, 32-bit for coins and statistics. Arrays
// are indexed from 1 as the game names them; element 0 is unused.

#include <array>
#include <cstdint>

#include "machine/symbols.h"

namespace zibor {

inline constexpr int kLineCount = 20;
inline constexpr int kCellCount = 15;

struct MachineState {
  std::int16_t betPerLine = 0;
  std::int16_t linesPlayed = 20;
  std::int32_t spinWin = 0;
  std::int16_t freeSpinsAwarded = 0;
  std::int16_t freeSpinsPlayed = 0;
  std::int32_t freeSpinsWin = 0;

  std::int16_t scatterCount = 0;
  std::array<std::int16_t, 6> scatterCell{};
  std::array<std::int16_t, 6> wildCell{};
  std::array<std::int16_t, 6> reelStop{};
  std::array<std::int32_t, 6> reelTop{};
  // lineHits[symbol index 0..7][line 1..20]
  std::array<std::array<std::int16_t, kLineCount + 1>, kPayingSymbolCount> lineHits{};
  std::array<std::int16_t, kLineCount + 1> wildOnLine{};
  std::array<std::int16_t, kLineCount + 1> lineWon{};
  std::array<std::int16_t, kLineCount + 1> bestCount{};

  // Winning-line display.
  std::int16_t displayLine = 0;
  std::int16_t displayTick = 0;
  std::int16_t blinkPhase = 0;

  // Roll-up and cell animations.
  std::int32_t rollCounter = 0;
  std::int16_t rollStep = 0;
  std::int16_t scatterFrame = 0;
  std::int16_t wildFrame = 0;

  // Gamble.
  std::int32_t gambleStake = 0;
  std::int32_t collectedSeriesWin = 0;
  // What the open gamble began from (the spin's win or the collected series
  // total), so its collection adds only what the gamble itself gained to totalWon.
  std::int32_t gambleBasis = 0;

  // Keyboard guard against a second spin.
  std::int16_t keyPressCount = 0;
};

// A free-spin series exists from its award until Take Win collects it, and is
// playing while spins of it are left.
inline bool SeriesExists(const MachineState& s) { return s.freeSpinsAwarded >= 1; }
inline bool SeriesPlaying(const MachineState& s) { return SeriesExists(s) && s.freeSpinsPlayed < s.freeSpinsAwarded; }

}  // namespace zibor
