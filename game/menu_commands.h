#pragma once
// The credit commands and the Options command of the main window's menu.

#include <cstdint>

namespace zibor {

struct Machine;

// Quick Credit: 5000 coins at a time while the credit is at most 45000; past
// that the limit message and no change. Nothing while free spins exist.
void QuickCredit(Machine& m);
// Zero Credit: the credit is thrown away and taken out of the coins invested;
// the gamble offer is withdrawn with it.
void ZeroCredit(Machine& m);
// Options: nothing while free spins exist or the gamble panel is shown;
// otherwise the gamble offer is withdrawn, the main window disabled and the
// options window shown at the screen's corner. The options window writes the
// player, reads it back and may hand the game to another slot: clicked while a
// spin is in play (in one of its yields) it is held, and runs once the spin has
// settled and kept its player.
void OptionsCommand(Machine& m);
// Runs an Options click held during a spin, once no spin is in play.
void RunHeldOptions(Machine& m);

inline constexpr std::int32_t kQuickCreditCoins = 5000;
inline constexpr std::int32_t kQuickCreditLimit = 50000;

}  // namespace zibor
