#pragma once
// The winning-line display: the paid lines shown one after another on Timer1.

namespace zibor {
struct Machine;

void StartLineDisplay(Machine& m);
void Timer1Tick(Machine& m);
}  // namespace zibor
