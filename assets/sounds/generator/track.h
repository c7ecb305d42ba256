#pragma once
// A stereo sketch of one sound in floating point, at the rate of its wave. Parts
// are added into it; a circular track wraps what runs past its end back to its
// start, so a looped piece has no seam.

#include <cmath>
#include <cstddef>
#include <vector>

namespace zibor::wavegen {

struct Track {
  Track(int sampleRate, double seconds, bool wraps = false)
      : rate(sampleRate),
        left(static_cast<std::size_t>(std::lround(seconds * sampleRate))),
        right(left.size()),
        circular(wraps) {}

  int rate;
  std::vector<float> left;
  std::vector<float> right;
  bool circular;

  std::size_t frames() const { return left.size(); }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  std::size_t frameAt(double t) const { return static_cast<std::size_t>(std::lround(t * rate)); }

  // Adds one value at `frame` (which may run past the end), panned from -1
  // (left) to 1 (right) with equal power.
  void add(std::size_t frame, float value, float pan) {
    if (frame >= frames()) {
      if (!circular || frames() == 0) return;
      frame %= frames();
    }
    const double angle = (static_cast<double>(pan) + 1.0) * 0.25 * 3.14159265358979;
    left[frame] += value * static_cast<float>(std::cos(angle) * 1.41421356);
    right[frame] += value * static_cast<float>(std::sin(angle) * 1.41421356);
  }
};

}  // namespace zibor::wavegen
