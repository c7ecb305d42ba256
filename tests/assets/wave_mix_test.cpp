// The mix of the nineteen waves as the build writes them, measured as a player
// hears them (integrated loudness, K-weighted, a mono wave from both
// loudspeakers, a short wave looped to six seconds), and what the writer of
// the waves does to a quiet 8-bit tail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "assets/sounds/generator/pcm_wave.h"
#include "assets/sounds/loudness/loudness_meter.h"
#include "assets/sounds/loudness/mix_roles.h"
#include "platform/wave_image.h"

#ifndef ZIBOR_WAVE_DIR
#error "the build tells where the waves are written"
#endif

namespace zibor {
namespace {

using loudness::Role;

std::vector<std::uint8_t> ReadWave(int resource) {
  const std::string path = std::string(ZIBOR_WAVE_DIR) + "/RESOURCE_ID_" + std::to_string(resource) + ".wav";
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every wave measured once for the whole program: the meter takes a while.
const std::map<int, loudness::Measure>& Measured() {
  static const std::map<int, loudness::Measure> measured = [] {
    std::map<int, loudness::Measure> m;
    for (const auto& entry : loudness::kMix) m[entry.resource] = loudness::MeasureAsPlayed(loudness::SoundOfWave(ReadWave(entry.resource)));
    return m;
  }();
  return measured;
}

double Lufs(int resource) { return Measured().at(resource).lufs; }

std::vector<double> LufsOfRole(Role role) {
  std::vector<double> out;
  for (const auto& entry : loudness::kMix) {
    if (entry.role == role) out.push_back(Lufs(entry.resource));
  }
  return out;
}

loudness::StereoSound Sine(int rate, double hz, double rms, bool bothSides) {
  loudness::StereoSound s;
  s.rate = rate;
  for (int i = 0; i < 3 * rate; ++i) {
    const auto v = static_cast<float>(rms * std::sqrt(2.0) * std::sin(2.0 * 3.14159265358979 * hz * i / rate));
    s.left.push_back(v);
    s.right.push_back(bothSides ? v : 0.0F);
  }
  return s;
}

// The meter against sounds of known loudness: a 1 kHz sine of -20 dBFS RMS in
// one channel reads -20 LUFS (the reference of the standard), in both -17, at
// any rate.
TEST(LoudnessMeter, ReadsTheReferenceTone) {
  struct Case {
    int rate;
    bool bothSides;
    double lufs;
  };
  for (const Case c : {Case{48000, false, -20.0}, Case{48000, true, -16.99}, Case{44100, false, -20.0},
                       Case{11025, false, -20.0}}) {
    EXPECT_NEAR(loudness::IntegratedLufs(Sine(c.rate, 1000.0, 0.1, c.bothSides)), c.lufs, 0.1) << c.rate;
  }
  // Silence is at the floor of the gate.
  EXPECT_LE(loudness::IntegratedLufs(Sine(44100, 1000.0, 0.0, true)), -70.0);
}

TEST(LoudnessMeter, WeighsBrightSoundsAsLouder) {
  // Of three tones of one RMS, the ear finds the 4 kHz one loudest and the 60 Hz one quietest.
  const double low = loudness::IntegratedLufs(Sine(44100, 60.0, 0.1, true));
  const double mid = loudness::IntegratedLufs(Sine(44100, 1000.0, 0.1, true));
  const double high = loudness::IntegratedLufs(Sine(44100, 4000.0, 0.1, true));
  EXPECT_LT(low, mid - 0.3);
  EXPECT_GT(high, mid + 2.0);
}

TEST(LoudnessMeter, FindsPeaksBetweenTheSamples) {
  // A sine at a quarter of the rate sampled 45 degrees off its crests: every
  // sample reads 0.707 of the true peak, 3 dB under it.
  loudness::StereoSound s;
  s.rate = 44100;
  for (int i = 0; i < 4410; ++i) {
    const auto v = static_cast<float>(0.5 * std::sin(3.14159265358979 * (i / 2.0 + 0.25)));
    s.left.push_back(v);
    s.right.push_back(v);
  }
  EXPECT_NEAR(loudness::TruePeakDb(s), 20.0 * std::log10(0.5), 0.2);
}

TEST(TheMix, IsLevelledByRole) {
  std::vector<double> small = LufsOfRole(Role::SmallWin);
  ASSERT_EQ(small.size(), 6U);
  std::sort(small.begin(), small.end());
  const double median = (small[2] + small[3]) / 2.0;
  EXPECT_LE(small.back() - small.front(), 3.0) << "the small-win sounds spread too far";

  const double big = Lufs(101);
  const double large = Lufs(112);
  const double huge = Lufs(105);
  EXPECT_LE(big, large);
  EXPECT_LE(large, huge);
  for (double fanfare : {big, large, huge}) EXPECT_GE(fanfare, small.back() + 2.0) << "a fanfare under the small wins";

  EXPECT_LE(Lufs(113), median - 3.0) << "the reel click over the small wins";
  EXPECT_LE(Lufs(119), big - 3.0) << "the free-spin music over the big win";

  double previous = -100.0;
  for (int scatter = 114; scatter <= 118; ++scatter) {
    EXPECT_GT(Lufs(scatter), previous + 0.25) << "RESOURCE_ID_" << scatter << " does not rise over the reel before";
    previous = Lufs(scatter);
  }
}

TEST(TheMix, EveryWaveIsAtItsLoudnessWithItsTruePeakClearOfFullScale) {
  for (const auto& entry : loudness::kMix) {
    const auto& m = Measured().at(entry.resource);
    EXPECT_NEAR(m.lufs, entry.targetLufs, 0.5) << entry.name;
    EXPECT_LE(m.truePeakDb, loudness::kTruePeakCeilingDb) << entry.name;
  }
}

// The share of a sound's energy between two frequencies (a plain DFT).
double ShareBetween(const std::vector<double>& s, double rate, double low, double high) {
  const std::size_t n = s.size();
  double inside = 0.0;
  double all = 0.0;
  for (std::size_t k = 1; k < n / 2; ++k) {
    std::complex<double> sum = 0.0;
    const double w = -2.0 * 3.14159265358979 * static_cast<double>(k) / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) sum += s[i] * std::polar(1.0, w * static_cast<double>(i));
    const double power = std::norm(sum);
    const double hz = static_cast<double>(k) * rate / static_cast<double>(n);
    all += power;
    if (hz >= low && hz <= high) inside += power;
  }
  return all > 0.0 ? inside / all : 0.0;
}

TEST(TheMix, TheRefusedBetSoundsWhereSmallLoudspeakersPlay) {
  const auto bytes = ReadWave(107);
  const auto wave = ParseWaveImage(bytes);
  ASSERT_TRUE(wave.has_value());
  std::vector<double> s;
  for (std::size_t i = 0; i < wave->frameCount; ++i) s.push_back(WaveSample(bytes, *wave, i, 0));
  EXPECT_GT(ShareBetween(s, wave->format.sampleRate, 400.0, 2000.0), 0.85);
}

// The mean of the 8-bit samples written for a steady level between two steps.
double MeanStepsWritten(float level) {
  wavegen::Track track(11025, 1.0);
  std::fill(track.left.begin(), track.left.end(), level);
  std::fill(track.right.begin(), track.right.end(), level);
  const auto bytes = wavegen::EncodeWave(track, {1, 8, 11025});
  const auto wave = ParseWaveImage(bytes);
  if (!wave) return 1000.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < wave->frameCount; ++i) sum += WaveSample(bytes, *wave, i, 0) * 128.0;
  return sum / static_cast<double>(wave->frameCount);
}

TEST(EightBitWriter, DithersSoAQuietLevelIsKeptOnAverage) {
  // Rounded plainly, 0.3 of a step reads 0 and 0.7 reads 1: a tail that fades
  // through them moves in stairs. Dithered, the average follows the level.
  for (double steps : {0.3, 0.7, -1.4, 2.5}) {
    EXPECT_NEAR(MeanStepsWritten(static_cast<float>(steps / 128.0)), steps, 0.05) << steps << " steps";
  }
  EXPECT_EQ(MeanStepsWritten(0.0F), 0.0) << "true silence is written as silence";
}

}  // namespace
}  // namespace zibor
