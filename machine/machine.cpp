/*
 * Gives the five timers their intervals and routes every platform timer tick to OnTimerTick; Timer
 * maps a TimerId to its member.
 */
#include "machine/machine.h"

namespace zibor {

Machine::Machine(Platform& p, std::filesystem::path slotDirectory)
    : platform(p),
      slotFiles(std::move(slotDirectory)),
      Timer1(p, TimerId::Timer1, 50),
      Timer2(p, TimerId::Timer2, 100),
      Timer4(p, TimerId::Timer4, 75),
      Timerrespin(p, TimerId::Timerrespin, 2000),
      Timerwincounter(p, TimerId::Timerwincounter, 1) {
  // Copy and move are unavailable, so the captured this stays the machine's address.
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
  // Reached only for an id outside the named ones, which then gets Timer1.
  return Timer1;
}

}  // namespace zibor
