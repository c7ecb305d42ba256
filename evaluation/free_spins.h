#pragma once
// Free spins: the award for three or more SCATTERs, the count of each spin of a
// series, and the automatic re-press on Timerrespin.

namespace zibor {
struct Machine;

void AwardFreeSpins(Machine& m);
void CountFreeSpin(Machine& m);
void TimerrespinTick(Machine& m);
// A free spin the counters could not book ends its series: the spins left are
// dropped and the series total is collected as Take Win would.
void EndRefusedSeries(Machine& m);
}  // namespace zibor
