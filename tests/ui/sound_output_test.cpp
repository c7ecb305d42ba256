// The desktop's sound output against a real PulseAudio server with a null sink:
// what reaches the sink's monitor is what a player would hear.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <memory>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt/pulse_sound_output.h"
#include "tests/ui/support/pulse_null_sink.h"
#include "tests/ui/support/qt_application.h"

namespace zibor {
namespace {

using sound_test::MonitorRecorder;
using sound_test::PulseNullSink;

constexpr double kPi = 3.14159265358979;
constexpr std::size_t kWindow = MonitorRecorder::kRate / 100;  // 10 ms
constexpr double kAudible = 0.02;                               // RMS of a 10 ms window

// A complete RIFF WAVE image of a steady sine.
std::vector<std::uint8_t> ToneWave(int channels, int bits, int rate, double seconds, double hz, double amplitude) {
  const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
  const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
  const std::uint32_t dataBytes = frames * blockAlign;
  std::vector<std::uint8_t> b;
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  auto u16 = [&](std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  tag("RIFF");
  u32(36 + dataBytes + (dataBytes & 1));
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<std::uint32_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * blockAlign);
  u16(blockAlign);
  u16(static_cast<std::uint32_t>(bits));
  tag("data");
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double v = amplitude * std::sin(2.0 * kPi * hz * i / rate);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        b.push_back(static_cast<std::uint8_t>(128 + std::lround(v * 127)));
      } else {
        u16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767)))));
      }
    }
  }
  if (dataBytes & 1) b.push_back(0);
  return b;
}

double Rms(const std::vector<double>& s, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count && i < s.size(); ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// How long the recording is audible in all, from `from` on, counted in 10 ms
// windows. A busy machine may leave gaps in the stream; they delay the sound
// but never shorten it.
double AudibleSeconds(const std::vector<double>& s, std::size_t from = 0) {
  int windows = 0;
  for (std::size_t at = from; at + kWindow <= s.size(); at += kWindow) windows += Rms(s, at, kWindow) > kAudible ? 1 : 0;
  return windows * static_cast<double>(kWindow) / MonitorRecorder::kRate;
}

// A tone as the sink played it, measured cycle by cycle from its rising zero
// crossings. A busy machine may leave gaps of silence in the stream: they hold
// no crossings, so they neither lengthen the tone nor change its pitch here.
struct ToneHeard {
  double hz = 0.0;       // from the typical cycle
  double seconds = 0.0;  // how much of the tone was played, gaps left out
  double rms = 0.0;      // over whole cycles
};

ToneHeard MeasureTone(const std::vector<double>& s) {
  std::vector<std::size_t> rises;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0.0 && s[i] >= 0.0) rises.push_back(i);
  }
  ToneHeard tone;
  if (rises.size() < 3) return tone;
  std::vector<std::size_t> periods;
  for (std::size_t i = 1; i < rises.size(); ++i) periods.push_back(rises[i] - rises[i - 1]);
  std::vector<std::size_t> sorted = periods;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
  const double typical = static_cast<double>(sorted[sorted.size() / 2]);
  double sum = 0.0;
  std::size_t samples = 0;
  for (std::size_t i = 1; i < rises.size(); ++i) {
    if (std::fabs(static_cast<double>(periods[i - 1]) - typical) > typical * 0.1) continue;  // a cycle cut by a gap
    for (std::size_t j = rises[i - 1]; j < rises[i]; ++j) sum += s[j] * s[j];
    samples += periods[i - 1];
  }
  tone.hz = MonitorRecorder::kRate / typical;
  tone.seconds = static_cast<double>(samples) / MonitorRecorder::kRate;
  tone.rms = samples == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(samples));
  return tone;
}

// The power of one frequency in a stretch of the recording (Goertzel).
double PowerAt(const std::vector<double>& s, std::size_t from, std::size_t count, double hz) {
  const double k = 2.0 * std::cos(2.0 * kPi * hz / MonitorRecorder::kRate);
  double a = 0.0;
  double b = 0.0;
  for (std::size_t i = from; i < from + count; ++i) {
    const double c = s[i] + k * a - b;
    b = a;
    a = c;
  }
  return (a * a + b * b - k * a * b) / static_cast<double>(count * count);
}

