#pragma once
// Money on screen: coins as plain counts, dollars as "$ " and coins / 100 with
// only as many decimals as needed (1250 -> "$ 12.5", 1200 -> "$ 12", 5 -> "$ 0.05").

#include <cstdint>
#include <string>

namespace zibor {

struct Machine;

std::string DollarText(std::int64_t coins);

// Writes the credit to PANELBANK (coins) and Lblcredit (dollars).
void ShowCredit(Machine& m);

}  // namespace zibor
