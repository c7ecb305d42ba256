#pragma once
// The ten symbols of the reels. The eight paying symbols come first, so they
// can index the line sums directly.

#include <array>
#include <cstdint>
#include <string_view>

namespace zibor {

enum class Symbol : std::uint8_t { PIC1, PIC2, PIC3, PIC4, KING, QUEEN, JACK, TEN, WILD, SCATTER };

inline constexpr int kPayingSymbolCount = 8;
inline constexpr int kSymbolCount = 10;

constexpr bool IsPaying(Symbol s) { return static_cast<int>(s) < kPayingSymbolCount; }
constexpr int Index(Symbol s) { return static_cast<int>(s); }

inline constexpr std::array<std::string_view, kSymbolCount> kSymbolNames = {
    "PIC1", "PIC2", "PIC3", "PIC4", "KING", "QUEEN", "JACK", "TEN", "WILD", "SCATTER"};

}  // namespace zibor
