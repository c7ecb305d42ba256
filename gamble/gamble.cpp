#include "gamble/gamble.h"

#include <cstdint>
#include <string>

#include "gamble/ball_draw.h"
#include "machine/checked_sum.h"
#include "machine/ending_underway.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"
#include "players/player_slots.h"

namespace zibor {
namespace {

std::string AtRiskText(std::int32_t stake) { return "At Risk  " + std::to_string(stake); }

void EnableSpinButtons(MainForm& f, bool enabled) {
  for (int i = 1; i <= 5; ++i) f.payline[static_cast<std::size_t>(i)].enabled = enabled;
  for (int i = 1; i <= 6; ++i) f.play[static_cast<std::size_t>(i)].enabled = enabled;
}

// A stake may go round again only if its double still fits in the coin range
// and the credit and totalWon could both take that double back when it is
// collected. Otherwise RED and BLACK stay off and TAKE WIN is the only way on.
bool StakeCanBeBetAgain(const Machine& m) {
  const std::int64_t doubled = std::int64_t{m.state.gambleStake} * 2;
  const std::int64_t creditAfter = std::int64_t{m.currentPlayer.credits} + doubled;
  const std::int64_t wonAfter = std::int64_t{m.currentPlayer.totalWon} + doubled - m.state.gambleBasis;
  return FitsInt32(doubled) && FitsInt32(creditAfter) && FitsInt32(wonAfter);
}

void OfferPanelButtons(Machine& m) {
  const bool canBet = StakeCanBeBetAgain(m);
  m.form.betred.enabled = canBet;
  m.form.betblack.enabled = canBet;
  m.form.cancelbet.enabled = true;
}

void ShowBall(Machine& m, int position, bool visible) {
  m.form.ballVisible[static_cast<std::size_t>(position)] = visible;
}

// One frame of the ball: show it, let the window paint, hold it, take it away.
// The frames keep to their pauses: painting and events come out of the pause.
void BallFrame(Machine& m, int position, int pauseMs) {
  ShowBall(m, position, true);
  m.platform.YieldBetweenFrames();
  PauseUnlessEnding(m, pauseMs);
  ShowBall(m, position, false);
}

void RollBall(Machine& m, const BetRule& rule, int finalPosition) {
  for (int lap = 1; lap <= rule.laps; ++lap)
    for (int i = 1; i <= kBallPositions; ++i) BallFrame(m, i, rule.lapPauseFactor * lap);
  for (int i = 1; i <= finalPosition; ++i) BallFrame(m, i, rule.runPauseFactor * i);
  ShowBall(m, finalPosition, true);  // stays until the next bet
}

void Won(Machine& m, const BetRule& rule) {
  playSound(m, rule.winSound);
  // StakeCanBeBetAgain allowed this bet, so the double fits.
  m.state.gambleStake = static_cast<std::int32_t>(std::int64_t{m.state.gambleStake} * 2);
  m.form.risklab.caption = AtRiskText(m.state.gambleStake);
  OfferPanelButtons(m);
  // Kept with the stake out of the credit: a stake at risk is lost if the game ends.
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

void Lost(Machine& m, const BetRule& rule) {
  playSound(m, Sound::sndGambleLost);
  PauseUnlessEnding(m, rule.lossPauseMs);
  m.form.pandoubleVisible = false;
  ShowCredit(m);  // the stake left the credit when the gamble opened
  m.form.LABWIN.caption = std::string(rule.lossText);
  EnableSpinButtons(m.form, true);
  m.form.COINSIN.enabled = true;
  m.form.keyPreview = true;
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

void Bet(Machine& m, const BetRule& rule) {
  const ButtonControl& chosen = rule.colour == BetColour::Red ? m.form.betred : m.form.betblack;
  if (!m.form.pandoubleVisible || !chosen.enabled) return;
  stopSound(m);
  m.form.cancelbet.enabled = false;
  m.form.betred.enabled = false;
  m.form.betblack.enabled = false;
  m.form.doublebutton.enabled = false;
  for (int i = 1; i <= kBallPositions; ++i) ShowBall(m, i, false);
  const int finalPosition = DrawBallPosition(m.platform);
  RollBall(m, rule, finalPosition);
  if (ColourOfPosition(finalPosition) == rule.colour)
    Won(m, rule);
  else
    Lost(m, rule);
}

}  // namespace

void DoublebuttonClick(Machine& m) {
  MachineState& s = m.state;
  if (m.form.pandoubleVisible) return;  // already open: the stake is out of the credit once
  if (!m.form.doublebutton.enabled) return;  // withdrawn (Options, Zero Credit): nothing to gamble
  // A collected series is offered whole, not its last spin's win.
  const std::int32_t stake = s.collectedSeriesWin > 0 ? s.collectedSeriesWin : s.spinWin;
  // The stake comes out of the current player's credit: a win that is not in it
  // (cashed out, or won by a player since left) is not gambled.
  if (stake < 1 || stake > m.currentPlayer.credits) return;
  const std::int32_t creditAfter = m.currentPlayer.credits - stake;

  stopSound(m);
  m.form.keyPreview = false;
  for (int c = 1; c <= kCellCount; ++c) m.form.flasher[static_cast<std::size_t>(c)].visible = false;
  // The win presentation stops where it is.
  m.Timer1.SetEnabled(false);
  m.Timerwincounter.SetEnabled(false);
  m.Timer2.SetEnabled(false);
  m.Timer4.SetEnabled(false);

  m.form.doublebutton.enabled = false;
  m.form.COINSIN.enabled = false;
  m.form.pandoubleVisible = true;
  EnableSpinButtons(m.form, false);

  s.gambleStake = stake;
  s.gambleBasis = stake;
  s.collectedSeriesWin = 0;
  m.form.LABWIN.caption = std::to_string(stake);
  m.form.risklab.caption = AtRiskText(stake);
  m.currentPlayer.credits = creditAfter;
  ShowCredit(m);
  OfferPanelButtons(m);
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

void BetredClick(Machine& m) { Bet(m, kRedBet); }
void BetblackClick(Machine& m) { Bet(m, kBlackBet); }

void CancelbetClick(Machine& m) {
  MachineState& s = m.state;
  PlayerRecord& p = m.currentPlayer;
  if (!m.form.pandoubleVisible || !m.form.cancelbet.enabled) return;
  const std::int64_t credits = std::int64_t{p.credits} + s.gambleStake;
  // What the gamble gained over what it began from; from a spin's win that is
  // stake - spinWin, from a collected series stake - the series total.
  const std::int64_t totalWon = std::int64_t{p.totalWon} + s.gambleStake - s.gambleBasis;
  // The bets made sure both fit; a credit raised meanwhile from the menu could
  // still leave the range, and then the collection waits rather than wraps.
  if (!FitsInt32(credits) || !FitsInt32(totalWon)) return;

  m.form.keyPreview = true;
  m.form.pandoubleVisible = false;
  m.form.doublebutton.enabled = false;
  p.credits = static_cast<std::int32_t>(credits);
  p.totalWon = static_cast<std::int32_t>(totalWon);
  playSound(m, Sound::sndWin2);
  ShowCredit(m);
  m.form.LABWIN.caption = std::to_string(s.gambleStake);
  m.form.lblwin.caption = DollarText(s.gambleStake);
  EnableSpinButtons(m.form, true);
  m.form.COINSIN.enabled = true;
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

}  // namespace zibor
