#pragma once
// The winning-line display on Timer1: the paid lines, one after another in
// line order, nine ticks each; strokes and run cells blink against the line's
// marker, and every ninth tick is off.

namespace zibor {
struct Machine;

// Switches Timer1 on; a display that was off begins with an off tick.
void StartLineDisplay(Machine& m);
void Timer1Tick(Machine& m);
// A line choice: the next tick is off, so a running display blinks afresh
// over the new lines rather than going on mid-blink.
void RestartLineBlink(Machine& m);

// Ticks a line is shown for before the display moves on.
inline constexpr int kTicksPerLine = 9;
// Each tick holds the thread this long, events and other timers included.
inline constexpr int kLineTickPauseMs = 150;
}  // namespace zibor
