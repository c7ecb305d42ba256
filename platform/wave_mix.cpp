#include "platform/wave_mix.h"

#include <algorithm>
#include <cmath>

namespace zibor {

namespace {
constexpr std::size_t kChunk = 256;
}

WaveMix::WaveMix(std::uint32_t outputRate) : fadeFrames_(std::max<std::size_t>(1, outputRate / 200)), outputRate_(outputRate) {}

void WaveMix::Cut() {
  if (!voice_) return;
  // A sound not heard yet has nothing to fade: it goes at once.
  if (!voice_->AtStart()) {
    auto slot = std::find_if(fades_.begin(), fades_.end(), [](const auto& f) { return !f.has_value(); });
    if (slot == fades_.end()) {
      // Every slot fading: the one nearest its end makes room (it is almost silent).
      slot = std::max_element(fades_.begin(), fades_.end(), [](const auto& a, const auto& b) { return a->done < b->done; });
    }
    *slot = Fade{*voice_, 0};
  }
  voice_.reset();
}

void WaveMix::Play(std::span<const std::uint8_t> image, bool looped) {
  Cut();
  WaveVoice voice(image, looped, outputRate_);
  if (voice.Playable()) voice_ = voice;
}

void WaveMix::Stop() { Cut(); }

bool WaveMix::Sounding() const {
  return voice_.has_value() || std::any_of(fades_.begin(), fades_.end(), [](const auto& f) { return f.has_value(); });
}

void WaveMix::Render(std::int16_t* out, std::size_t frames) {
  std::fill(out, out + 2 * frames, std::int16_t{0});
  if (voice_) {
    const std::size_t written = voice_->Render(out, frames);
    if (written < frames) voice_.reset();  // a one-shot sound has ended
  }
  std::array<std::int16_t, 2 * kChunk> part{};
  for (auto& fade : fades_) {
    if (!fade) continue;
    // The gain falls along half a cosine from 1 to 0: no corner where it
    // starts or where it ends.
    std::size_t at = 0;
    while (at < frames && fade && fade->done < fadeFrames_) {
      const std::size_t n = std::min({kChunk, frames - at, fadeFrames_ - fade->done});
      const std::size_t got = fade->voice.Render(part.data(), n);
      for (std::size_t i = 0; i < got; ++i) {
        const double x = static_cast<double>(fade->done + i + 1) / static_cast<double>(fadeFrames_);
        const double gain = 0.5 + 0.5 * std::cos(3.14159265358979 * x);
        for (std::size_t c = 0; c < 2; ++c) {
          const long mixed = out[2 * (at + i) + c] + std::lround(part[2 * i + c] * gain);
          out[2 * (at + i) + c] = static_cast<std::int16_t>(std::clamp(mixed, -32768L, 32767L));
        }
      }
      fade->done += n;
      at += n;
      if (got < n) fade.reset();  // the sound ended within its fade
    }
    if (fade && fade->done >= fadeFrames_) fade.reset();
  }
}

}  // namespace zibor
