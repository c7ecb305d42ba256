// The game's sounds as a loudspeaker would get them, recorded at a PulseAudio
// null sink that never takes back what it has rendered (so every sample is
// recorded exactly once): each wave heard to its end, cuts without a click,
// and a wave of 11025 frames a second with nothing above its band.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/pulse_sound_output.h"
#include "tests/support/heard_sound.h"
#include "tests/support/wave_bytes.h"
#include "tests/ui/support/pulse_null_sink.h"
#include "tests/ui/support/qt_application.h"

#ifndef ZIBOR_WAVE_DIR
#error "the build tells where the waves are written"
#endif

namespace zibor {
namespace {

using sound_test::MonitorRecorder;
using sound_test::PulseNullSink;
using testing::AsRecorded;
using testing::AudibleSpan;

constexpr double kPi = 3.14159265358979;
constexpr int kRate = MonitorRecorder::kRate;

std::vector<std::uint8_t> ReadWave(int resource) {
  std::ifstream file(std::string(ZIBOR_WAVE_DIR) + "/RESOURCE_ID_" + std::to_string(resource) + ".wav", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Tones(int rate, double seconds, std::vector<std::pair<double, double>> partials) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < static_cast<int>(seconds * rate); ++i) {
    double v = 0.0;
    for (const auto& [hz, amplitude] : partials) v += amplitude * std::sin(2.0 * kPi * hz * i / rate);
    s.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
  }
  return testing::WaveBytes(1, 16, rate, testing::Le16(s));
}

PulseNullSink& Server() {
  static PulseNullSink server(PulseNullSink::Kind::Recording);
  return server;
}

MonitorRecorder& Recorder() {
  static MonitorRecorder recorder(Server().Address());
  return recorder;
}

class RecordedSound : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ui_test::EnsureQtApplication();
    setenv("PULSE_SERVER", Server().Address().c_str(), 1);
  }
  void SetUp() override {
    ASSERT_TRUE(Server().Ready()) << "pulseaudio did not start";
    ASSERT_TRUE(recorder_.WaitFor([this] { return recorder_.Count() > 0; }, 10.0)) << "the monitor records nothing";
  }
  // Plays and records until `seconds` after the request.
  std::vector<double> PlayAndRecord(std::span<const std::uint8_t> wave, double seconds) {
    const std::size_t from = recorder_.Count();
    output_.Play(wave, false);
    recorder_.Wait(seconds);
    return recorder_.Samples(from);
  }

  MonitorRecorder& recorder_ = Recorder();
  std::deque<std::vector<std::uint8_t>> waves_;  // outlive the output, which plays them where they lie
  PulseSoundOutput output_;
};

class EachGameSound : public RecordedSound, public ::testing::WithParamInterface<int> {};