// One server and one recorder of its sink for the whole process: the sink
// answers new clients at once only while one is listening.
PulseNullSink& Server() {
  static PulseNullSink server;
  return server;
}

MonitorRecorder& Recorder() {
  static MonitorRecorder recorder(Server().Address());
  return recorder;
}

class RealSoundOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ui_test::EnsureQtApplication();
    // Every stream of this process goes to the server of the test.
    setenv("PULSE_SERVER", Server().Address().c_str(), 1);
  }

  void SetUp() override {
    ASSERT_TRUE(Server().Ready()) << "pulseaudio did not start";
    ASSERT_TRUE(recorder_.WaitFor([this] { return recorder_.Count() > 0; }, 10.0)) << "the monitor records nothing";
    from_ = recorder_.Count();
  }

  // Plays and waits until the monitor hears it.
  void PlayAndHear(std::vector<std::uint8_t> wave, bool looped) {
    output_.Play(Kept(std::move(wave)), looped);
    ASSERT_TRUE(recorder_.WaitForSound(kAudible, 5.0)) << "the sound never reached the sink";
  }

  std::vector<double> Recorded() const { return recorder_.Samples(from_); }

  // True when, within `limitSeconds`, 100 ms of silence begin that last for
  // 300 ms more. A busy machine can leave short gaps in a sound; they are not
  // taken for its end.
  bool FallsSilent(double limitSeconds) {
    const std::size_t asked = recorder_.Count();
    const bool quiet = recorder_.WaitFor(
        [&] { return recorder_.Count() >= asked + kWindow * 10 && recorder_.LastRms(kWindow * 10) < 0.001; },
        limitSeconds);
    const std::size_t from = recorder_.Count();
    return quiet && recorder_.Wait(0.3) && AudibleSeconds(recorder_.Samples(from)) == 0.0;
  }

  MonitorRecorder& recorder_ = Recorder();
  std::size_t from_ = 0;
  // The output plays a wave where it lies: every wave played stays here until the
  // test ends. Declared before the output, so the output goes first.
  std::span<const std::uint8_t> Kept(std::vector<std::uint8_t> wave) { return waves_.emplace_back(std::move(wave)); }
  std::deque<std::vector<std::uint8_t>> waves_;
  PulseSoundOutput output_;
};

struct FormatCase {
  int channels;
  int bits;
  int rate;
};

