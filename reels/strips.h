#pragma once
// The five reel strips, 29 cells each, top to bottom. Stop s (1..22) rests with
// cells s+1, s+2 and s+3 in the top, middle and bottom rows. The strip pictures
// are composed from this same table, so picture and rules cannot disagree.

#include <array>

#include "machine/symbols.h"

namespace zibor {

inline constexpr int kReelCount = 5;
inline constexpr int kStripCells = 29;
inline constexpr int kStopCount = 22;
inline constexpr int kCellTwips = 1500;

namespace strip_symbols {
inline constexpr Symbol W = Symbol::WILD, S = Symbol::SCATTER, P1 = Symbol::PIC1, P2 = Symbol::PIC2,
                        P3 = Symbol::PIC3, P4 = Symbol::PIC4, K = Symbol::KING, Q = Symbol::QUEEN,
                        J = Symbol::JACK, T = Symbol::TEN;
}

// kStrips[reel 0..4][cell 0..28]
inline constexpr std::array<std::array<Symbol, kStripCells>, kReelCount> kStrips = [] {
  using namespace strip_symbols;
  return std::array<std::array<Symbol, kStripCells>, kReelCount>{{
      {T, S, J, K, T, P4, J, P3, T, Q, P4, T, P4, J, K, Q, P4, P3, P2, K, P4, W, P1, S, J, P3, S, J, P1},
      {K, T, W, K, Q, T, J, Q, J, S, P3, P2, Q, J, Q, K, T, P4, K, Q, J, P1, K, T, P3, W, K, J, P4},
      {P4, S, T, Q, P4, P2, J, P3, T, P4, P2, W, T, P4, J, Q, P3, P1, P4, T, P3, J, K, P2, T, P3, Q, K, W},
      {S, P3, P2, Q, K, T, K, S, P3, P2, Q, W, J, T, K, P4, T, J, P1, P4, T, P3, Q, P4, P2, W, K, P4, P2},
      {K, T, P4, K, Q, P2, P3, J, W, S, P3, J, P4, Q, P2, J, P4, P3, K, P1, P3, K, J, T, P4, Q, P1, Q, J},
  }};
}();

// The symbol that strip `reel` (1..5) shows in `row` (0 top, 1 middle, 2 bottom) at `stop` (1..22).
constexpr Symbol StripSymbolAt(int reel, int stop, int row) {
  return kStrips[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop + row)];
}

}  // namespace zibor
