#include "gamble/series_collection.h"

#include <cstdint>
#include <string>

#include "machine/bet_tables.h"
#include "machine/checked_sum.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"
#include "players/player_slots.h"

namespace zibor {
namespace {

// The bet button of a bet per line, as the space bar presses it.
FocusTarget BetButtonFocus(std::int16_t betPerLine) {
  const int button = BetButtonOf(betPerLine);
  if (button == 0) return FocusTarget::None;
  return static_cast<FocusTarget>(static_cast<int>(FocusTarget::Play1) + button - 1);
}

}  // namespace

void TakewinClick(Machine& m) {
  MachineState& s = m.state;
  PlayerRecord& p = m.currentPlayer;
  // Only a finished series waits to be collected.
  if (!SeriesExists(s) || SeriesPlaying(s)) return;
  const std::int64_t credits = std::int64_t{p.credits} + s.freeSpinsWin;
  // A total the credit could not hold is not collected: the series waits.
  if (!FitsInt32(credits)) return;

  stopSound(m);
  s.keyPressCount = 0;
  s.freeSpinsPlayed = 0;
  s.freeSpinsAwarded = 0;
  s.rollCounter = 0;
  s.rollStep = 0;
  m.form.LABWIN.caption = std::to_string(s.freeSpinsWin);
  m.form.lblwin.caption = DollarText(s.freeSpinsWin);
  // Each free spin's win went into totalWon when it was evaluated.
  p.credits = static_cast<std::int32_t>(credits);
  ShowCredit(m);
  s.collectedSeriesWin = s.freeSpinsWin;
  s.freeSpinsWin = 0;

  m.form.spinsleft.visible = false;
  for (int i = 1; i <= 6; ++i) m.form.play[static_cast<std::size_t>(i)] = {true, true};
  for (int i = 1; i <= 5; ++i) m.form.payline[static_cast<std::size_t>(i)] = {true, true};
  m.form.COINSIN.visible = true;
  m.form.doublebutton = {true, true};
  m.form.takewin.visible = false;
  m.form.keyPreview = true;
  if (const FocusTarget target = BetButtonFocus(s.betPerLine); target != FocusTarget::None) m.form.focus = target;
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

}  // namespace zibor
