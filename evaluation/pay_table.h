#pragma once
// What each symbol pays. Line pays are multiples of the bet per line for a run of
// 2..5 from reel 1 (0: that run pays nothing); SCATTER pays are multiples of the
// total bet by the number of SCATTERs in view. The paytable picture is drawn from
// these same tables.

#include <array>
#include <cstdint>

#include "machine/symbols.h"

namespace zibor {

// kLinePays[symbol][run 0..5]
inline constexpr std::array<std::array<std::int32_t, 6>, kPayingSymbolCount> kLinePays = {{
    /* PIC1  */ {0, 0, 5, 100, 1000, 2000},
    /* PIC2  */ {0, 0, 5, 20, 100, 1000},
    /* PIC3  */ {0, 0, 5, 20, 100, 1000},
    /* PIC4  */ {0, 0, 0, 20, 50, 200},
    /* KING  */ {0, 0, 0, 10, 20, 150},
    /* QUEEN */ {0, 0, 0, 10, 20, 100},
    /* JACK  */ {0, 0, 0, 5, 20, 100},
    /* TEN   */ {0, 0, 0, 5, 20, 100},
}};

// kScatterPays[scatterCount 0..5]
inline constexpr std::array<std::int32_t, 6> kScatterPays = {0, 0, 2, 5, 10, 50};

inline constexpr int kFreeSpinsPerAward = 16;
inline constexpr int kScattersForFreeSpins = 3;

constexpr std::int32_t LinePay(Symbol s, int run) {
  return kLinePays[static_cast<std::size_t>(Index(s))][static_cast<std::size_t>(run)];
}

}  // namespace zibor
