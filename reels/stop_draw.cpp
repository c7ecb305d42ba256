/*
 * Draws one reel stop, 1..22, from the platform's random bits.
 */
#include "reels/stop_draw.h"

namespace zibor {

std::int16_t DrawStop(Platform& platform) {
  return StopFromBits([&platform] { return platform.RandomBits(); });
}

}  // namespace zibor