class EachGameFormat : public RealSoundOutput, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(EachGameFormat, PlaysOnceAtItsOwnPitchLengthAndLevel) {
  const FormatCase f = GetParam();
  PlayAndHear(ToneWave(f.channels, f.bits, f.rate, 0.5, 440.0, 0.5), false);
  ASSERT_TRUE(recorder_.Wait(1.0));
  const ToneHeard tone = MeasureTone(Recorded());
  EXPECT_NEAR(tone.hz, 440.0, 440.0 * 0.02);
  // A loaded machine can cost a sound server a few tens of milliseconds.
  EXPECT_NEAR(tone.seconds, 0.5, 0.08);
  EXPECT_NEAR(tone.rms, 0.5 / std::sqrt(2.0), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Formats, EachGameFormat,
                         ::testing::Values(FormatCase{1, 8, 11025}, FormatCase{2, 16, 44100},
                                           FormatCase{1, 16, 44100}, FormatCase{1, 8, 44100}),
                         [](const auto& info) {
                           return std::to_string(info.param.channels) + "ch_" + std::to_string(info.param.bits) +
                                  "bit_" + std::to_string(info.param.rate) + "Hz";
                         });

TEST_F(RealSoundOutput, StopSilencesTheSoundAtOnce) {
  // A silent first sound opens the stream, so the one measured starts as fast as any.
  output_.Play(Kept(ToneWave(1, 8, 11025, 0.1, 440.0, 0.0)), false);
  ASSERT_TRUE(recorder_.Wait(0.3));
  const std::size_t from = recorder_.Count();
  const auto played = sound_test::Clock::now();
  PlayAndHear(ToneWave(1, 8, 11025, 3.0, 440.0, 0.5), false);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  output_.Stop();
  const double requested = std::chrono::duration<double>(sound_test::Clock::now() - played).count();
  ASSERT_TRUE(FallsSilent(1.0)) << "the sound goes on after the stop";
  // The sound lasted no longer than the time between the two requests, give or
  // take how much faster the stop took effect than the start.
  const double heard = MeasureTone(recorder_.Samples(from)).seconds;
  EXPECT_LT(heard, requested + 0.1) << "requested for " << requested << " s";
  EXPECT_GT(heard, 0.05) << "the sound was never heard";
}

TEST_F(RealSoundOutput, LoopedSoundGoesOnPastItsOwnLength) {
  PlayAndHear(ToneWave(1, 8, 44100, 0.25, 440.0, 0.5), true);
  const std::size_t onset = recorder_.Count();
  // Four rounds and more of a quarter-second wave.
  EXPECT_TRUE(recorder_.WaitFor([&] { return MeasureTone(recorder_.Samples(onset)).seconds >= 1.0; }, 5.0));
  EXPECT_TRUE(recorder_.WaitForSound(kAudible, 1.0)) << "silent after four rounds";
  output_.Stop();
  EXPECT_TRUE(FallsSilent(1.0));
}

TEST_F(RealSoundOutput, ANewSoundCutsTheOnePlaying) {
  PlayAndHear(ToneWave(1, 8, 11025, 3.0, 440.0, 0.5), false);
  ASSERT_TRUE(recorder_.Wait(0.3));
  output_.Play(Kept(ToneWave(2, 16, 44100, 2.0, 880.0, 0.5)), false);
  constexpr std::size_t kQuarter = MonitorRecorder::kRate / 4;
  auto lastQuarterAt = [this](double hz) {
    const auto s = recorder_.Samples(recorder_.Count() > kQuarter ? recorder_.Count() - kQuarter : 0);
    return s.size() < kQuarter ? 0.0 : PowerAt(s, 0, kQuarter, hz);
  };
  // A sine of amplitude 0.5 has a power of 0.0625 here.
  ASSERT_TRUE(recorder_.WaitFor([&] { return lastQuarterAt(880.0) > 0.05; }, 3.0)) << "the second sound is not heard";
  ASSERT_TRUE(recorder_.Wait(0.3));
  EXPECT_LT(lastQuarterAt(440.0), 0.0001) << "the first sound is still playing under the second";
  output_.Stop();
}

TEST_F(RealSoundOutput, AHeldSoundIsNotFedUntilReleasedAndThenPlaysWhole) {
  output_.Hold();
  output_.Play(Kept(ToneWave(1, 16, 44100, 0.8, 440.0, 0.5)), false);
  EXPECT_FALSE(recorder_.WaitForSound(kAudible, 0.5)) << "heard while held";
  const std::size_t from = recorder_.Count();
  output_.Release();
  ASSERT_TRUE(recorder_.WaitForSound(kAudible, 5.0)) << "never heard after the release";
  ASSERT_TRUE(FallsSilent(3.0));
  // The whole sound, from its beginning: the half second held back is not skipped.
  EXPECT_GT(MeasureTone(recorder_.Samples(from)).seconds, 0.7);
}

TEST_F(RealSoundOutput, AWaveThatCannotBePlayedCutsTheSoundAndPlaysNothing) {
  PlayAndHear(ToneWave(1, 8, 11025, 3.0, 440.0, 0.5), false);
  std::vector<std::uint8_t> broken = ToneWave(1, 8, 11025, 1.0, 440.0, 0.5);
  broken.resize(30);  // cut inside its header
  output_.Play(Kept(std::move(broken)), false);
  EXPECT_TRUE(FallsSilent(1.0)) << "the first sound went on";
}

// The silent 10 ms windows between the first and the last audible one.
int GapWindows(const std::vector<double>& s) {
  std::vector<bool> audible;
  for (std::size_t at = 0; at + kWindow <= s.size(); at += kWindow) audible.push_back(Rms(s, at, kWindow) > kAudible);
  const auto first = std::find(audible.begin(), audible.end(), true);
  const auto last = std::find(audible.rbegin(), audible.rend(), true).base();
  return first >= last ? 0 : static_cast<int>(std::count(first, last, false));
}

// A machine so busy that it holds the game back for a while must not be heard:
// the game's process is stopped outright for 120 ms, twice, in the middle of a
// tone, and the tone plays on without a gap.
TEST_F(RealSoundOutput, AGameHeldBackForAWhilePlaysWithoutAGap) {
  // In a process of its own: the sound library refuses to work in a plain fork.
  const std::string wave = std::filesystem::temp_directory_path() / ("zibor-tone-" + std::to_string(getpid()) + ".wav");
  const std::vector<std::uint8_t> tone = ToneWave(2, 16, 44100, 1.5, 440.0, 0.5);
  std::ofstream(wave, std::ios::binary).write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
  pid_t game = sound_test::Spawn({ZIBOR_TONE_PLAYER, wave, "2500"}, {});
  ASSERT_GT(game, 0);
  ASSERT_TRUE(recorder_.WaitForSound(kAudible, 5.0)) << "the tone never reached the sink";
  for (int pause = 0; pause < 2; ++pause) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(game, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    kill(game, SIGCONT);
  }
  waitpid(game, nullptr, 0);  // it ends by itself once the tone has played
  std::filesystem::remove(wave);
  ASSERT_TRUE(FallsSilent(2.0));
  const std::vector<double> heard = Recorded();
  EXPECT_EQ(GapWindows(heard), 0) << "gaps in the tone";
  EXPECT_NEAR(MeasureTone(heard).seconds, 1.5, 0.08);
}

// When the sound server goes away and comes back, a sound that was playing
// comes back with it, and new requests are heard again, with nothing asked of
// the player.
TEST(SoundOutputWithARestartedServer, SoundComesBackByItself) {
  ui_test::EnsureQtApplication();
  PulseNullSink server;
  ASSERT_TRUE(server.Ready()) << "pulseaudio did not start";
  const std::string before = std::getenv("PULSE_SERVER") != nullptr ? std::getenv("PULSE_SERVER") : "";
  setenv("PULSE_SERVER", server.Address().c_str(), 1);
  // The waves outlive the output, which plays them where they lie.
  const auto loop = ToneWave(1, 16, 44100, 0.5, 440.0, 0.5);
  const auto after = ToneWave(1, 8, 11025, 1.0, 880.0, 0.5);
  PulseSoundOutput output;
  {
    MonitorRecorder recorder(server.Address());
    ASSERT_TRUE(recorder.WaitFor([&] { return recorder.Count() > 0; }, 10.0));
    output.Play(loop, true);
    ASSERT_TRUE(recorder.WaitForSound(kAudible, 5.0)) << "not heard before the restart";
    recorder.Stop();
  }
  ASSERT_TRUE(server.Restart()) << "pulseaudio did not start again";
  MonitorRecorder recorder(server.Address());
  ASSERT_TRUE(recorder.WaitFor([&] { return recorder.Count() > 0; }, 10.0));
  EXPECT_TRUE(recorder.WaitForSound(kAudible, 5.0)) << "the looped sound stayed silent after the restart";
  output.Stop();
  EXPECT_TRUE(recorder.WaitFor([&] { return recorder.LastRms(kWindow * 10) < 0.001; }, 2.0)) << "no silence after the stop";
  output.Play(after, false);
  EXPECT_TRUE(recorder.WaitForSound(kAudible, 2.0)) << "a new sound is not heard after the restart";
  output.Stop();
  if (before.empty())
    unsetenv("PULSE_SERVER");
  else
    setenv("PULSE_SERVER", before.c_str(), 1);
}

void PlayWithoutAServer() {
  setenv("PULSE_SERVER", "unix:/nonexistent/zibor/pulse.sock", 1);
  ui_test::EnsureQtApplication();
  {
    const auto wave = ToneWave(1, 8, 11025, 0.3, 440.0, 0.5);  // outlives the output playing it
    PulseSoundOutput output;
    output.Play(wave, false);
    output.Play(wave, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    output.Stop();
    output.Play(wave, false);
  }
  std::_Exit(0);  // no static destructors: they belong to the parent
}

// With no sound server at all, every request returns and nothing is heard or fails.
TEST(SoundOutputWithoutAudio, EveryRequestReturnsAndNothingFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no server of ours
  EXPECT_EXIT(PlayWithoutAServer(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zibor
