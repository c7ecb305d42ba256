#pragma once
// The outcome of a spin in the form the evaluation reads: for every paying symbol
// and line the sum of the codes of the reels whose cell on the line shows the
// symbol or a WILD (`lineHits`), a WILD marker per line (`wildOnLine`), and where
// the SCATTERs and WILDs stand. Each reel is added on its own, so the sums are
// built one reel at a time.

#include <array>
#include <concepts>
#include <cstdint>

#include "machine/machine_state.h"
#include "machine/symbols.h"
#include "reels/paylines.h"
#include "reels/strips.h"

namespace zibor {

using LineHits = std::array<std::array<std::int16_t, kLineCount + 1>, kPayingSymbolCount>;
using LineMarkers = std::array<std::int16_t, kLineCount + 1>;  // lines 1..20
using ReelCells = std::array<std::int16_t, kReelCount + 1>;    // reels 1..5

// The three symbols a reel shows at rest, top to bottom.
using ReelWindow = std::array<Symbol, kRowCount>;

// The window of `reel` (1..5) resting at `stop` (1..22).
ReelWindow ReelWindowAt(int reel, int stop);

// The outcome fields on their own, for the rules and the tools; MachineState holds
// the same fields under the same names, so both take the same functions.
struct SpinOutcome {
  LineHits lineHits{};
  LineMarkers wildOnLine{};
  std::int16_t scatterCount = 0;
  ReelCells scatterCell{};
  ReelCells wildCell{};
};

template <typename T>
concept HoldsLineSums = requires(T& o) {
  { o.lineHits } -> std::same_as<LineHits&>;
  { o.wildOnLine } -> std::same_as<LineMarkers&>;
  { o.scatterCount } -> std::same_as<std::int16_t&>;
  { o.scatterCell } -> std::same_as<ReelCells&>;
  { o.wildCell } -> std::same_as<ReelCells&>;
};

// Clears the SCATTER and WILD cells, the SCATTER count, every line sum and every
// WILD marker, as the start of a spin does.
template <HoldsLineSums Outcome>
void ClearLineSums(Outcome& o) {
  o.scatterCell = {};
  o.wildCell = {};
  o.scatterCount = 0;
  o.lineHits = {};
  o.wildOnLine = {};
}

// Adds reel `reel` (1..5), showing `window`, into the sums. A paying symbol adds the
// reel's code to its own sum on the lines through its cell; a WILD adds it to all
// eight sums there and marks those lines; a SCATTER adds to no line, only counts.
template <HoldsLineSums Outcome>
void AddReel(Outcome& o, int reel, const ReelWindow& window) {
  const std::int16_t code = reelCode[static_cast<std::size_t>(reel)];
  for (Row row : kRows) {
    const Symbol symbol = window[static_cast<std::size_t>(RowIndex(row))];
    const std::int16_t cell = CellNumber(reel, row);
    const RowLineList& through = RowLinesOf(reel, row);
    if (IsPaying(symbol)) {
      auto& sums = o.lineHits[static_cast<std::size_t>(Index(symbol))];
      for (std::int8_t n : through.Lines()) sums[static_cast<std::size_t>(n)] += code;
    } else if (symbol == Symbol::WILD) {
      for (std::int8_t n : through.Lines()) {
        for (auto& sums : o.lineHits) sums[static_cast<std::size_t>(n)] += code;
        // An assignment, not a sum: only a non-zero marker means anything.
        o.wildOnLine[static_cast<std::size_t>(n)] = code;
      }
      o.wildCell[static_cast<std::size_t>(reel)] = cell;
    } else {
      o.scatterCount = static_cast<std::int16_t>(o.scatterCount + 1);
      o.scatterCell[static_cast<std::size_t>(reel)] = cell;
    }
  }
}

// The run from reel 1 that a line sum stands for: how many reels in a row, from
// reel 1, carry the symbol (0 when reel 1 does not). A value no set of reels adds
// up to counts as no run.
int RunFromReel1(std::int16_t sum);

}  // namespace zibor
