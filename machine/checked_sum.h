#pragma once
// Coin amounts and statistics are 32-bit. Sums are formed in 64 bits and only
// stored when they fit; a change that would leave the range is refused whole.

#include <cstdint>
#include <limits>

namespace zibor {

constexpr bool FitsInt32(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace zibor