TEST_P(EachGameSound, IsHeardToItsEnd) {
  const auto& wave = waves_.emplace_back(ReadWave(GetParam()));
  const std::vector<double> expected = AsRecorded(wave);
  ASSERT_FALSE(expected.empty());
  const double seconds = static_cast<double>(expected.size()) / kRate;
  const std::vector<double> heard = PlayAndRecord(wave, seconds + 0.6);
  // From the first audible sample to the last, the whole of the wave: a sound
  // let go early, or started late, is shorter. A gap from a busy machine would
  // only make it longer.
  constexpr double kLevel = 0.004;
  const auto want = AudibleSpan(expected, kLevel);
  const auto got = AudibleSpan(heard, kLevel);
  ASSERT_TRUE(want.has_value());
  ASSERT_TRUE(got.has_value()) << "never heard";
  EXPECT_GE(static_cast<double>(got->length()), static_cast<double>(want->length()) - 0.005 * kRate)
      << "heard " << got->length() << " samples of " << want->length();
  // And all of it: the same energy, start to end.
  const double energy = testing::Energy(heard, got->first, got->last + 1);
  const double whole = testing::Energy(expected, want->first, want->last + 1);
  EXPECT_NEAR(energy / whole, 1.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(TheNineteen, EachGameSound, ::testing::Range(101, 120),
                         [](const auto& info) { return "RESOURCE_ID_" + std::to_string(info.param); });

// A sound asked for at any moment after the last one was stopped, whether the
// stream is still kept or was let go meanwhile, is heard from its first sample:
// the output connects again at once (only a failed connection waits).
TEST_F(RecordedSound, ASoundAfterAStopIsHeardFromItsStart) {
  const auto& first = waves_.emplace_back(Tones(44100, 1.0, {{440.0, 0.5}}));
  const auto& second = waves_.emplace_back(Tones(44100, 0.3, {{660.0, 0.5}}));
  const std::vector<double> expected = AsRecorded(second);
  for (const int afterMs : {350, 450, 900, 1500, 2600}) {
    output_.Play(first, false);
    recorder_.Wait(0.05);
    output_.Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    const std::vector<double> heard = PlayAndRecord(second, 0.8);
    const auto got = AudibleSpan(heard, 0.01);
    ASSERT_TRUE(got.has_value()) << afterMs << " ms after the stop: never heard";
    EXPECT_GE(got->length(), expected.size() - 100) << afterMs << " ms after the stop";
    // Its first 20 ms are all there.
    EXPECT_NEAR(testing::Energy(heard, got->first, got->first + 882) / testing::Energy(expected, 0, 882), 1.0, 0.1)
        << afterMs << " ms after the stop";
  }
}

// A loud tone cut by a quieter one, and by a stop, at many points of its cycle:
// nowhere in the recording is there a step from one sample to the next larger
// than the tone's own (a dropped sound steps by up to its whole level, here
// ten times more). Over a new sound the fade of the old one is heard for 5 ms,
// so there the two tones' own steps add.
TEST_F(RecordedSound, ACutNeverClicks) {
  const auto& loud = waves_.emplace_back(Tones(44100, 2.0, {{523.0, 0.8}}));
  const auto& next = waves_.emplace_back(Tones(44100, 0.6, {{330.0, 0.5}}));
  const double ownLoud = testing::LargestStep(AsRecorded(loud), 0, 44100);
  const double ownNext = testing::LargestStep(AsRecorded(next), 0, 26460);
  for (int round = 0; round < 6; ++round) {
    const std::size_t from = recorder_.Count();
    output_.Play(loud, false);
    recorder_.Wait(0.2 + 0.013 * round);
    if (round % 2 == 0) {
      output_.Play(next, false);
    } else {
      output_.Stop();
    }
    recorder_.Wait(0.8);
    const std::vector<double> heard = recorder_.Samples(from);
    ASSERT_TRUE(AudibleSpan(heard, 0.1).has_value()) << "round " << round << " never heard";
    const double own = round % 2 == 0 ? ownLoud + ownNext : ownLoud;
    EXPECT_LE(testing::LargestStep(heard, 0, heard.size()), own + 2.0 / 32768)
        << (round % 2 == 0 ? "cut by a new sound" : "cut by a stop") << ", round " << round;
  }
}

// The power of each frequency of a Hann-windowed stretch, bin by bin (a plain DFT
// over the bins asked for).
double BinPower(const std::vector<double>& s, std::size_t from, std::size_t n, double hz) {
  std::complex<double> sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / static_cast<double>(n));
    sum += w * s[from + i] * std::polar(1.0, -2.0 * kPi * hz * static_cast<double>(i) / kRate);
  }
  return std::norm(sum);
}

TEST_F(RecordedSound, AnElevenKilohertzWaveHasNothingAboveItsBand) {
  const auto& wave = waves_.emplace_back(Tones(11025, 1.5, {{1000.0, 0.45}, {3500.0, 0.3}}));
  const std::vector<double> heard = PlayAndRecord(wave, 2.0);
  const auto span = AudibleSpan(heard, 0.05);
  ASSERT_TRUE(span.has_value()) << "never heard";
  ASSERT_GT(span->length(), static_cast<std::size_t>(kRate));
  // A steady stretch from the middle; bins 10 Hz apart.
  const std::size_t n = 4410;
  const std::size_t from = span->first + (span->length() - n) / 2;
  const double signal = BinPower(heard, from, n, 1000.0);
  double loudestAbove = 0.0;
  double where = 0.0;
  for (double hz = 5600.0; hz < 22050.0; hz += 10.0) {
    const double p = BinPower(heard, from, n, hz);
    if (p > loudestAbove) {
      loudestAbove = p;
      where = hz;
    }
  }
  EXPECT_LT(10.0 * std::log10(loudestAbove / signal), -70.0) << "at " << where << " Hz";
}

}  // namespace
}  // namespace zibor
