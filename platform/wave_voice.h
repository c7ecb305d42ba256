#pragma once
// One wave being played: its frames read out at the output's rate as 16-bit
// stereo, once or round and round. Slower waves are stretched by linear
// interpolation; a mono wave goes to both sides.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/wave_image.h"

namespace zibor {

class WaveVoice {
 public:
  // Plays from the image where it lies: it must outlive the voice.
  WaveVoice(std::span<const std::uint8_t> image, bool looped, std::uint32_t outputRate);

  // False when the image is no playable wave or holds no frames: it renders nothing.
  bool Playable() const { return wave_.has_value() && wave_->frameCount > 0; }

  // Writes up to `frames` frames (left, right interleaved) into `out` and returns
  // how many it wrote: fewer only when a one-shot wave comes to its end.
  std::size_t Render(std::int16_t* out, std::size_t frames);

 private:
  double Sample(std::size_t frame, int channel) const;

  std::span<const std::uint8_t> image_;
  std::optional<WaveImage> wave_;
  bool looped_;
  std::uint64_t position_ = 0;  // in frames of the wave, 32 bits of fraction
  std::uint64_t step_ = 0;      // how far one output frame moves it
};

}  // namespace zibor
