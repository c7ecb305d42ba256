#include "reels/reel_animation.h"

#include "machine/ending_underway.h"
#include "machine/machine.h"
#include "machine/sounds.h"
#include "reels/reel_timing.h"
#include "reels/strips.h"

namespace zibor {
namespace {

constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

// The reel-stop sound, cut short by the reel's SCATTER sound when it shows one.
// A single SCATTER on reel 4 or 5 cannot pay any more and stays silent.
void PlayLandingSounds(Machine& m, int reel) {
  if (m.state.freeSpinsAwarded >= 1) return;
  playSound(m, Sound::sndReelStop);
  if (m.state.scatterCell[At(reel)] == 0) return;
  if (reel >= 4 && m.state.scatterCount < 2) return;
  static constexpr Sound kScatterSound[] = {Sound::sndScatter1, Sound::sndScatter2, Sound::sndScatter3,
                                            Sound::sndScatter4, Sound::sndScatter5};
  playSound(m, kScatterSound[reel - 1]);
}

// The reel that landed last slides back up from 600 twips low, a step a frame.
struct Settle {
  std::int32_t base = 0;    // resting top of the reel + 600
  std::int32_t offset = 0;  // 0..600
};

// A resting top lies on the strip: from its top edge down to one strip length
// above the window. Values beyond cannot be shown, and clamping keeps every sum
// of the sweep far from the integer limits.
std::int32_t RestingTop(const Machine& m, int reel) {
  constexpr std::int32_t kHighest = -kStripCells * kCellTwips;
  const std::int32_t top = m.state.reelTop[At(reel)];
  return top < kHighest ? kHighest : (top > 0 ? 0 : top);
}

// Holds the frame just set, unless the game is ending: then every reel is put
// at rest on its stop at once and the animation ends.
bool HoldFrame(Machine& m, int pauseMs, const std::array<std::int32_t, kReelCount + 1>& reelTop) {
  if (!EndingUnderway(m)) {
    m.platform.Pause(pauseMs);
    return true;
  }
  for (int r = 1; r <= kReelCount; ++r) m.form.reelPictureTop[At(r)] = reelTop[At(r)];
  return false;
}

}  // namespace

void AnimateReels(Machine& m) {
  // The row is taken once; nothing may change it halfway.
  const ReelTiming timing = ReelTimingFor(m.currentPlayer.reelSpeed);
  const int speed = timing.reelSpeed;
  const std::int32_t step = timing.spinStep;
  std::array<std::int32_t, kReelCount + 1> reelTop{};
  for (int r = 1; r <= kReelCount; ++r) reelTop[At(r)] = RestingTop(m, r);
  auto& top = m.form.reelPictureTop;

  // Phase 1: every strip sweeps down, reel 1 lands.
  const int pause1 = timing.frameDelay[1] + speed;
  const std::int32_t end1 = reelTop[1];
  for (std::int32_t t = kSpinStartTop; t <= end1; t += step) {
    top[1] = t + kLandingDrop;
    for (int r = 2; r <= kReelCount; ++r) top[At(r)] = t;
    if (!HoldFrame(m, pause1, reelTop)) return;
  }
  Settle settle{reelTop[1] + kLandingDrop, 0};
  PlayLandingSounds(m, 1);

  // Phases 2 to 5: reel k lands after two sweeps while reel k - 1 settles.
  for (int k = 2; k <= kReelCount; ++k) {
    const int pause = timing.frameDelay[At(k)] + speed;
    const std::int32_t end = reelTop[At(k)];
    for (int sweep = 1; sweep <= 2; ++sweep) {
      for (std::int32_t t = end - kSweepLength; t <= end; t += step) {
        if (settle.offset < kLandingDrop) {
          settle.offset += kSettleStep;
          top[At(k - 1)] = settle.base - settle.offset;
        }
        top[At(k)] = t + kLandingDrop;
        for (int r = k + 1; r <= kReelCount; ++r) top[At(r)] = t;
        if (!HoldFrame(m, pause, reelTop)) return;
      }
    }
    settle = {end + kLandingDrop, 0};
    PlayLandingSounds(m, k);
  }

  // Reel 5 settles on its own.
  const int finalPause = speed + kFinalSettleExtraMs;
  for (std::int32_t offset = 0; offset <= kLandingDrop; offset += kFinalSettleStep) {
    top[5] = reelTop[5] + kLandingDrop - offset;
    if (!HoldFrame(m, finalPause, reelTop)) return;
  }
}

}  // namespace zibor
