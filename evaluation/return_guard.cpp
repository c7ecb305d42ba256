/*
 * Voids a big win while the lifetime return, computed from the statistics already booked and
 * floored to a whole percent, exceeds kGuardPercent.
 */
#include "evaluation/return_guard.h"

#include <cmath>

namespace zibor {

bool ReturnGuardVoids(std::int32_t totalWon, std::int32_t totalWagered, std::int32_t spinWin, std::int16_t totalBet) {
  if (totalWon == 0 || totalWagered == 0) return false;
  const double percent = std::floor(static_cast<double>(totalWon) / static_cast<double>(totalWagered) * 100.0);
  return percent > kGuardPercent && std::int64_t{spinWin} >= 2 * std::int64_t{totalBet};
}

}  // namespace zibor
