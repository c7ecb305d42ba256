#include "platform/wave_voice.h"

#include <cmath>
#include <utility>

namespace zibor {

namespace {
constexpr int kFractionBits = 32;
constexpr double kOne = 4294967296.0;  // 1 << kFractionBits
}  // namespace

WaveVoice::WaveVoice(std::span<const std::uint8_t> image, bool looped, std::uint32_t outputRate)
    : image_(image), wave_(ParseWaveImage(image_)), looped_(looped) {
  if (!wave_ || outputRate == 0) {
    wave_.reset();
    return;
  }
  step_ = (static_cast<std::uint64_t>(wave_->format.sampleRate) << kFractionBits) / outputRate;
}

double WaveVoice::Sample(std::size_t frame, int channel) const {
  const int side = wave_->format.channels == 2 ? channel : 0;
  const std::size_t at = wave_->dataOffset + frame * wave_->format.blockAlign +
                         static_cast<std::size_t>(side) * (wave_->format.bitsPerSample / 8U);
  if (wave_->format.bitsPerSample == 8) return (static_cast<double>(image_[at]) - 128.0) * 256.0;
  const auto raw = static_cast<std::uint16_t>(image_[at] | (image_[at + 1] << 8));
  return static_cast<double>(static_cast<std::int16_t>(raw));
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
    const auto frame = static_cast<std::size_t>(position_ >> kFractionBits);
    // The next frame of a loop is its first; a one-shot wave holds its last.
    const std::size_t next = frame + 1 < count ? frame + 1 : (looped_ ? 0 : frame);
    const double fraction = static_cast<double>(position_ & 0xFFFFFFFFULL) / kOne;
    for (int channel = 0; channel < 2; ++channel) {
      const double a = Sample(frame, channel);
      const double b = Sample(next, channel);
      out[2 * written + static_cast<std::size_t>(channel)] =
          static_cast<std::int16_t>(std::lround(a + (b - a) * fraction));
    }
    position_ += step_;
    ++written;
  }
  return written;
}

}  // namespace zibor
