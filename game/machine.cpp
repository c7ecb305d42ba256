#include "game/machine.h"

#include "evaluation/free_spins.h"
#include "game/ending.h"
#include "presentation/cell_animation.h"
#include "presentation/line_display.h"
#include "presentation/roll_up.h"

namespace zibor {

Machine::Machine(Platform& p, std::filesystem::path slotDirectory)
    : platform(p),
      slotFiles(std::move(slotDirectory)),
      Timer1(p, TimerId::Timer1, 50),
      Timer2(p, TimerId::Timer2, 100),
      Timer4(p, TimerId::Timer4, 75),
      Timerrespin(p, TimerId::Timerrespin, 2000),
      Timerwincounter(p, TimerId::Timerwincounter, 1) {
  platform.SetTimerHandler([this](TimerId id) { OnTimerTick(*this, id); });
}

TimerControl& Machine::Timer(TimerId id) {
  switch (id) {
    case TimerId::Timer1: return Timer1;
    case TimerId::Timer2: return Timer2;
    case TimerId::Timer4: return Timer4;
    case TimerId::Timerrespin: return Timerrespin;
    case TimerId::Timerwincounter: return Timerwincounter;
  }
  return Timer1;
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
