#pragma once
// The main window's five timers: each tick goes to the handler of its timer.

namespace zibor {

struct Machine;

// The free-spin auto-play: one tick of Timerrespin presses the bet button of the
// current bet, which plays the next spin of the series.
void TimerrespinTick(Machine& m);

}  // namespace zibor
