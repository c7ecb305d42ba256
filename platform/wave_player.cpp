/*
 * Puts one mutex around a WaveMix, so the game's play and stop calls and the output thread's Fill
 * never run on the mix at once.
 */
#include "platform/wave_player.h"

namespace zibor {

void WavePlayer::Play(std::span<const std::uint8_t> image, bool looped) {
  std::lock_guard lock(mutex_);
  mix_.Play(image, looped);
}

void WavePlayer::Stop() {
  std::lock_guard lock(mutex_);
  mix_.Stop();
}

bool WavePlayer::Playing() const {
  std::lock_guard lock(mutex_);
  return mix_.Sounding();
}

void WavePlayer::Fill(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  mix_.Render(out, frames);
}

}  // namespace zibor
