// The nineteen waves as the build writes them: each a complete PCM wave of the
// game's format and length, clean in level, and the set fit for its roles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "assets/sounds/loudness/loudness_meter.h"
#include "platform/wave_image.h"

#ifndef ZIBOR_WAVE_DIR
#error "the build tells where the waves are written"
#endif

namespace zibor {
namespace {

struct WaveRow {
  int resource;
  int channels;
  int bits;
  int rate;
  double seconds;
  bool loops;
};

void PrintTo(const WaveRow& row, std::ostream* os) { *os << "RESOURCE_ID_" << row.resource; }

constexpr WaveRow kTable[] = {
    {101, 1, 8, 11025, 5.30, false},  {102, 1, 8, 11025, 3.02, false},  {103, 1, 8, 11025, 1.39, false},
    {104, 1, 8, 11025, 2.03, false},  {105, 1, 8, 11025, 22.83, false}, {106, 1, 8, 11025, 0.68, false},
    {107, 1, 8, 11025, 0.35, false},  {108, 1, 8, 11025, 1.16, false},  {109, 1, 8, 11025, 0.50, false},
    {110, 2, 16, 44100, 0.34, false}, {111, 2, 16, 44100, 0.57, false}, {112, 1, 8, 11025, 12.95, false},
    {113, 2, 16, 44100, 0.28, false}, {114, 1, 16, 44100, 0.54, false}, {115, 1, 16, 44100, 0.48, false},
    {116, 1, 16, 44100, 0.44, false}, {117, 1, 16, 44100, 0.41, false}, {118, 1, 16, 44100, 0.38, false},
    {119, 1, 8, 44100, 11.56, true},
};

std::vector<std::uint8_t> ReadWave(int resource) {
  const std::string path = std::string(ZIBOR_WAVE_DIR) + "/RESOURCE_ID_" + std::to_string(resource) + ".wav";
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sound as one channel, the sides averaged.
struct Mono {
  std::vector<double> samples;
  double rate = 0.0;
};

Mono Decode(int resource) {
  const auto bytes = ReadWave(resource);
  const auto wave = ParseWaveImage(bytes);
  Mono mono;
  if (!wave) return mono;
  mono.rate = wave->format.sampleRate;
  for (std::size_t i = 0; i < wave->frameCount; ++i) {
    double sum = 0.0;
    for (int c = 0; c < wave->format.channels; ++c) sum += WaveSample(bytes, *wave, i, c);
    mono.samples.push_back(sum / wave->format.channels);
  }
  return mono;
}

double WindowRms(const Mono& m, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += m.samples[i] * m.samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// The RMS frequency of the sound, from the power of its slope against its own:
// higher partials and higher notes both raise it.
double Brightness(const Mono& m) {
  double power = 0.0;
  double slope = 0.0;
  for (std::size_t i = 1; i < m.samples.size(); ++i) {
    power += m.samples[i] * m.samples[i];
    slope += std::pow(m.samples[i] - m.samples[i - 1], 2);
  }
  const double ratio = std::min(std::sqrt(slope / power) / 2.0, 1.0);
  return std::asin(ratio) * m.rate / 3.14159265358979;
}

class EachWave : public ::testing::TestWithParam<WaveRow> {};

TEST_P(EachWave, IsACompletePcmWaveOfItsFormatAndLength) {
  const WaveRow row = GetParam();
  const auto bytes = ReadWave(row.resource);
  ASSERT_GE(bytes.size(), 44U) << "RESOURCE_ID_" << row.resource;
  const auto wave = ParseWaveImage(bytes);
  ASSERT_TRUE(wave.has_value());
  const WaveFormat expected{static_cast<std::uint16_t>(row.channels), static_cast<std::uint32_t>(row.rate),
                            static_cast<std::uint16_t>(row.bits),
                            static_cast<std::uint16_t>(row.channels * row.bits / 8)};
  EXPECT_EQ(wave->format, expected);
  EXPECT_NEAR(static_cast<double>(wave->frameCount) / row.rate, row.seconds, 0.01);
  // Complete: the RIFF size covers the whole file and the data chunk is all there.
  std::uint32_t riffSize = 0;
  for (int i = 7; i >= 4; --i) riffSize = (riffSize << 8) | bytes[static_cast<std::size_t>(i)];
  EXPECT_EQ(riffSize + 8U, bytes.size());
  const std::size_t dataBytes = wave->frameCount * wave->format.blockAlign;
  EXPECT_EQ(bytes.size() - wave->dataOffset, dataBytes + (dataBytes & 1U));
}

TEST_P(EachWave, StaysClearOfFullScaleAndIsNeverSilent) {
  const WaveRow row = GetParam();
  const auto bytes = ReadWave(row.resource);
  const auto wave = ParseWaveImage(bytes);
  ASSERT_TRUE(wave.has_value());
  double peak = 0.0;
  for (std::size_t i = 0; i < wave->frameCount; ++i) {
    for (int c = 0; c < row.channels; ++c) peak = std::max(peak, std::fabs(static_cast<double>(WaveSample(bytes, *wave, i, c))));
  }
  EXPECT_LT(peak, 0.95) << "RESOURCE_ID_" << row.resource << " clips";
  // Audible as the ear weighs it: a quiet sound of few peaks is still heard.
  EXPECT_GT(loudness::MeasureAsPlayed(loudness::SoundOfWave(bytes)).lufs, -26.0)
      << "RESOURCE_ID_" << row.resource << " is barely audible";
}

TEST_P(EachWave, EndsWithoutAClick) {
  const WaveRow row = GetParam();
  const Mono m = Decode(row.resource);
  ASSERT_FALSE(m.samples.empty());
  const std::size_t n = m.samples.size();
  if (row.loops) {
    // Played again and again: the step across the seam is no larger than the
    // steps around it, and the level on both sides of it is the same.
    const auto window = static_cast<std::size_t>(m.rate / 100);
    double largestStep = 0.0;
    for (std::size_t i = n - window; i < n - 1; ++i) {
      largestStep = std::max(largestStep, std::fabs(m.samples[i + 1] - m.samples[i]));
    }
    for (std::size_t i = 0; i < window; ++i) {
      largestStep = std::max(largestStep, std::fabs(m.samples[i + 1] - m.samples[i]));
    }
    EXPECT_LE(std::fabs(m.samples[0] - m.samples[n - 1]), std::max(largestStep, 2.0 / 128));
    // No offset on either side of the seam: over 100 ms both sides average to silence.
    const auto tenth = static_cast<std::size_t>(m.rate / 10);
    double meanStart = 0.0;
    double meanEnd = 0.0;
    for (std::size_t i = 0; i < tenth; ++i) {
      meanStart += m.samples[i] / static_cast<double>(tenth);
      meanEnd += m.samples[n - tenth + i] / static_cast<double>(tenth);
    }
    EXPECT_NEAR(meanStart, 0.0, 0.01);
    EXPECT_NEAR(meanEnd, 0.0, 0.01);
    // The first play starts from silence without a step either.
    EXPECT_LE(std::fabs(m.samples[0]), 2.0 / 128);
  } else {
    // A one-shot sound fades to silence before its last 5 ms.
    const auto tail = static_cast<std::size_t>(m.rate / 200);
    EXPECT_LT(WindowRms(m, n - tail, tail), 0.01) << "RESOURCE_ID_" << row.resource;
    EXPECT_LE(std::fabs(m.samples[n - 1]), 1.5 / 128);
  }
}

INSTANTIATE_TEST_SUITE_P(TheNineteen, EachWave, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return "RESOURCE_ID_" + std::to_string(info.param.resource); });

TEST(WaveSet, NoSoundStandsFarFromTheRest) {
  // The mix orders the sounds by role (wave_mix_test), within a span small
  // enough that none is lost under the rest or blares over it.
  double quietest = 0.0;
  double loudest = -100.0;
  for (const WaveRow& row : kTable) {
    const double lufs = loudness::MeasureAsPlayed(loudness::SoundOfWave(ReadWave(row.resource))).lufs;
    quietest = std::min(quietest, lufs);
    loudest = std::max(loudest, lufs);
  }
  EXPECT_LT(loudest - quietest, 9.0);
}

TEST(WaveSet, ScatterSoundsRiseInPitchFromReel1ToReel5) {
  double previous = 0.0;
  for (int resource = 114; resource <= 118; ++resource) {
    const double brightness = Brightness(Decode(resource));
    EXPECT_GT(brightness, previous * 1.05) << "RESOURCE_ID_" << resource;
    previous = brightness;
  }
}

TEST(WaveSet, WinChimesGrowBrighterWithTheirWinBand) {
  // sndWin1, sndWin2, sndWin3, sndWin4, sndChimeB, sndChimeA: from the smallest wins up.
  double previous = 0.0;
  for (int resource : {109, 106, 103, 104, 111, 110}) {
    const double brightness = Brightness(Decode(resource));
    EXPECT_GT(brightness, previous * 1.05) << "RESOURCE_ID_" << resource;
    previous = brightness;
  }
}

}  // namespace
}  // namespace zibor
