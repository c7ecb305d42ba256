#pragma once
// What the loudspeakers get: the one sound playing, and for a few milliseconds
// after a cut the sound it replaced, fading out under it. A cut never drops a
// sound from where it was to silence in one step (a click); the new sound
// starts at once, on top of the fade. A mix is a small value: the output keeps
// copies of it to take the sound back to an earlier moment. Not thread-safe.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/wave_voice.h"

namespace zibor {

class WaveMix {
 public:
  explicit WaveMix(std::uint32_t outputRate);

  // Cuts the sound playing (it fades out) and starts this one; a wave that
  // cannot be played leaves only the fade. The image must outlive the mix.
  void Play(std::span<const std::uint8_t> image, bool looped);
  // Cuts the sound playing: it fades out.
  void Stop();
  // A sound is playing or fading.
  bool Sounding() const;
  // The sound asked for is still playing (not counting fades).
  bool Playing() const { return voice_.has_value(); }

  // Fills `frames` stereo frames: the sound playing, the fades, then silence.
  void Render(std::int16_t* out, std::size_t frames);

  // How long a cut sound takes to fade out: 5 ms.
  std::size_t FadeFrames() const { return fadeFrames_; }

 private:
  struct Fade {
    WaveVoice voice;
    std::size_t done = 0;  // frames of the fade already rendered
  };
  void Cut();

  std::size_t fadeFrames_;
  std::uint32_t outputRate_;
  std::optional<WaveVoice> voice_;
  std::array<std::optional<Fade>, 3> fades_;  // a cut during a fade adds one more
};

}  // namespace zibor
