#include "game/exit.h"

#include "evaluation/evaluate_spin.h"
#include "gamble/series_collection.h"
#include "game/bets.h"
#include "game/keyboard.h"
#include "machine/machine.h"
#include "machine/mod_change_res.h"
#include "machine/sounds.h"
#include "players/player_slots.h"

namespace zibor {
namespace {

void StopTimers(Machine& m) {
  for (int id = 0; id < kTimerCount; ++id) m.Timer(static_cast<TimerId>(id)).SetEnabled(false);
}

void PlayOutSeries(Machine& m) {
  MachineState& s = m.state;
  while (SeriesPlaying(s)) {
    const auto played = s.freeSpinsPlayed;
    const auto awarded = s.freeSpinsAwarded;
    // The hidden bet button, as Timerrespin presses it.
    PlayClick(m, BetButtonOf(s.betPerLine));
    StopTimers(m);
    // A spin that changed nothing would change nothing the next time either.
    if (s.freeSpinsPlayed == played && s.freeSpinsAwarded == awarded) break;
  }
}

}  // namespace

void SettleForExit(Machine& m) {
  m.ending = true;  // no frame, sound or tick from here on
  StopTimers(m);
  SettleBookedSpin(m);
  // The stake left the credit when the gamble opened and its win stays in
  // totalWon: closing the panel books it as a lost round.
  if (m.form.pandoubleVisible) {
    m.form.pandoubleVisible = false;
    m.state.gambleStake = 0;
  }
  PlayOutSeries(m);
  TakewinClick(m);  // collects the series just played out; without one it does nothing
}

void ExitGame(Machine& m) {
  // The handlers the settlement runs are not new handlers of the window: a
  // request arriving meanwhile must not end the game a second time.
  ++m.handlersRunning;
  stopSound(m);
  SettleForExit(m);
  KeepCurrentPlayer(m, KeepMoment::Exit);
  RestoreRes(m);
  m.platform.Quit();
  --m.handlersRunning;
}

}  // namespace zibor
