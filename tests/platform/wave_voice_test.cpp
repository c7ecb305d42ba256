// Reading a wave out at the output's rate: 8-bit and 16-bit, mono and stereo,
// slower rates stretched, once or round and round; and the one sound at a time.

#include "platform/wave_voice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/wave_player.h"
#include "tests/support/wave_bytes.h"

namespace zibor {
namespace {

using testing::Le16;
using testing::WaveBytes;

using Frames = std::vector<std::int16_t>;  // left, right interleaved

Frames Render(WaveVoice& voice, std::size_t frames, std::size_t* written = nullptr) {
  Frames out(2 * frames, 12345);  // a value no test wave makes, to spot unwritten frames
  const std::size_t n = voice.Render(out.data(), frames);
  if (written != nullptr) *written = n;
  out.resize(2 * n);
  return out;
}

TEST(WaveVoice, StretchesAQuarterRateMonoByteWaveOntoBothSides) {
  // 8-bit bytes around 128: 128 is silence, 192 half of full scale up.
  const auto image = WaveBytes(1, 8, 11025, {128, 192, 64});  // the voice plays it where it lies
  WaveVoice voice(image, false, 44100);
  ASSERT_TRUE(voice.Playable());
  std::size_t written = 0;
  const Frames out = Render(voice, 20, &written);
  EXPECT_EQ(written, 12U) << "each frame lasts four output frames";
  // Between the frames the sound runs in a straight line; the last one is held.
  const Frames ramp = {0,     0,     4096,  4096,  8192,   8192,   12288,  12288,  16384, 16384, 8192,  8192,
                       0,     0,     -8192, -8192, -16384, -16384, -16384, -16384, -16384, -16384, -16384, -16384};
  EXPECT_EQ(out, ramp);
  EXPECT_EQ(voice.Render(Frames(2).data(), 1), 0U) << "a one-shot wave ends";
}

TEST(WaveVoice, CopiesAFullRateStereoWaveSampleForSample) {
  const auto image = WaveBytes(2, 16, 44100, Le16({100, -100, 32767, -32768, -5, 7}));
  WaveVoice voice(image, false, 44100);
  EXPECT_EQ(Render(voice, 10), (Frames{100, -100, 32767, -32768, -5, 7}));
}

TEST(WaveVoice, ALoopRunsFromItsLastFrameStraightIntoItsFirst) {
  const auto image = WaveBytes(1, 8, 11025, {128, 192});
  WaveVoice loop(image, true, 44100);
  const Frames out = Render(loop, 24);
  ASSERT_EQ(out.size(), 48U);
  // Round after round, and the step from the last frame back to the first is
  // as smooth as any other.
  const Frames round = {0, 0, 4096, 4096, 8192, 8192, 12288, 12288, 16384, 16384, 12288, 12288, 8192, 8192, 4096, 4096};
  for (std::size_t at = 0; at < out.size(); at += round.size()) {
    EXPECT_EQ(Frames(out.begin() + static_cast<std::ptrdiff_t>(at),
                     out.begin() + static_cast<std::ptrdiff_t>(at + round.size())),
              round)
        << "round " << at / round.size();
  }
}

TEST(WaveVoice, AnImageThatIsNoWaveRendersNothing) {
  const std::vector<std::vector<std::uint8_t>> images = {
      {}, std::vector<std::uint8_t>(100, 0), WaveBytes(1, 8, 11025, {}), WaveBytes(3, 8, 11025, {1, 2, 3})};
  for (const auto& image : images) {
    for (bool looped : {false, true}) {
      WaveVoice voice(image, looped, 44100);
      EXPECT_FALSE(voice.Playable());
      EXPECT_EQ(voice.Render(Frames(8).data(), 4), 0U);
    }
  }
}

TEST(WavePlayer, PlaysOneSoundAtATimeAndSilenceOtherwise) {
  WavePlayer player(44100);
  const auto a = WaveBytes(1, 16, 44100, Le16({1000, 1000, 1000, 1000}));
  const auto b = WaveBytes(1, 16, 44100, Le16({-2000, -2000}));
  auto fill = [&](std::size_t frames) {
    Frames out(2 * frames, 12345);
    player.Fill(out.data(), frames);
    return out;
  };
  EXPECT_EQ(fill(2), Frames(4, 0)) << "silence before any request";

  player.Play(a, false);
  EXPECT_EQ(fill(2), (Frames{1000, 1000, 1000, 1000}));
  player.Play(b, false);  // cuts a, which never comes back
  EXPECT_EQ(fill(4), (Frames{-2000, -2000, -2000, -2000, 0, 0, 0, 0}));
  EXPECT_FALSE(player.Playing()) << "a one-shot sound is over once played";

  player.Play(b, true);
  EXPECT_EQ(fill(3), Frames(6, -2000)) << "looped until something else happens";
  player.Stop();
  EXPECT_EQ(fill(2), Frames(4, 0));

  player.Play(a, true);
  const std::vector<std::uint8_t> noWave(10, 0);
  player.Play(noWave, false);  // cannot be played: silence, not a
  EXPECT_EQ(fill(2), Frames(4, 0));
  EXPECT_FALSE(player.Playing());
}

}  // namespace
}  // namespace zibor
