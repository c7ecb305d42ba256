#pragma once
// The grid of five reels by three rows, the cell numbers, the twenty paylines,
// the lines through each cell (`rowLines`) and each reel's `reelCode`.

#include <array>
#include <cstdint>
#include <span>

#include "machine/machine_state.h"
#include "reels/strips.h"

namespace zibor {

enum class Row : std::uint8_t { Top, Middle, Bottom };
inline constexpr int kRowCount = 3;
inline constexpr std::array<Row, kRowCount> kRows{Row::Top, Row::Middle, Row::Bottom};

constexpr int RowIndex(Row row) { return static_cast<int>(row); }

// Cell numbers run down reel 1, up reel 2, down reel 3, up reel 4, down reel 5;
// they are also the index of the `flasher` picture over the cell.
constexpr std::int16_t CellNumber(int reel, Row row) {
  const int first = 3 * (reel - 1);
  const int r = RowIndex(row);
  return static_cast<std::int16_t>(reel % 2 == 1 ? first + r + 1 : first + 3 - r);
}

// Each reel's code; no two sets of reels have the same sum of codes. Index 1..5.
inline constexpr std::array<std::int16_t, kReelCount + 1> reelCode{0, 8, 7, 6, 10, 20};

// The row each payline takes on reels 1..5: kPaylines[line - 1][reel - 1].
inline constexpr std::array<std::array<Row, kReelCount>, kLineCount> kPaylines = [] {
  constexpr Row T = Row::Top, M = Row::Middle, B = Row::Bottom;
  return std::array<std::array<Row, kReelCount>, kLineCount>{{
      /*  1 */ {M, M, M, M, M},
      /*  2 */ {T, T, T, T, T},
      /*  3 */ {B, B, B, B, B},
      /*  4 */ {T, M, B, M, T},
      /*  5 */ {B, M, T, M, B},
      /*  6 */ {T, T, M, T, T},
      /*  7 */ {B, B, M, B, B},
      /*  8 */ {M, T, T, T, M},
      /*  9 */ {M, B, B, B, M},
      /* 10 */ {M, M, T, M, M},
      /* 11 */ {M, M, B, M, M},
      /* 12 */ {T, M, M, M, T},
      /* 13 */ {B, M, M, M, B},
      /* 14 */ {T, M, T, M, T},
      /* 15 */ {M, T, M, T, M},
      /* 16 */ {B, M, B, M, B},
      /* 17 */ {M, B, M, B, M},
      /* 18 */ {T, B, T, B, T},
      /* 19 */ {B, T, B, T, B},
      /* 20 */ {M, T, B, T, M},
  }};
}();

constexpr Row PaylineRow(int line, int reel) {
  return kPaylines[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(reel - 1)];
}

// The lines through one cell, in the order the reels add them.
struct RowLineList {
  std::array<std::int8_t, 9> lines{};
  int count = 0;

  constexpr std::span<const std::int8_t> Lines() const {
    return std::span<const std::int8_t>(lines.data(), static_cast<std::size_t>(count));
  }
};

namespace detail {
// Builds a list from its lines; a braced list keeps the table below readable.
template <typename... L>
constexpr RowLineList Lines(L... line) {
  return RowLineList{{static_cast<std::int8_t>(line)...}, static_cast<int>(sizeof...(L))};
}
}  // namespace detail

// rowLines[reel - 1][row]: the three lists of a reel partition the lines 1..20.
inline constexpr std::array<std::array<RowLineList, kRowCount>, kReelCount> rowLines = [] {
  using detail::Lines;
  return std::array<std::array<RowLineList, kRowCount>, kReelCount>{{
      {{Lines(2, 4, 6, 12, 14, 18), Lines(1, 8, 9, 10, 11, 15, 17, 20), Lines(3, 5, 7, 13, 16, 19)}},
      {{Lines(2, 6, 8, 15, 19, 20), Lines(1, 4, 5, 10, 11, 12, 13, 14, 16), Lines(3, 7, 9, 17, 18)}},
      {{Lines(2, 5, 8, 10, 14, 18), Lines(1, 6, 7, 12, 13, 15, 17), Lines(3, 4, 9, 11, 16, 19, 20)}},
      {{Lines(2, 6, 8, 15, 19, 20), Lines(1, 4, 5, 10, 11, 12, 13, 14, 16), Lines(3, 7, 9, 17, 18)}},
      {{Lines(2, 4, 6, 12, 14, 18), Lines(1, 8, 9, 10, 11, 15, 17, 20), Lines(3, 5, 7, 13, 16, 19)}},
  }};
}();

constexpr const RowLineList& RowLinesOf(int reel, Row row) {
  return rowLines[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(RowIndex(row))];
}

}  // namespace zibor
