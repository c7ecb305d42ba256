#pragma once
// The speed table of the reel animation. The player's reelSpeed picks a row:
// how far the strips move per frame and the delay of each phase's frames.
// Speed 1 is the fastest setting, speed 10 the slowest.

#include <array>
#include <cstdint>

namespace zibor {

struct ReelTiming {
  std::int16_t reelSpeed;                // the speed the row belongs to
  std::int16_t spinStep;                 // twips per frame
  std::array<std::int16_t, 6> frameDelay;  // phases 1..5 (element 0 unused)
};

inline constexpr std::array<ReelTiming, 5> kReelTimings{{
    {1, 800, {0, 13, 15, 17, 18, 18}},
    {2, 650, {0, 11, 13, 15, 16, 16}},
    {4, 500, {0, 9, 11, 13, 14, 14}},
    {8, 350, {0, 7, 9, 11, 12, 12}},
    {10, 200, {0, 5, 7, 9, 10, 10}},
}};

// The row of a speed. A speed the options never offer (a slot file can hold
// any number) has no row and would never end a sweep: it runs as speed 1.
constexpr const ReelTiming& ReelTimingFor(std::int16_t reelSpeed) {
  for (const ReelTiming& row : kReelTimings)
    if (row.reelSpeed == reelSpeed) return row;
  return kReelTimings[0];
}

// The animation's fixed distances, in twips.
inline constexpr std::int32_t kSpinStartTop = -32400;  // phase 1 begins here
inline constexpr std::int32_t kSweepLength = 4050;      // phases 2..5 begin this far above the resting top
inline constexpr std::int32_t kLandingDrop = 600;       // a reel lands this far low
inline constexpr std::int32_t kSettleStep = 60;         // reels 1..4 slide back this far a frame
inline constexpr std::int32_t kFinalSettleStep = 50;    // reel 5 slides back this far a frame
inline constexpr int kFinalSettleExtraMs = 9;           // reel 5's settle pauses reelSpeed + 9 ms

}  // namespace zibor
