#pragma once
// Finding the game's waves in a recording of the sink they were played into:
// the output plays every sample of a wave unchanged (only its first 5 ms may
// carry the fade of the sound it cut), so a stretch of a wave shows up in the
// recording sample for sample. Header-only.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace zibor::testing {

class SoundFinder {
 public:
  static constexpr int kRate = 44100;

  struct Found {
    int resource;
    std::size_t start;  // where the wave's first sample lies in the recording
  };

  // `rendered`: the wave as recorded (heard_sound.h's AsRecorded).
  void Add(int resource, std::vector<double> rendered) { waves_.push_back({resource, std::move(rendered)}); }

  // Every place where 30 ms of a wave from `offsetMs` into it are heard, given
  // as where the wave would have started. A wave too quiet there to be told
  // from silence is not looked for.
  std::vector<Found> Find(const std::vector<double>& recording, double offsetMs) const {
    std::vector<Found> found;
    const auto offset = static_cast<std::size_t>(offsetMs * kRate / 1000);
    constexpr std::size_t kLength = kRate * 30 / 1000;
    for (const auto& wave : waves_) {
      if (wave.samples.size() < offset + kLength) continue;
      const std::vector<std::size_t> anchors = Anchors(wave.samples, offset, kLength);
      if (anchors.empty()) continue;
      for (std::size_t at = 0; at + kLength <= recording.size(); ++at) {
        if (!Near(recording[at + anchors[0] - offset], wave.samples[anchors[0]])) continue;
        bool all = true;
        for (std::size_t i = offset; i < offset + kLength && all; ++i) all = Near(recording[at + i - offset], wave.samples[i]);
        if (all && at >= offset) found.push_back({wave.resource, at - offset});
      }
    }
    return found;
  }

 private:
  struct Wave {
    int resource;
    std::vector<double> samples;
  };
  // Within two steps of 16 bits: the sink averages the two sides on its own.
  static bool Near(double a, double b) { return std::fabs(a - b) <= 2.5 / 32768; }

  // The loudest sample of the stretch first, so most places are passed over at
  // once; nothing when the stretch is near silence.
  static std::vector<std::size_t> Anchors(const std::vector<double>& s, std::size_t from, std::size_t length) {
    std::size_t loudest = from;
    for (std::size_t i = from; i < from + length; ++i) {
      if (std::fabs(s[i]) > std::fabs(s[loudest])) loudest = i;
    }
    if (std::fabs(s[loudest]) < 0.02) return {};
    return {loudest};
  }

  std::vector<Wave> waves_;
};

}  // namespace zibor::testing
