#include "presentation/line_display.h"

#include "game/machine.h"

namespace zibor {

// The line display is drawn by the presentation work still to come; until
// then the timer is not started.
void StartLineDisplay(Machine&) {}
void Timer1Tick(Machine& m) { m.Timer1.SetEnabled(false); }

}  // namespace zibor
