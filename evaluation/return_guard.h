#pragma once
// The return guard: while the player's lifetime return, floored to a whole
// percent, is above 87, an outcome that wins at least twice the total bet is
// voided unseen and drawn again.

#include <cstdint>

namespace zibor {

inline constexpr int kGuardPercent = 87;

// Whether an outcome winning `spinWin` on `totalBet` is void, judged on the
// statistics with this outcome already booked. With either statistic at 0 the
// guard does not apply.
bool ReturnGuardVoids(std::int32_t totalWon, std::int32_t totalWagered, std::int32_t spinWin, std::int16_t totalBet);

}  // namespace zibor
