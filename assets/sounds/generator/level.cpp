#include "level.h"

#include "assets/sounds/loudness/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zibor::wavegen {
namespace {

void Scale(Track& track, double gain) {
  for (std::size_t i = 0; i < track.frames(); ++i) {
    track.left[i] = static_cast<float>(track.left[i] * gain);
    track.right[i] = static_cast<float>(track.right[i] * gain);
  }
}

// The track as its wave will hold it: a mono wave is the mean of the two sides,
// played from both loudspeakers.
loudness::StereoSound AsWritten(const Track& track, int channels) {
  loudness::StereoSound sound;
  sound.rate = track.rate;
  sound.left = track.left;
  sound.right = track.right;
  if (channels == 1) {
    for (std::size_t i = 0; i < track.frames(); ++i) {
      const float mid = 0.5F * (track.left[i] + track.right[i]);
      sound.left[i] = mid;
      sound.right[i] = mid;
    }
  }
  return sound;
}

// Presses every sample of `sound` under `ceiling`: the gain each sample needs
// is taken as the least over 2 ms either side and then averaged over the same
// span, so it never rises above what any nearby sample needs and never steps.
void LimitPeaks(Track& track, const loudness::StereoSound& sound, double ceiling) {
  const std::size_t n = track.frames();
  const auto reach = static_cast<std::size_t>(0.002 * track.rate) + 1;
  std::vector<double> need(n, 1.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double peak = std::max(std::fabs(sound.left[i]), std::fabs(sound.right[i]));
    if (peak > ceiling) need[i] = ceiling / peak;
  }
  std::vector<double> least(n, 1.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (need[i] >= 1.0) continue;
    const std::size_t from = i >= reach ? i - reach : 0;
    const std::size_t to = std::min(n - 1, i + reach);
    for (std::size_t j = from; j <= to; ++j) least[j] = std::min(least[j], need[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t from = i >= reach ? i - reach : 0;
    const std::size_t to = std::min(n - 1, i + reach);
    double sum = 0.0;
    for (std::size_t j = from; j <= to; ++j) sum += least[j];
    const double gain = std::min(1.0, sum / static_cast<double>(to - from + 1));
    track.left[i] = static_cast<float>(track.left[i] * gain);
    track.right[i] = static_cast<float>(track.right[i] * gain);
  }
}

double Curve(double x) { return 0.5 - 0.5 * std::cos(3.14159265358979 * std::clamp(x, 0.0, 1.0)); }

}  // namespace

Level SetLoudness(Track& track, int channels, double targetLufs, double ceilingDb) {
  // Limiting a peak lowers the loudness a little: level, limit and level again
  // until both hold. Each limit aims a little under the ceiling, as the true
  // peak lies between the samples the limiter sees.
  double aim = std::pow(10.0, (ceilingDb - 0.3) / 20.0);
  for (int round = 0; round < 6; ++round) {
    const auto measure = loudness::MeasureAsPlayed(AsWritten(track, channels));
    if (measure.lufs <= -70.0) return {measure.lufs, measure.truePeakDb};
    Scale(track, std::pow(10.0, (targetLufs - measure.lufs) / 20.0));
    const auto sound = AsWritten(track, channels);
    if (loudness::TruePeakDb(sound) <= ceilingDb - 0.2) break;
    LimitPeaks(track, sound, aim);
    aim *= std::pow(10.0, -0.3 / 20.0);
  }
  const auto final = loudness::MeasureAsPlayed(AsWritten(track, channels));
  return {final.lufs, final.truePeakDb};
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
