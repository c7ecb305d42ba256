// Reading a wave out at the output's rate: 8-bit and 16-bit, mono and stereo,
// slower rates stretched, once or round and round; and the one sound at a time.

#include "platform/wave_voice.h"

#include <gtest/gtest.h>

#include <cmath>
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
  // Every fourth output frame is a frame of the wave, exactly; the ones between
  // are read off the band-limited curve through them. Both sides alike.
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[8], 16384);
  EXPECT_EQ(out[16], -16384);
  for (std::size_t f = 0; f < written; ++f) EXPECT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
  // Between 0 and half scale up the curve rises; between half up and half down it falls.
  EXPECT_GT(out[4], 0);
  EXPECT_LT(out[4], 16384);
  EXPECT_GT(out[12], -16384);
  EXPECT_LT(out[12], 16384);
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
  // Round after round the same, its frames where the wave has them, and the
  // step from the last frame back to the first as smooth as any other: the
  // filter reads across the seam into the next round.
  const Frames round(out.begin(), out.begin() + 16);
  EXPECT_EQ(round[0], 0);
  EXPECT_EQ(round[8], 16384);
  for (std::size_t at = 16; at < out.size(); at += round.size()) {
    EXPECT_EQ(Frames(out.begin() + static_cast<std::ptrdiff_t>(at),
                     out.begin() + static_cast<std::ptrdiff_t>(at + round.size())),
              round)
        << "round " << at / round.size();
  }
  EXPECT_EQ(round[2], round[14]) << "rising into the top as it falls out of it";
  EXPECT_EQ(round[6], round[10]);
}

// The power of one frequency in a Hann-windowed stretch of one side (Goertzel).
double PowerAt(const Frames& f, double rate, double hz) {
  const std::size_t n = f.size() / 2;
  const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / rate);
  double a = 0.0;
  double b = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * static_cast<double>(i) / static_cast<double>(n));
    const double c = w * f[2 * i] + k * a - b;
    b = a;
    a = c;
  }
  return a * a + b * b - k * a * b;
}

TEST(WaveVoice, AQuarterRateWaveBringsNoImagesAboveItsBand) {
  // Two tones at 11025 Hz, stretched to 44100: copies of them mirrored around
  // multiples of 11025 Hz (7025, 10025, 12025, 15025 Hz ...) would be heard as
  // a hiss over the sound. They stay 70 dB and more under the tones.
  std::vector<std::int16_t> samples;
  for (int i = 0; i < 11025; ++i) {
    const double t = i / 11025.0;
    samples.push_back(static_cast<std::int16_t>(std::lround(
        12000.0 * std::sin(2.0 * 3.14159265358979 * 1000.0 * t) + 8000.0 * std::sin(2.0 * 3.14159265358979 * 4000.0 * t))));
  }
  const auto image = WaveBytes(1, 16, 11025, Le16(samples));
  WaveVoice voice(image, false, 44100);
  const Frames out = Render(voice, 44100);
  const double tone = PowerAt(out, 44100, 4000.0);
  ASSERT_GT(tone, 0.0);
  for (double image : {7025.0, 10025.0, 12025.0, 15025.0, 18050.0, 21050.0}) {
    EXPECT_LT(10.0 * std::log10(PowerAt(out, 44100, image) / tone), -70.0) << image << " Hz";
  }
  // And the tones themselves come through whole.
  EXPECT_NEAR(10.0 * std::log10(PowerAt(out, 44100, 1000.0) / tone), 20.0 * std::log10(12000.0 / 8000.0), 0.5);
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
  player.Play(b, false);  // cuts a: its last two frames, fading, are heard under b; then it is gone
  EXPECT_EQ(fill(4), (Frames{-1000, -1000, -1000, -1000, 0, 0, 0, 0}));
  EXPECT_FALSE(player.Playing()) << "a one-shot sound is over once played";

  player.Play(b, true);
  EXPECT_EQ(fill(3), Frames(6, -2000)) << "looped until something else happens";
  player.Stop();
  // The loop fades out over 5 ms (220 frames), falling all the way, then silence.
  const Frames fade = fill(300);
  for (std::size_t f = 1; f < 220; ++f) EXPECT_GE(fade[2 * f], fade[2 * f - 2]) << "frame " << f;
  EXPECT_LT(fade[0], -1990);
  EXPECT_EQ(Frames(fade.begin() + 440, fade.end()), Frames(160, 0));
  EXPECT_FALSE(player.Playing());

  player.Play(a, true);
  const std::vector<std::uint8_t> noWave(10, 0);
  player.Play(noWave, false);  // cannot be played: silence, not a (never heard, so nothing to fade)
  EXPECT_EQ(fill(2), Frames(4, 0));
  EXPECT_FALSE(player.Playing());
}

}  // namespace
}  // namespace zibor
