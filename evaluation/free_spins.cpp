#include "evaluation/free_spins.h"

#include "game/machine.h"

namespace zibor {

// Free spins are still to come: no series is ever awarded yet.
void AwardFreeSpins(Machine&) {}
void CountFreeSpin(Machine&) {}
void TimerrespinTick(Machine& m) { m.Timerrespin.SetEnabled(false); }

}  // namespace zibor
