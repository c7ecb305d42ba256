#include "level.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zibor::wavegen {
namespace {

double Peak(const Track& track) {
  double peak = 0.0;
  for (std::size_t i = 0; i < track.frames(); ++i) {
    peak = std::max({peak, std::fabs(static_cast<double>(track.left[i])),
                     std::fabs(static_cast<double>(track.right[i]))});
  }
  return peak;
}

void Scale(Track& track, double gain) {
  for (std::size_t i = 0; i < track.frames(); ++i) {
    track.left[i] = static_cast<float>(track.left[i] * gain);
    track.right[i] = static_cast<float>(track.right[i] * gain);
  }
}

double Curve(double x) { return 0.5 - 0.5 * std::cos(3.14159265358979 * std::clamp(x, 0.0, 1.0)); }

}  // namespace

double LoudPartRms(const Track& track) {
  const auto window = static_cast<std::size_t>(track.rate / 50);
  std::vector<double> power;  // mean square of each window, both sides together
  for (std::size_t at = 0; at + window <= track.frames(); at += window) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + window; ++i) {
      sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
    }
    power.push_back(sum / static_cast<double>(2 * window));
  }
  if (power.empty()) return 0.0;
  const double loudest = *std::max_element(power.begin(), power.end());
  double sum = 0.0;
  int counted = 0;
  for (double p : power) {
    if (p >= loudest / 16.0) {  // 12 dB below the loudest window
      sum += p;
      ++counted;
    }
  }
  return std::sqrt(sum / counted);
}

void SetLevel(Track& track, double targetRms, double peakCeiling) {
  const double rms = LoudPartRms(track);
  const double peak = Peak(track);
  if (rms <= 0.0 || peak <= 0.0) return;
  Scale(track, std::min(targetRms / rms, peakCeiling / peak));
}

void FadeOut(Track& track, double seconds) {
  const std::size_t n = std::min(track.frames(), static_cast<std::size_t>(seconds * track.rate));
  for (std::size_t i = 0; i < n; ++i) {
    const double gain = Curve(static_cast<double>(i) / static_cast<double>(n));
    const std::size_t at = track.frames() - 1 - i;
    track.left[at] = static_cast<float>(track.left[at] * gain);
    track.right[at] = static_cast<float>(track.right[at] * gain);
  }
}

void FadeIn(Track& track, double seconds) {
  const std::size_t n = std::min(track.frames(), static_cast<std::size_t>(seconds * track.rate));
  for (std::size_t i = 0; i < n; ++i) {
    const double gain = Curve(static_cast<double>(i) / static_cast<double>(n));
    track.left[i] = static_cast<float>(track.left[i] * gain);
    track.right[i] = static_cast<float>(track.right[i] * gain);
  }
}

void StartAtRisingZero(Track& track, double seconds) {
  const std::size_t n = track.frames();
  if (n < 2) return;
  auto mid = [&](std::size_t i) { return track.left[i % n] + track.right[i % n]; };
  const std::size_t reach = std::min(n - 1, static_cast<std::size_t>(seconds * track.rate));
  // The smallest step up through zero in the last moments before the downbeat,
  // where only the tails of the last bar are ringing.
  std::size_t best = n;
  float bestStep = std::fabs(mid(n - 1)) + std::fabs(mid(n));
  for (std::size_t i = n - reach; i <= n; ++i) {
    const float before = mid(i - 1);
    const float after = mid(i);
    const float step = std::fabs(before) + std::fabs(after);
    if (before < 0.0F && after >= 0.0F && step < bestStep) {
      best = i;
      bestStep = step;
    }
  }
  const auto shift = static_cast<std::ptrdiff_t>(best % n);
  std::rotate(track.left.begin(), track.left.begin() + shift, track.left.end());
  std::rotate(track.right.begin(), track.right.begin() + shift, track.right.end());
}

}  // namespace zibor::wavegen
