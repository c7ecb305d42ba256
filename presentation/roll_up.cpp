#include "presentation/roll_up.h"

#include <limits>
#include <string>

#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"

namespace zibor {
namespace {

struct WinBand {
  std::int32_t upTo;  // the band's largest win
  int intervalMs;
  Sound sound;
};

// Each band has its own interval: bigger wins do not always count slower.
constexpr WinBand kWinBands[] = {
    {5, 1, Sound::sndWin1},          {10, 1, Sound::sndWin2},        {15, 1, Sound::sndWin3},
    {20, 1, Sound::sndWin4},         {30, 1, Sound::sndChimeB},      {40, 1, Sound::sndWin2},
    {50, 1, Sound::sndWin3},         {120, 1, Sound::sndChimeA},     {150, 1, Sound::sndChimeB},
    {200, 20, Sound::sndBigWin},     {300, 15, Sound::sndBigWin},    {450, 40, Sound::sndLargeWin},
    {600, 33, Sound::sndLargeWin},   {750, 50, Sound::sndHugeWin},   {1000, 43, Sound::sndHugeWin},
    {std::numeric_limits<std::int32_t>::max(), 30, Sound::sndHugeWin},
};

struct StepBand {
  std::int32_t upTo;
  std::int16_t normal, series;
};

constexpr StepBand kStepBands[] = {
    {0, 0, 0},       {50, 1, 1},      {100, 2, 1},     {150, 3, 1},    {200, 4, 1},   {250, 5, 1},
    {300, 6, 1},     {350, 7, 1},     {400, 8, 1},     {500, 9, 1},    {600, 9, 7},   {1000, 9, 8},
    {1500, 10, 9},   {2000, 50, 10},  {5000, 100, 100},
    {std::numeric_limits<std::int32_t>::max(), 500, 500},
};

// rollCounter + rollStep, held at the top of the coin range rather than overflowing.
std::int32_t Advance(std::int32_t counter, std::int16_t step) {
  const std::int64_t sum = std::int64_t{counter} + step;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

void ShowWin(Machine& m, std::int64_t coins) {
  m.form.LABWIN.caption = std::to_string(coins);
  m.form.lblwin.caption = DollarText(coins);
}

// The step for the next tick; three times as much while the winning lines are shown.
void NextStep(Machine& m, bool seriesMode) {
  std::int16_t step = RollStepFor(m.state.rollCounter, seriesMode);
  if (m.Timer1.Enabled()) step = static_cast<std::int16_t>(step * 3);
  m.state.rollStep = step;
}

void NormalTick(Machine& m) {
  MachineState& s = m.state;
  if (m.currentPlayer.winCounterMode == 0) s.rollCounter = s.spinWin;
  s.rollCounter = Advance(s.rollCounter, s.rollStep);
  NextStep(m, false);
  if (s.rollCounter >= s.spinWin) {
    ShowWin(m, s.spinWin);
    ShowCredit(m);  // the credit already holds the win
    m.Timerwincounter.SetEnabled(false);
    s.rollCounter = 0;
    m.form.takewin.enabled = false;
    return;
  }
  ShowWin(m, s.rollCounter);
}

void SeriesTick(Machine& m) {
  MachineState& s = m.state;
  // Counting is always on once a series has played.
  m.currentPlayer.winCounterMode = 1;
  s.rollCounter = Advance(s.rollCounter, s.rollStep);
  NextStep(m, true);
  if (s.rollCounter >= s.spinWin) {
    ShowWin(m, s.freeSpinsWin);
    m.Timerwincounter.SetEnabled(false);
    s.rollCounter = 0;
    s.rollStep = 0;
    m.form.takewin.enabled = false;
    m.platform.Yield();
    m.Timerrespin.SetEnabled(true);
    return;
  }
  // The series total before this spin, plus the part of this spin counted so far.
  ShowWin(m, std::int64_t{s.freeSpinsWin} - s.spinWin + s.rollCounter);
}

}  // namespace

std::int16_t RollStepFor(std::int32_t rollCounter, bool seriesMode) {
  for (const StepBand& band : kStepBands)
    if (rollCounter <= band.upTo) return seriesMode ? band.series : band.normal;
  return 0;  // not reached: the last band ends at the top of the range
}

void StartRollUp(Machine& m, std::int32_t win) {
  if (win > 0) {
    for (const WinBand& band : kWinBands) {
      if (win > band.upTo) continue;
      m.Timerwincounter.SetInterval(band.intervalMs);
      playSound(m, band.sound);
      break;
    }
  }
  m.platform.Yield();
}

void TimerwincounterTick(Machine& m) {
  if (m.state.freeSpinsAwarded > 0)
    SeriesTick(m);
  else
    NormalTick(m);
}

}  // namespace zibor
