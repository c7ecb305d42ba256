#include "platform/wave_voice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace zibor {

namespace {
constexpr int kFractionBits = 32;
constexpr double kOne = 4294967296.0;  // 1 << kFractionBits
constexpr double kPi = 3.14159265358979323846;

double BesselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  for (int k = 1; k < 40; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
  }
  return sum;
}
}  // namespace

// The low-pass kernel of one pair of rates, tabulated at kPhases points per
// frame of the wave. It passes the wave's band (or the output's, when that is
// the narrower) and stops everything from a tenth of the wave's rate past its
// band edge on: a Kaiser window of beta 8 holds the stop band some 80 dB down.
struct SincTable {
  static constexpr int kPhases = 512;
  int half = 0;  // taps on each side of the point read, in frames of the wave
  std::vector<float> taps;  // (kPhases + 1) rows of 2 * half taps

  SincTable(std::uint32_t waveRate, std::uint32_t outputRate) {
    const double scale = std::min(1.0, static_cast<double>(outputRate) / waveRate);  // band kept, over the wave's
    half = static_cast<int>(std::ceil(26.0 / scale));
    constexpr double kBeta = 8.0;
    const double norm = BesselI0(kBeta);
    taps.resize(static_cast<std::size_t>(kPhases + 1) * static_cast<std::size_t>(2 * half));
    for (int p = 0; p <= kPhases; ++p) {
      const double fraction = static_cast<double>(p) / kPhases;
      for (int k = 0; k < 2 * half; ++k) {
        const double x = fraction - (k - half + 1);  // distance from the tap's frame to the point read
        const double r = x / half;
        double v = 0.0;
        if (std::fabs(r) < 1.0) {
          const double arg = kPi * scale * x;
          const double sinc = arg == 0.0 ? 1.0 : std::sin(arg) / arg;
          v = scale * sinc * BesselI0(kBeta * std::sqrt(1.0 - r * r)) / norm;
        }
        taps[static_cast<std::size_t>(p) * static_cast<std::size_t>(2 * half) + static_cast<std::size_t>(k)] = static_cast<float>(v);
      }
    }
  }
};

namespace {

// One table for each pair of rates, made when first asked for and kept.
std::shared_ptr<const SincTable> TableFor(std::uint32_t waveRate, std::uint32_t outputRate) {
  static std::mutex mutex;
  static std::map<std::pair<std::uint32_t, std::uint32_t>, std::shared_ptr<const SincTable>> tables;
  std::lock_guard lock(mutex);
  auto& table = tables[{waveRate, outputRate}];
  if (!table) table = std::make_shared<const SincTable>(waveRate, outputRate);
  return table;
}

}  // namespace

WaveVoice::WaveVoice(std::span<const std::uint8_t> image, bool looped, std::uint32_t outputRate)
    : image_(image), wave_(ParseWaveImage(image_)), looped_(looped) {
  if (!wave_ || outputRate == 0) {
    wave_.reset();
    return;
  }
  step_ = (static_cast<std::uint64_t>(wave_->format.sampleRate) << kFractionBits) / outputRate;
  if (wave_->format.sampleRate != outputRate) sinc_ = TableFor(wave_->format.sampleRate, outputRate);
}

double WaveVoice::Sample(std::size_t frame, int channel) const {
  const int side = wave_->format.channels == 2 ? channel : 0;
  const std::size_t at = wave_->dataOffset + frame * wave_->format.blockAlign +
                         static_cast<std::size_t>(side) * (wave_->format.bitsPerSample / 8U);
  if (wave_->format.bitsPerSample == 8) return (static_cast<double>(image_[at]) - 128.0) * 256.0;
  const auto raw = static_cast<std::uint16_t>(image_[at] | (image_[at + 1] << 8));
  return static_cast<double>(static_cast<std::int16_t>(raw));
}

double WaveVoice::At(std::ptrdiff_t index, int channel) const {
  const auto count = static_cast<std::ptrdiff_t>(wave_->frameCount);
  if (looped_) {
    index %= count;
    if (index < 0) index += count;
  } else if (index < 0 || index >= count) {
    return 0.0;
  }
  return Sample(static_cast<std::size_t>(index), channel);
}

double WaveVoice::Filtered(int channel) const {
  const auto frame = static_cast<std::ptrdiff_t>(position_ >> kFractionBits);
  // The point read lies between two rows of the table: each tap is taken on
  // the straight line between them.
  const double phase = static_cast<double>(position_ & 0xFFFFFFFFULL) / kOne * SincTable::kPhases;
  const auto row = std::min(static_cast<int>(phase), SincTable::kPhases - 1);
  const double between = phase - row;
  const int width = 2 * sinc_->half;
  const float* a = sinc_->taps.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
  const float* b = a + width;
  double sum = 0.0;
  for (int k = 0; k < width; ++k) {
    const double tap = a[k] + (b[k] - a[k]) * between;
    sum += tap * At(frame + k - sinc_->half + 1, channel);
  }
  return sum;
}

std::size_t WaveVoice::Render(std::int16_t* out, std::size_t frames) {
  if (!Playable()) return 0;
  const std::size_t count = wave_->frameCount;
  const std::uint64_t end = static_cast<std::uint64_t>(count) << kFractionBits;
  std::size_t written = 0;
  while (written < frames) {
    if (position_ >= end) {
      if (!looped_) break;
      position_ -= end;  // round again, keeping the fraction: no seam in the timing
    }
    const int sides = wave_->format.channels == 2 ? 2 : 1;  // a mono wave is read once for both
    for (int channel = 0; channel < sides; ++channel) {
      const double v = sinc_ ? Filtered(channel) : Sample(static_cast<std::size_t>(position_ >> kFractionBits), channel);
      const auto value = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
      out[2 * written + static_cast<std::size_t>(channel)] = value;
      if (sides == 1) out[2 * written + 1] = value;
    }
    position_ += step_;
    ++written;
  }
  started_ = started_ || written > 0;
  return written;
}

}  // namespace zibor
