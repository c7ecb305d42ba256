#pragma once
// The SCATTER pay and the line pays of one spin, from its line sums. Line pays are
// multiples of the bet per line, SCATTER pays multiples of the total bet; a WILD
// anywhere on a line doubles every pay of that line. Every product of a bet and a
// pay is formed in 32 bits.

#include <array>
#include <cstdint>

#include "machine/symbols.h"
#include "reels/line_sums.h"

namespace zibor {

// The order in which the symbols of a line are examined. The order matters: the
// guard below only stops a shorter PIC1/PIC2/PIC3 run met after a longer one.
inline constexpr std::array<Symbol, kPayingSymbolCount> kEvaluationOrder{
    Symbol::PIC3, Symbol::PIC1, Symbol::PIC2, Symbol::TEN,
    Symbol::KING, Symbol::QUEEN, Symbol::PIC4, Symbol::JACK};

// The SCATTER pay in coins: 2, 5, 10 or 50 times the total bet for 2..5 SCATTERs.
std::int32_t ScatterPay(std::int16_t scatterCount, std::int16_t betPerLine, std::int16_t linesPlayed);

// What line `line` pays in coins. Sets `lineWon` to the line's number and
// `bestCount` to the run of each symbol paid; a `bestCount` already above a
// PIC1/PIC2/PIC3 run of 2..4 keeps that run from being paid.
std::int32_t PayLine(const LineHits& lineHits, int line, bool wildOnTheLine, std::int16_t betPerLine,
                     std::int16_t& bestCount, std::int16_t& lineWon);

// The pays of lines 1..linesPlayed, line by line as PayLine.
std::int32_t PayLines(const LineHits& lineHits, const LineMarkers& wildOnLine, std::int16_t betPerLine,
                      std::int16_t linesPlayed, LineMarkers& bestCount, LineMarkers& lineWon);

}  // namespace zibor
