/*
 * Handles the bet controls: choosing how many lines play, starting a spin at a chosen bet per
 * line, and inserting coins. PlayClick changes the bet and checks the credit only when no
 * free-spin series exists, so a series keeps its bet. It disables the bet buttons and clears the
 * last spin's markers. It runs StartSpin, then any held Options click, and only then enables the
 * buttons again.
 */
#include "game/bets.h"

#include "game/menu_commands.h"
#include "game/start_spin.h"
#include "machine/checked_sum.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"
#include "players/player_slots.h"
#include "presentation/cell_animation.h"
#include "presentation/line_display.h"
#include "reels/strips.h"

namespace zibor {
namespace {

void EnableBetButtons(MainForm& f, bool enabled) {
  f.COINSIN.enabled = enabled;
  for (int i = 1; i <= 6; ++i) f.play[static_cast<std::size_t>(i)].enabled = enabled;
  for (int i = 1; i <= 5; ++i) f.payline[static_cast<std::size_t>(i)].enabled = enabled;
}

}  // namespace

void PaylineClick(Machine& m, int index) {
  if (index < 1 || index > 5) return;
  m.state.linesPlayed = kLinesOfPaylineButton[static_cast<std::size_t>(index)];
  for (int n = 1; n <= kLineCount; ++n) m.form.l[static_cast<std::size_t>(n)].picture = n;
  for (int n = m.state.linesPlayed + 1; n <= kLineCount; ++n) m.form.l[static_cast<std::size_t>(n)].picture = n + 20;
  for (int c = 1; c <= kCellCount; ++c) m.form.flasher[static_cast<std::size_t>(c)].visible = false;
  RestartLineBlink(m);
}

void PlayClick(Machine& m, int index) {
  if (index < 1 || index > 6) return;
  MachineState& s = m.state;
  if (!SeriesExists(s)) {
    stopSound(m);
    s.freeSpinsWin = 0;
    s.gambleStake = 0;
    s.collectedSeriesWin = 0;
    s.rollCounter = 0;
    s.betPerLine = kBetOfPlayButton[static_cast<std::size_t>(index)];
    // The bet per line is already changed when a short credit refuses the spin. The no-credit
    // panel then shows, and COINS IN is enabled so coins can be added.
    if (m.currentPlayer.credits < TotalBet(s)) {
      playSound(m, Sound::sndNoCredit);
      m.form.SSPanel1Visible = true;
      m.form.COINSIN.enabled = true;
      return;
    }
  }
  EnableBetButtons(m.form, false);
  m.Timer1.SetEnabled(false);
  m.Timer2.SetEnabled(false);
  m.Timer4.SetEnabled(false);
  if (!SeriesExists(s)) {
    m.form.doublebutton.visible = true;
    m.form.LABWIN.caption = "Good Luck";
    m.form.lblwin.caption = " ";
    m.form.lbllast.caption = DollarText(TotalBet(s));
    m.Timerwincounter.SetEnabled(false);
  }
  // These are cleared before the draw because PayLine judges picture runs against bestCount, and a
  // count left from the last spin would suppress pays.
  for (int r = 1; r <= kReelCount; ++r) s.scatterCell[static_cast<std::size_t>(r)] = 0;
  s.bestCount = {};
  ResetCellAnimations(m);
  ++m.spinsInPlay;
  StartSpin(m);
  --m.spinsInPlay;
  s.keyPressCount = 0;
  // An Options click held while the spin was in play is handled here, where the
  // spin request yields once it is settled.
  RunHeldOptions(m);
  m.platform.Yield();
  EnableBetButtons(m.form, true);
}

void COINSINClick(Machine& m) {
  PlayerRecord& p = m.currentPlayer;
  // Both sums are formed in 64 bits, so a sum past the 32-bit range is caught before either
  // counter changes.
  const std::int64_t credits = std::int64_t{p.credits} + kCoinsPerInsert;
  const std::int64_t invested = std::int64_t{p.totalInvested} + kCoinsPerInsert;
  // Coins that the counters could not hold are refused: nothing changes.
  if (!FitsInt32(credits) || !FitsInt32(invested)) return;
  m.form.SSPanel1Visible = false;
  p.credits = static_cast<std::int32_t>(credits);
  p.totalInvested = static_cast<std::int32_t>(invested);
  ShowCredit(m);
  m.form.keyPreview = true;
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

}  // namespace zibor
