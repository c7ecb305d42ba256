#pragma once
// The SCATTER (Timer2) and WILD (Timer4) cell animations.

namespace zibor {
struct Machine;

// The first frames of a spin's animations are 2 and 2.
void ResetCellAnimations(Machine& m);
void Timer2Tick(Machine& m);
void Timer4Tick(Machine& m);
}  // namespace zibor
