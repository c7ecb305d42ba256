// How long a sound takes from the game's request to the loudspeaker: plays a
// short burst through the desktop's sound output again and again, into a
// PulseAudio null sink of its own, and times the first sample of each at the
// sink's monitor. Also times how long a stop takes to silence a sound.
//
// The monitor hands its samples over in blocks of a few milliseconds; each
// sample is stamped from the arrival of its block, so the figures are upper
// bounds by at most one block.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/qt/pulse_sound_output.h"
#include "tests/ui/support/pulse_null_sink.h"

namespace {

using zibor::sound_test::Clock;
using zibor::sound_test::MonitorRecorder;

// A complete 16-bit stereo wave at 44100 Hz: a 1 kHz burst at half scale.
std::vector<std::uint8_t> Burst(double seconds, double amplitude) {
  const auto frames = static_cast<std::uint32_t>(seconds * 44100);
  std::vector<std::uint8_t> b;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  put(36 + frames * 4, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(44100, 4);
  put(44100 * 4, 4);
  put(4, 2);
  put(16, 2);
  tag("data");
  put(frames * 4, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto v = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * 3.14159265358979 * 1000 * i / 44100)));
    put(static_cast<std::uint16_t>(v), 2);
    put(static_cast<std::uint16_t>(v), 2);
  }
  return b;
}

// The first sample at or after `from` louder than `level`, or nothing.
std::optional<std::size_t> FirstLoud(const MonitorRecorder& r, std::size_t from, double level) {
  const auto s = r.Samples(from);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::fabs(s[i]) > level) return from + i;
  }
  return std::nullopt;
}

std::optional<std::size_t> LastLoud(const MonitorRecorder& r, std::size_t from, double level) {
  const auto s = r.Samples(from);
  for (std::size_t i = s.size(); i > 0; --i) {
    if (std::fabs(s[i - 1]) > level) return from + i - 1;
  }
  return std::nullopt;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("%-28s no measurement\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-28s min %6.1f  median %6.1f  p90 %6.1f  max %6.1f ms  (%zu runs)\n", what, ms.front(),
              ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  zibor::sound_test::PulseNullSink server;
  if (!server.Ready()) {
    std::fprintf(stderr, "pulseaudio did not start\n");
    return 1;
  }
  setenv("PULSE_SERVER", server.Address().c_str(), 1);
  MonitorRecorder recorder(server.Address(), 5);
  if (!recorder.WaitFor([&] { return recorder.Count() > 0; }, 10.0)) {
    std::fprintf(stderr, "the monitor records nothing\n");
    return 1;
  }

  const auto burst = Burst(0.3, 0.5);  // outlives the output playing it
  zibor::PulseSoundOutput output;
  std::vector<double> firstPlay, play, stop;
  int silentRuns = 0;  // a request whose sound never reached the sink
  for (int run = 0; run <= runs; ++run) {
    recorder.Wait(0.2);  // a quiet moment between runs
    const std::size_t from = recorder.Count();
    const auto asked = Clock::now();
    output.Play(burst, false);
    if (!recorder.WaitForSound(0.01, 5.0)) {
      ++silentRuns;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::size_t beforeStop = recorder.Count();
    const auto stopped = Clock::now();
    output.Stop();
    recorder.Wait(0.3);
    const auto onset = FirstLoud(recorder, from, 0.05);
    const auto end = LastLoud(recorder, beforeStop, 0.05);
    if (onset) {
      if (const auto at = recorder.ArrivalOf(*onset)) (run == 0 ? firstPlay : play).push_back(Ms(*at - asked));
    }
    if (end) {
      if (const auto at = recorder.ArrivalOf(*end)) stop.push_back(Ms(*at - stopped));
    }
  }
  std::printf("Sound output latency through a PulseAudio null sink (buffer of the stream: %d ms)\n",
              zibor::PulseSoundOutput::kBufferMs);
  // The output lets go of the server while nothing plays, so each run connects anew.
  Report("first play", firstPlay);
  Report("play -> first sample", play);
  Report("stop -> last sample", stop);
  std::printf("%-28s %d of %d\n", "runs with no sound at all", silentRuns, runs + 1);
  // Our own server goes first.
  recorder.Stop();
  server.Stop();
  std::fflush(nullptr);
  std::_Exit(0);
}
