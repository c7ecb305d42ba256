#include "presentation/cell_animation.h"

#include "game/machine.h"

namespace zibor {

void ResetCellAnimations(Machine& m) {
  m.state.scatterFrame = 1;
  m.state.wildFrame = 1;
}

// The frame animations are still to come; their timers stop at the first tick.
void Timer2Tick(Machine& m) { m.Timer2.SetEnabled(false); }
void Timer4Tick(Machine& m) { m.Timer4.SetEnabled(false); }

}  // namespace zibor
