#pragma once
// The one sound the game plays at a time. A play request replaces whatever is
// playing, a stop silences it; the output pulls frames from here on its own
// thread, and gets silence whenever nothing plays.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "platform/wave_voice.h"

namespace zibor {

class WavePlayer {
 public:
  explicit WavePlayer(std::uint32_t outputRate) : outputRate_(outputRate) {}

  // Cuts the sound playing and starts this one; a wave that cannot be played
  // leaves silence. The image is played where it lies, not copied: it must stay
  // as it is until it is cut or stopped or the player is gone (the game's waves
  // are resources of the program, there for as long as it runs).
  void Play(std::span<const std::uint8_t> image, bool looped);
  void Stop();
  bool Playing() const;

  // Fills `frames` stereo frames: the sound playing, then silence.
  void Fill(std::int16_t* out, std::size_t frames);

 private:
  const std::uint32_t outputRate_;
  mutable std::mutex mutex_;
  std::unique_ptr<WaveVoice> voice_;
};

}  // namespace zibor
