#include "platform/wave_player.h"

#include <algorithm>
#include <utility>

namespace zibor {

void WavePlayer::Play(std::span<const std::uint8_t> image, bool looped) {
  // Read the wave before taking the lock, so the output never waits for it.
  auto voice = std::make_unique<WaveVoice>(image, looped, outputRate_);
  if (!voice->Playable()) voice.reset();
  std::lock_guard lock(mutex_);
  voice_.swap(voice);
}  // the sound cut off is freed here, outside the lock

void WavePlayer::Stop() {
  std::unique_ptr<WaveVoice> old;
  std::lock_guard lock(mutex_);
  voice_.swap(old);
}

bool WavePlayer::Playing() const {
  std::lock_guard lock(mutex_);
  return voice_ != nullptr;
}

void WavePlayer::Fill(std::int16_t* out, std::size_t frames) {
  std::size_t written = 0;
  {
    std::lock_guard lock(mutex_);
    if (voice_) {
      written = voice_->Render(out, frames);
      if (written < frames) voice_.reset();  // a one-shot sound has ended
    }
  }
  std::fill(out + 2 * written, out + 2 * frames, std::int16_t{0});
}

}  // namespace zibor
