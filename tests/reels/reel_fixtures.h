#pragma once
// Small string fixtures for reel windows: "W W P1 P1 K" names five symbols, one
// per reel (W S P1 P2 P3 P4 K Q J T); a grid is three such rows, top to bottom.

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "machine/symbols.h"
#include "reels/line_sums.h"

namespace zibor::testing {

inline Symbol ParseSymbol(std::string_view token) {
  static constexpr std::array<std::pair<std::string_view, Symbol>, kSymbolCount> kTokens{{
      {"W", Symbol::WILD}, {"S", Symbol::SCATTER}, {"P1", Symbol::PIC1}, {"P2", Symbol::PIC2},
      {"P3", Symbol::PIC3}, {"P4", Symbol::PIC4}, {"K", Symbol::KING}, {"Q", Symbol::QUEEN},
      {"J", Symbol::JACK}, {"T", Symbol::TEN},
  }};
  for (const auto& [name, symbol] : kTokens)
    if (name == token) return symbol;
  throw std::invalid_argument("unknown symbol " + std::string(token));
}

// Five symbols, one per reel.
inline std::array<Symbol, kReelCount> ParseRow(std::string_view row) {
  std::istringstream in{std::string(row)};
  std::array<Symbol, kReelCount> symbols{};
  std::string token;
  for (auto& s : symbols) {
    if (!(in >> token)) throw std::invalid_argument("a row needs five symbols: " + std::string(row));
    s = ParseSymbol(token);
  }
  if (in >> token) throw std::invalid_argument("a row has only five symbols: " + std::string(row));
  return symbols;
}

using Grid = std::array<ReelWindow, kReelCount>;  // reel 1..5 at index 0..4

inline Grid ParseGrid(std::string_view top, std::string_view middle, std::string_view bottom) {
  const auto t = ParseRow(top), m = ParseRow(middle), b = ParseRow(bottom);
  Grid grid{};
  for (std::size_t r = 0; r < grid.size(); ++r) grid[r] = {t[r], m[r], b[r]};
  return grid;
}

// Every reel shows its symbol in all three rows, so every line shows `line`.
inline Grid EveryLineShows(std::string_view line) { return ParseGrid(line, line, line); }

inline SpinOutcome OutcomeOf(const Grid& grid) {
  SpinOutcome o;
  for (int reel = 1; reel <= kReelCount; ++reel) AddReel(o, reel, grid[static_cast<std::size_t>(reel - 1)]);
  return o;
}

}  // namespace zibor::testing
