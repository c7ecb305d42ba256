#pragma once
// The one sound the game plays at a time, for an output that pulls frames on a
// thread of its own. A play request replaces whatever is playing (the sound
// cut off fades out over a few milliseconds), a stop fades it out; the output
// gets silence whenever nothing plays.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "platform/wave_mix.h"

namespace zibor {

class WavePlayer {
 public:
  explicit WavePlayer(std::uint32_t outputRate) : mix_(outputRate) {}

  // Cuts the sound playing and starts this one; a wave that cannot be played
  // leaves silence. The image is played where it lies, not copied: it must stay
  // as it is until it is cut or stopped or the player is gone (the game's waves
  // are resources of the program, there for as long as it runs).
  void Play(std::span<const std::uint8_t> image, bool looped);
  void Stop();
  // Something is still to be heard: a sound, or the fade of one cut off.
  bool Playing() const;

  // Fills `frames` stereo frames: the sound playing, then silence.
  void Fill(std::int16_t* out, std::size_t frames);

 private:
  mutable std::mutex mutex_;
  WaveMix mix_;
};

}  // namespace zibor
