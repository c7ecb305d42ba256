#include "evaluation/evaluate_spin.h"

#include <string>

#include "evaluation/free_spins.h"
#include "evaluation/line_evaluation.h"
#include "evaluation/return_guard.h"
#include "machine/bet_tables.h"
#include "machine/checked_sum.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "players/player_slots.h"
#include "presentation/cell_animation.h"
#include "presentation/line_display.h"
#include "presentation/roll_up.h"
#include "reels/reel_animation.h"

namespace zibor {
namespace {

// The statistics and the credit after booking a spin, in 64 bits.
struct Booking {
  std::int64_t totalWon, totalWagered, gamesPlayed, credits;
};

Booking BookingOf(const PlayerRecord& p, std::int32_t spinWin, std::int16_t totalBet) {
  return {std::int64_t{p.totalWon} + spinWin, std::int64_t{p.totalWagered} + totalBet,
          std::int64_t{p.gamesPlayed} + 1, std::int64_t{p.credits} - totalBet};
}

// Every sum of the booking, and the credit once a paid spin's win is added, must
// fit in 32 bits; otherwise the spin is refused whole.
// The win goes either into the credit or into the series total (an award in this
// very spin decides which), so both must be able to take it.
bool BookingFits(const Booking& b, const MachineState& s) {
  const std::int64_t settled = b.credits + s.spinWin;
  const std::int64_t seriesTotal = std::int64_t{s.freeSpinsWin} + s.spinWin;
  return FitsInt32(b.totalWon) && FitsInt32(b.totalWagered) && FitsInt32(b.gamesPlayed) && FitsInt32(b.credits) &&
         FitsInt32(settled) && FitsInt32(seriesTotal);
}

// Forgets the outcome's win, so nothing of it is shown.
void DropOutcome(Machine& m) {
  m.state.spinWin = 0;
  m.state.scatterCount = 0;
  m.state.bestCount = {};
}

void StartPresentation(Machine& m) {
  const MachineState& s = m.state;
  bool wild = false, paidLine = false;
  for (int n = 1; n <= kLineCount; ++n) {
    wild = wild || s.wildOnLine[static_cast<std::size_t>(n)] != 0;
    paidLine = paidLine || s.bestCount[static_cast<std::size_t>(n)] >= 2;
  }
  if (wild) StartWildAnimation(m);
  if (paidLine) StartLineDisplay(m);
  if (s.scatterCount >= 2) m.Timer2.SetEnabled(true);
}

void AwardDueFreeSpins(Machine& m) {
  // Cleared first: an ending met in the award's yield must not award again.
  m.freeSpinAwardDue = false;
  AwardFreeSpins(m);
}

// The booked spin's win goes to the series it counts in, or into the credit:
// the spin is settled. Returns whether the win went into the credit.
bool PutWinAway(Machine& m) {
  MachineState& s = m.state;
  if (s.freeSpinsPlayed < s.freeSpinsAwarded) {
    m.spinUnsettled = false;  // its win goes to the series, kept when the series is taken
    CountFreeSpin(m);
    return false;
  }
  m.currentPlayer.credits += s.spinWin;  // fits: checked with the booking
  m.spinUnsettled = false;
  return true;
}

}  // namespace

void SettleBookedSpin(Machine& m) {
  if (!m.spinUnsettled) return;
  if (m.freeSpinAwardDue) AwardDueFreeSpins(m);
  PutWinAway(m);
}

SpinVerdict EvaluateSpin(Machine& m) {
  MachineState& s = m.state;
  PlayerRecord& p = m.currentPlayer;
  if (p.reelSpeed == 0) p.reelSpeed = 1;
  if (!SeriesExists(s)) s.freeSpinsWin = 0;
  s.spinWin = 0;
  s.gambleStake = 0;
  s.lineWon = {};
  s.spinWin += ScatterPay(s.scatterCount, s.betPerLine, s.linesPlayed);
  s.spinWin += PayLines(s.lineHits, s.wildOnLine, s.betPerLine, s.linesPlayed, s.bestCount, s.lineWon);
  if (s.spinWin > 0) s.rollStep = 1;

  const std::int16_t totalBet = TotalBet(s);
  const Booking booked = BookingOf(p, s.spinWin, totalBet);
  if (!BookingFits(booked, s)) {
    DropOutcome(m);
    return SpinVerdict::Refused;
  }
  p.totalWon = static_cast<std::int32_t>(booked.totalWon);
  p.totalWagered = static_cast<std::int32_t>(booked.totalWagered);
  p.gamesPlayed = static_cast<std::int32_t>(booked.gamesPlayed);
  p.credits = static_cast<std::int32_t>(booked.credits);
  m.form.LABLAST.caption = std::to_string(totalBet);
  m.spinUnsettled = true;
  m.freeSpinAwardDue = s.scatterCount >= 3;

  if (ReturnGuardVoids(p.totalWon, p.totalWagered, s.spinWin, totalBet)) {
    // Undoing the booking only returns each field to its value before it.
    p.totalWagered -= totalBet;
    p.totalWon -= s.spinWin;
    p.credits += totalBet;
    p.gamesPlayed -= 1;
    m.Timer1.SetEnabled(false);
    m.Timerwincounter.SetEnabled(false);
    m.spinUnsettled = false;
    m.freeSpinAwardDue = false;
    DropOutcome(m);
    return SpinVerdict::Voided;
  }

  if (!SeriesExists(s)) ShowCredit(m);
  m.platform.Yield();
  AnimateReels(m);
  StartPresentation(m);
  if (m.freeSpinAwardDue) AwardDueFreeSpins(m);
  if (!SeriesExists(s)) StartRollUp(m, s.spinWin);

  if (!PutWinAway(m)) {
    // A finished series waits for Take Win with no limit: the file takes it as
    // collected now, so a crash meanwhile loses none of it.
    if (!SeriesPlaying(s)) KeepCurrentPlayer(m, KeepMoment::Settled);
    return SpinVerdict::Stands;
  }
  if (s.spinWin > 0)
    m.Timerwincounter.SetEnabled(true);
  else
    m.form.LABWIN.caption = "No Win";
  if (s.spinWin >= 1 && !SeriesExists(s)) m.form.doublebutton.enabled = true;
  // A spin outside a series is settled here: its win is in the credit.
  if (!SeriesExists(s)) KeepCurrentPlayer(m, KeepMoment::Settled);
  return SpinVerdict::Stands;
}

}  // namespace zibor
