#pragma once
// The win roll-up on Timerwincounter.

#include <cstdint>

namespace zibor {
struct Machine;

void StartRollUp(Machine& m, std::int32_t win);
void TimerwincounterTick(Machine& m);
}  // namespace zibor
