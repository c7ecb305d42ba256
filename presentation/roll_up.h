#pragma once
// The win roll-up on Timerwincounter: the win label counts up from 0 in steps
// that grow with the amount (three times as fast while the winning lines are
// shown); only at the end does the credit display catch up. In a free-spin
// series each spin's win counts on top of the series total, and the end of the
// count schedules the next free spin.

#include <cstdint>

namespace zibor {
struct Machine;

// Chooses the roll-up's tick interval and plays the win sound for the win.
void StartRollUp(Machine& m, std::int32_t win);
void TimerwincounterTick(Machine& m);

// The amount the next tick adds, by the amount counted so far.
std::int16_t RollStepFor(std::int32_t rollCounter, bool seriesMode);
}  // namespace zibor
