#pragma once
// Coin amounts and statistics are signed 32-bit. A slot file written elsewhere
// can hold values near the limits, so sums are formed in 64 bits and kept
// inside the 32-bit range instead of wrapping.

#include <cstdint>
#include <limits>

namespace zibor {

constexpr std::int32_t ClampToCoins(std::int64_t amount) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(amount < lo ? lo : (amount > hi ? hi : amount));
}

constexpr std::int32_t AddCoins(std::int32_t a, std::int64_t b) { return ClampToCoins(std::int64_t{a} + b); }

}  // namespace zibor
