#include "game/timer_ticks.h"

#include "game/ending.h"
#include "game/keyboard.h"
#include "machine/bet_tables.h"
#include "machine/machine.h"
#include "presentation/cell_animation.h"
#include "presentation/line_display.h"
#include "presentation/roll_up.h"

namespace zibor {

void TimerrespinTick(Machine& m) {
  m.platform.Yield();
  // The bet button is hidden but enabled; pressing it runs the whole next spin,
  // whose StartSpin switches this timer off, so one tick is one spin.
  PressPlayButton(m, BetButtonOf(m.state.betPerLine));
  m.form.keyPreview = false;
}

void OnTimerTick(Machine& m, TimerId id) {
  const auto slot = static_cast<std::size_t>(id);
  // A tick that yields must not be re-entered by its own timer, and a timer
  // switched off meanwhile does not tick. Once the game is ending the
  // presentation stops and the settlement plays what a series still owes.
  if (m.tickRunning[slot] || !m.Timer(id).Enabled() || m.ending) return;
  m.tickRunning[slot] = true;
  RunHandler(m, [&] {
    switch (id) {
      case TimerId::Timer1: Timer1Tick(m); break;
      case TimerId::Timer2: Timer2Tick(m); break;
      case TimerId::Timer4: Timer4Tick(m); break;
      case TimerId::Timerrespin: TimerrespinTick(m); break;
      case TimerId::Timerwincounter: TimerwincounterTick(m); break;
    }
  });
  m.tickRunning[slot] = false;
  m.platform.Redraw();
}

}  // namespace zibor
