#pragma once
// Free spins: the award for three or more SCATTERs, the count of each spin of a
// series, and the end of a series the counters refused. The automatic re-press
// on Timerrespin is the main window's (game/timer_ticks.h).

namespace zibor {
struct Machine;

void AwardFreeSpins(Machine& m);
void CountFreeSpin(Machine& m);
// A free spin the counters could not book ends its series: the spins left are
// dropped and the series total is collected as Take Win would.
void EndRefusedSeries(Machine& m);
}  // namespace zibor
