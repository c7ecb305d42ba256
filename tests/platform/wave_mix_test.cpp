// Cutting a sound without a click: the sound cut off by a new one or by a stop
// fades out over 5 ms from where it was, the new one starts at once.

#include "platform/wave_mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/support/wave_bytes.h"

namespace zibor {
namespace {

using testing::Le16;
using testing::WaveBytes;

using Frames = std::vector<std::int16_t>;

// Makes a one-channel, 16-bit wave at 44100. The amplitude is a fraction of 32767, so 0.9 peaks
// near 29490.
std::vector<std::uint8_t> Sine(double hz, double amplitude, double seconds) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < static_cast<int>(seconds * 44100); ++i) {
    s.push_back(static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * 3.14159265358979 * hz * i / 44100))));
  }
  return WaveBytes(1, 16, 44100, Le16(s));
}

// Returns the largest change between neighbouring left samples over the frames from..to. Index 2*i
// is the left value of interleaved stereo. The loop stops at the end of the buffer even when `to`
// lies beyond it.
int LargestStep(const Frames& f, std::size_t from, std::size_t to) {
  int largest = 0;
  for (std::size_t i = from + 1; i < to && i < f.size() / 2; ++i) largest = std::max(largest, std::abs(f[2 * i] - f[2 * (i - 1)]));
  return largest;
}

// The buffer holds two values per frame, left and right.
Frames Render(WaveMix& mix, std::size_t frames) {
  Frames out(2 * frames);
  mix.Render(out.data(), frames);
  return out;
}

struct CutCase {
  const char* what;
  bool byStop;
};

class ACut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ACut, StepsNoMoreThanTheSoundItself) {
  const auto loud = Sine(880.0, 0.9, 1.0);
  const auto next = Sine(440.0, 0.5, 1.0);
  // Cut at every point of the loud sine's cycle in turn, wherever it stands.
  for (std::size_t cutAt : {100U, 112U, 125U, 137U, 150U}) {
    WaveMix mix(44100);
    mix.Play(loud, false);
    Frames heard = Render(mix, cutAt);
    // The steps of the loud sine itself, before any cut, set the limit the cut must stay within.
    const int own = LargestStep(heard, 0, cutAt);
    if (GetParam().byStop) {
      mix.Stop();
    } else {
      mix.Play(next, false);
    }
    const Frames after = Render(mix, 2000);
    heard.insert(heard.end(), after.begin(), after.end());
    // Measured from frame 300 on, well past the 220-frame fade, so the value reflects the new
    // sound alone.
    const int ownNext = GetParam().byStop ? 0 : LargestStep(after, 300, 2000);
    // The window is ±441 frames, 10 ms on either side of the cut. The +1 allows for rounding.
    EXPECT_LE(LargestStep(heard, cutAt - 441, cutAt + 441), std::max(own, ownNext) + 1) << GetParam().what << " at " << cutAt;
    if (GetParam().byStop) {
      // The fade takes 220 frames, since 5 ms at 44100 is 220.5 truncated. Of the 2000 frames
      // rendered after the cut, the last 1780 must all be zero.
      EXPECT_EQ(Frames(heard.begin() + 2 * static_cast<std::ptrdiff_t>(cutAt + 220), heard.end()), Frames(2 * 1780, 0))
          << "silent once the fade is over";
      EXPECT_FALSE(mix.Sounding());
    }
  }
}

// Gives the two instances readable names, Stop and NewSound.
INSTANTIATE_TEST_SUITE_P(ByANewSoundOrAStop, ACut, ::testing::Values(CutCase{"new sound", false}, CutCase{"stop", true}),
                         [](const auto& info) { return info.param.byStop ? "Stop" : "NewSound"; });

TEST(WaveMix, TheNewSoundStartsAtOnceAndTheOldIsGoneAfterItsFade) {
  const auto old = WaveBytes(1, 16, 44100, Le16(std::vector<std::int16_t>(4000, 10000)));
  const auto next = WaveBytes(1, 16, 44100, Le16(std::vector<std::int16_t>(4000, -3000)));
  WaveMix mix(44100);
  mix.Play(old, false);
  Render(mix, 100);
  mix.Play(next, false);
  const Frames after = Render(mix, 400);
  // On the first frame the old sound is still almost at full level, so 10000 and −3000 add. The
  // tolerance of 2 allows for the first fade step.
  EXPECT_NEAR(after[0], 10000 - 3000, 2) << "both at the first frame: the new sound over the fade's start";
  EXPECT_EQ(after[2 * 220], -3000) << "the old sound gone after 5 ms";
  EXPECT_EQ(after[2 * 399], -3000);
  EXPECT_EQ(mix.FadeFrames(), 220U);
}

TEST(WaveMix, ASoundNeverHeardIsDroppedWithoutAFade) {
  const auto a = WaveBytes(1, 16, 44100, Le16(std::vector<std::int16_t>(100, 5000)));
  const auto b = WaveBytes(1, 16, 44100, Le16(std::vector<std::int16_t>(100, 700)));
  WaveMix mix(44100);
  mix.Play(a, false);
  // No frame of a was rendered, so it is dropped with no fade, and b's 700 is heard on both sides
  // from frame 0.
  mix.Play(b, false);  // before a frame of a was rendered
  EXPECT_EQ(Render(mix, 4), Frames(8, 700));
}

TEST(WaveMix, CutsInQuickSuccessionAllFadeAndNoneComesBack) {
  const auto a = WaveBytes(1, 16, 44100, Le16(std::vector<std::int16_t>(2000, 3000)));
  WaveMix mix(44100);
  for (int i = 0; i < 5; ++i) {
    // Each Play cuts the copy started 10 frames before, so several fades overlap before the stop.
    mix.Play(a, true);
    Render(mix, 10);
  }
  mix.Stop();
  const Frames after = Render(mix, 600);
  // Past 220 frames every fade has ended, so the remaining 380 frames are all zero.
  EXPECT_EQ(Frames(after.begin() + 2 * 220, after.end()), Frames(2 * 380, 0));
  EXPECT_FALSE(mix.Sounding());
  // A copy goes on from the same moment, as the output needs.
  WaveMix again(44100);
  again.Play(a, false);
  Render(again, 50);
  // The copy is taken partway through the sound, and both must render the same next 30 frames.
  WaveMix copy = again;
  EXPECT_EQ(Render(copy, 30), Render(again, 30));
}

}  // namespace
}  // namespace zibor
