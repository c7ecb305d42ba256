#include "reels/reel_animation.h"

#include "game/machine.h"

namespace zibor {

// Until the sweep exists, the strips jump to their resting places.
void AnimateReels(Machine& m) {
  for (int r = 1; r <= 5; ++r) m.form.reelPictureTop[static_cast<std::size_t>(r)] = m.state.reelTop[static_cast<std::size_t>(r)];
  m.platform.Redraw();
}

}  // namespace zibor
