/*
 * Carries out the menu's credit and Options commands on the current player's record, keeping the
 * record after each credit change. While a spin is in play, an Options click is parked in
 * optionsHeld, and RunHeldOptions replays it once spinsInPlay is back to zero.
 */
#include "game/menu_commands.h"

#include "machine/coin_math.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"
#include "players/options_window.h"
#include "players/player_slots.h"

namespace zibor {

void QuickCredit(Machine& m) {
  if (m.state.freeSpinsAwarded > 0) return;
  stopSound(m);
  PlayerRecord& p = m.currentPlayer;
  // The sum is formed in 64 bits so it cannot overflow: 45000 + 5000 = 50000 passes, while 45001
  // is refused.
  if (std::int64_t{p.credits} + kQuickCreditCoins <= kQuickCreditLimit) {
    p.credits = AddCoins(p.credits, kQuickCreditCoins);
    p.totalInvested = AddCoins(p.totalInvested, kQuickCreditCoins);
    m.form.SSPanel1Visible = false;
    ShowCredit(m);
    m.form.keyPreview = true;
    KeepCurrentPlayer(m, KeepMoment::Settled);
  } else {
    m.platform.ShowMessage("SLOT_ZIBOR",
                           "Sorry... You've reached the limit, \rPlease lose some more first\r"
                           "(Shouldn'nine take long !!!)",
                           MessageIcon::Information);
  }
}

void ZeroCredit(Machine& m) {
  stopSound(m);
  PlayerRecord& p = m.currentPlayer;
  // The difference is formed in 64 bits before ClampToCoins brings it back to the coin type.
  p.totalInvested = ClampToCoins(std::int64_t{p.totalInvested} - p.credits);
  p.credits = 0;
  ShowCredit(m);
  // The win just cashed out can no longer be gambled, as after Options.
  m.form.doublebutton.enabled = false;
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

void OptionsCommand(Machine& m) {
  // The hold comes before the free-spin and gamble checks; RunHeldOptions applies those checks
  // later through this same function.
  if (m.spinsInPlay > 0) {
    m.optionsHeld = true;
    return;
  }
  if (m.state.freeSpinsAwarded > 0 || m.form.pandoubleVisible) return;
  stopSound(m);
  m.form.doublebutton.enabled = false;
  m.form.window.enabled = false;
  ShowOptionsWindow(m);
}

void RunHeldOptions(Machine& m) {
  if (!m.optionsHeld || m.spinsInPlay > 0) return;
  m.optionsHeld = false;
  // Checked as if clicked now: a series the spin awarded, or an ending asked
  // for meanwhile, refuses it.
  if (!m.ending) OptionsCommand(m);
}

}  // namespace zibor
