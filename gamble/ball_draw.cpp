/*
 * Draws one ball position from the platform's random bits through BallFromBits.
 */
#include "gamble/ball_draw.h"

#include "platform/platform.h"

namespace zibor {

int DrawBallPosition(Platform& platform) {
  return BallFromBits([&platform] { return platform.RandomBits(); });
}

}  // namespace zibor
