#pragma once
// One wave being played: its frames read out at the output's rate as 16-bit
// stereo, once or round and round; a mono wave goes to both sides. A wave at
// another rate is resampled through a windowed-sinc filter, so a wave of 11025
// frames a second brings no images of itself above its own band (they stay
// more than 80 dB under it). A voice is a small value: copying it copies where
// it has got to, which is how the output takes a sound back to an earlier moment.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/wave_image.h"

namespace zibor {

struct SincTable;

class WaveVoice {
 public:
  // Plays from the image where it lies: it must outlive the voice.
  WaveVoice(std::span<const std::uint8_t> image, bool looped, std::uint32_t outputRate);

  // False when the image is no playable wave or holds no frames: it renders nothing.
  bool Playable() const { return wave_.has_value() && wave_->frameCount > 0; }

  // Writes up to `frames` frames (left, right interleaved) into `out` and returns
  // how many it wrote: fewer only when a one-shot wave comes to its end.
  std::size_t Render(std::int16_t* out, std::size_t frames);

  // True until the voice has rendered its first frame.
  bool AtStart() const { return !started_; }

 private:
  double Sample(std::size_t frame, int channel) const;
  // The wave's frame `index`, counted from its start: silence before it and
  // after a one-shot wave's end, the wave again for a loop.
  double At(std::ptrdiff_t index, int channel) const;
  double Filtered(int channel) const;

  std::span<const std::uint8_t> image_;
  std::optional<WaveImage> wave_;
  bool looped_;
  std::uint64_t position_ = 0;  // in frames of the wave, 32 bits of fraction
  std::uint64_t step_ = 0;      // how far one output frame moves it
  bool started_ = false;
  std::shared_ptr<const SincTable> sinc_;  // null when the wave is at the output's rate
};

}  // namespace zibor
