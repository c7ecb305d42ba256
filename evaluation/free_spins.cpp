#include "evaluation/free_spins.h"

#include <cstdint>
#include <limits>
#include <string>

#include "gamble/series_collection.h"
#include "machine/bet_tables.h"
#include "machine/checked_sum.h"
#include "machine/ending_underway.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"

namespace zibor {
namespace {

constexpr std::int16_t kSpinsPerAward = 16;
constexpr int kJingleMs = 2000;

void ShowSeriesTotal(Machine& m) {
  m.form.LABWIN.caption = std::to_string(m.state.freeSpinsWin);
  m.form.lblwin.caption = DollarText(m.state.freeSpinsWin);
}

// The last spin of the series: the automatic spins stop, only Take Win goes on.
void FinishSeries(Machine& m) {
  m.form.spinsleft.caption = "Freespins Completed          ";
  m.form.takewin = {true, true};
  playSound(m, Sound::sndChimeA);  // ends the looping music too
}

// Every spin of a series but the last gets its stake back, so the series costs one stake.
void GiveStakeBack(Machine& m) {
  PlayerRecord& p = m.currentPlayer;
  const std::int16_t totalBet = TotalBet(m.state);
  const std::int64_t credits = std::int64_t{p.credits} + totalBet;
  const std::int64_t wagered = std::int64_t{p.totalWagered} - totalBet;
  const std::int64_t played = std::int64_t{p.gamesPlayed} - 1;
  // The spin was just booked with this very stake, so each sum returns to a value it held.
  if (!FitsInt32(credits) || !FitsInt32(wagered) || !FitsInt32(played)) return;
  p.credits = static_cast<std::int32_t>(credits);
  p.totalWagered = static_cast<std::int32_t>(wagered);
  p.gamesPlayed = static_cast<std::int32_t>(played);
}

}  // namespace

void AwardFreeSpins(Machine& m) {
  MachineState& s = m.state;
  // A series as long as the 16-bit count can hold takes no more spins.
  if (s.freeSpinsAwarded > std::numeric_limits<std::int16_t>::max() - kSpinsPerAward) return;
  s.freeSpinsAwarded = static_cast<std::int16_t>(s.freeSpinsAwarded + kSpinsPerAward);
  m.form.keyPreview = false;
  for (int i = 1; i <= 6; ++i) m.form.play[static_cast<std::size_t>(i)].visible = false;
  for (int i = 1; i <= 5; ++i) m.form.payline[static_cast<std::size_t>(i)].visible = false;
  m.form.COINSIN.visible = false;
  m.form.doublebutton.visible = false;
  m.platform.Yield();
  playSound(m, Sound::sndFreeSpinsJingle);
  PauseUnlessEnding(m, kJingleMs);  // handles no events: the jingle plays out alone
  playSoundLooped(m, Sound::sndFreeSpinsLoop);
}

void CountFreeSpin(Machine& m) {
  MachineState& s = m.state;
  if (s.freeSpinsPlayed >= s.freeSpinsAwarded) return;
  s.freeSpinsPlayed = static_cast<std::int16_t>(s.freeSpinsPlayed + 1);
  m.form.spinsleft.visible = true;
  m.form.spinsleft.caption = "     Freespins Remaining  " + std::to_string(s.freeSpinsAwarded - s.freeSpinsPlayed);
  // The evaluation books a spin only when the series total can take its win.
  const std::int64_t seriesTotal = std::int64_t{s.freeSpinsWin} + s.spinWin;
  if (FitsInt32(seriesTotal)) s.freeSpinsWin = static_cast<std::int32_t>(seriesTotal);
  ShowSeriesTotal(m);
  if (s.freeSpinsPlayed == s.freeSpinsAwarded) {
    FinishSeries(m);
    return;
  }
  // The roll-up counts this spin on top of the series total and then switches Timerrespin on.
  m.Timerwincounter.SetEnabled(true);
  GiveStakeBack(m);
}

void EndRefusedSeries(Machine& m) {
  MachineState& s = m.state;
  if (s.freeSpinsAwarded < 1) return;
  s.freeSpinsPlayed = s.freeSpinsAwarded;
  m.form.spinsleft.visible = true;
  ShowSeriesTotal(m);
  FinishSeries(m);
  TakewinClick(m);
}

}  // namespace zibor
