#pragma once
// What a wave should sound like at a null sink's monitor, recorded as 16-bit
// mono at 44100 Hz (the two sides averaged), and measures to hold a recording
// against it. Header-only, shared by the sound tests of the output and of the game.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/wave_voice.h"

namespace zibor::testing {

// The wave as the output plays it at 44100 Hz, both sides averaged, in [-1, 1).
inline std::vector<double> AsRecorded(std::span<const std::uint8_t> image) {
  WaveVoice voice(image, false, 44100);
  std::vector<double> mono;
  std::vector<std::int16_t> block(2 * 4096);
  for (;;) {
    const std::size_t n = voice.Render(block.data(), 4096);
    for (std::size_t i = 0; i < n; ++i) mono.push_back((block[2 * i] + block[2 * i + 1]) / 2.0 / 32768.0);
    if (n < 4096) break;
  }
  return mono;
}

// The first and the last sample louder than `level`, from `from` on.
struct Span {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t length() const { return last - first + 1; }
};
inline std::optional<Span> AudibleSpan(const std::vector<double>& s, double level, std::size_t from = 0) {
  std::optional<Span> span;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (std::fabs(s[i]) <= level) continue;
    if (!span) span = Span{i, i};
    span->last = i;
  }
  return span;
}

inline double Energy(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) sum += s[i] * s[i];
  return sum;
}

// The largest change from one sample to the next within [from, to).
inline double LargestStep(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double largest = 0.0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < s.size(); ++i) {
    largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  }
  return largest;
}

}  // namespace zibor::testing
