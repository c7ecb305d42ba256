#pragma once
// What each symbol's picture shows, in the words a player reading the reels or
// the pay table aloud would use. The two specials keep their printed names.

#include <array>
#include <string_view>

#include "machine/symbols.h"

namespace zibor {

inline constexpr std::array<std::string_view, kSymbolCount> kSymbolShownNames = {
    "Crown", "Diamond", "Bell", "Cherries", "King", "Queen", "Jack", "Ten", "WILD", "SCATTER"};

constexpr std::string_view PictureName(Symbol s) { return kSymbolShownNames[static_cast<std::size_t>(Index(s))]; }

}  // namespace zibor
