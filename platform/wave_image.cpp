/*
 * Walks the chunks of a RIFF WAVE image to find its PCM format and where its samples begin, and
 * reads single samples back as floats. WaveSample relies on the offset and format that
 * ParseWaveImage returned, and it checks no bounds of its own. Every multi-byte field is read
 * little-endian.
 */
#include "platform/wave_image.h"

#include <cstring>

namespace zibor {
namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool TagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr std::uint16_t kPcm = 1;

bool Playable(const WaveFormat& f) {
  // The block size must equal channels times bytes per sample; for example, 2 channels of 16 bits
  // need 4. Any other value is refused.
  return (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         f.sampleRate >= 1000 && f.sampleRate <= 192000 && f.blockAlign == f.channels * f.bitsPerSample / 8;
}

}  // namespace

std::optional<WaveImage> ParseWaveImage(std::span<const std::uint8_t> image) {
  const std::size_t size = image.size();
  if (size < 12 || !TagAt(image, 0, "RIFF") || !TagAt(image, 8, "WAVE")) return std::nullopt;

  std::optional<WaveFormat> format;
  std::size_t at = 12;
  // Chunks follow one another, each padded to an even length; the walk stops at
  // the data chunk or at the first header that does not fit.
  while (size - at >= 8) {
    const std::size_t chunkSize = ReadU32(image, at + 4);
    const std::size_t body = at + 8;
    // These are the bytes actually after this chunk's header, which can be fewer than the chunk
    // claims.
    const std::size_t present = size - body;
    if (TagAt(image, at, "fmt ")) {
      // The 16-byte check keeps every field read below inside the image.
      if (chunkSize < 16 || present < 16 || ReadU16(image, body) != kPcm) return std::nullopt;
      WaveFormat f;
      f.channels = ReadU16(image, body + 2);
      f.sampleRate = ReadU32(image, body + 4);
      f.blockAlign = ReadU16(image, body + 12);
      f.bitsPerSample = ReadU16(image, body + 14);
      if (!Playable(f)) return std::nullopt;
      // A later format chunk replaces an earlier one, and the data chunk uses the last one seen.
      format = f;
    } else if (TagAt(image, at, "data")) {
      if (!format) return std::nullopt;  // samples without a layout
      // Example: a data chunk claiming 1000 bytes with 601 present and a block size of 4 gives 150
      // frames.
      const std::size_t bytes = chunkSize < present ? chunkSize : present;
      WaveImage wave;
      wave.format = *format;
      wave.dataOffset = body;
      wave.frameCount = bytes / format->blockAlign;
      return wave;
    }
    if (chunkSize > present) return std::nullopt;
    // An odd-sized chunk is followed by a pad byte, so a 15-byte chunk moves the walk on by 8 + 16
    // bytes.
    at = body + chunkSize + (chunkSize & 1U);
    if (at > size) return std::nullopt;
  }
  // Reached when the chunks run out before any data chunk.
  return std::nullopt;
}

float WaveSample(std::span<const std::uint8_t> image, const WaveImage& wave, std::size_t frame, int channel) {
  const std::size_t at = wave.dataOffset + frame * wave.format.blockAlign +
                         static_cast<std::size_t>(channel) * (wave.format.bitsPerSample / 8U);
  // 8-bit samples are unsigned and centred on 128, so 0 gives -1 and 255 gives 127/128. 16-bit
  // samples are signed and divided by 32768.
  if (wave.format.bitsPerSample == 8) return (static_cast<float>(image[at]) - 128.0F) / 128.0F;
  const auto raw = static_cast<std::int16_t>(ReadU16(image, at));
  return static_cast<float>(raw) / 32768.0F;
}

}  // namespace zibor
