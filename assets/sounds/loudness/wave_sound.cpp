/*
 * Decodes a WAVE image into a StereoSound, putting channel 0 into left and channel 1 into right,
 * or channel 0 into both for mono. An image the parser rejects gives an empty sound with rate 0.
 */
#include "assets/sounds/loudness/loudness_meter.h"

#include "platform/wave_image.h"

namespace zibor::loudness {

StereoSound SoundOfWave(std::span<const std::uint8_t> image) {
  StereoSound sound;
  const auto wave = ParseWaveImage(image);
  if (!wave) return sound;
  sound.rate = static_cast<int>(wave->format.sampleRate);
  sound.left.resize(wave->frameCount);
  sound.right.resize(wave->frameCount);
  const int rightChannel = wave->format.channels == 2 ? 1 : 0;
  for (std::size_t i = 0; i < wave->frameCount; ++i) {
    sound.left[i] = WaveSample(image, *wave, i, 0);
    sound.right[i] = WaveSample(image, *wave, i, rightChannel);
  }
  return sound;
}

}  // namespace zibor::loudness
