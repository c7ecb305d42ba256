#pragma once
// Reading the header of a RIFF WAVE image held in memory: where its PCM samples
// are and how they are laid out. The sound output plays from this; nothing here
// copies or converts samples.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zibor {

struct WaveFormat {
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;  // 8 (unsigned, 128 is silence) or 16 (signed)
  std::uint16_t blockAlign = 0;     // bytes of one frame: all channels of one instant

  friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

struct WaveImage {
  WaveFormat format;
  std::size_t dataOffset = 0;  // first byte of the first frame
  std::size_t frameCount = 0;  // whole frames present in the image
};

// The layout of an uncompressed PCM wave of 1 or 2 channels and 8 or 16 bits, or
// nothing when the image is not one. A data chunk that claims more bytes than the
// image holds is cut to the whole frames present; an odd last byte is ignored.
std::optional<WaveImage> ParseWaveImage(std::span<const std::uint8_t> image);

// One sample of one channel of frame `frame`, in [-1, 1). The caller keeps both
// indexes in range.
float WaveSample(std::span<const std::uint8_t> image, const WaveImage& wave, std::size_t frame, int channel);

}  // namespace zibor
