#pragma once
// Free spins: the award for three or more SCATTERs, the count of each spin of a
// series, and the automatic re-press on Timerrespin.

namespace zibor {
struct Machine;

void AwardFreeSpins(Machine& m);
void CountFreeSpin(Machine& m);
void TimerrespinTick(Machine& m);
}  // namespace zibor
