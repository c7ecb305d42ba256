/*
 * Turns a stereo float Track into the bytes of an 8- or 16-bit PCM WAVE image, and puts such an
 * image on disk. EncodeWave writes the 44-byte header with the little-endian helpers. It then
 * writes one quantized sample per channel per frame, mixing both sides into one for mono. Only
 * 8-bit output is dithered, from a generator seeded by the frame count, so the same track gives
 * the same bytes. WriteWholeFile fills a ".part" file beside the target and renames it over the
 * target only after the stream closes with no error.
 */
#include "pcm_wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

namespace zibor::wavegen {
namespace {

// Copies exactly four characters with no terminator, so every tag passed must be four characters
// long.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Little-endian, low byte first; any bits above the lowest 16 are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFFU));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFU));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFFU);
  PutU16(out, v >> 16);
}

// Clamps to [-1, 1], then scales and rounds into [-fullScale, fullScale - 1]. With 128, 1.0 gives
// 128, clamped to 127, and -1.0 gives -128.
long Quantize(float v, long fullScale) {
  const double clamped = std::clamp(static_cast<double>(v), -1.0, 1.0);
  return std::clamp(std::lround(clamped * static_cast<double>(fullScale)), -fullScale, fullScale - 1);
}

// Triangular dither of one step either side: the sum of two uniform draws
// from a fixed generator, so a run writes the same bytes every time.
class Dither {
 public:
  explicit Dither(unsigned seed) : state_(seed * 2654435761U + 12345U) {}
  // Each draw lies in [0, 1), so the difference lies in (-1, 1), most often near 0.
  double next() { return Uniform() - Uniform(); }

 private:
  double Uniform() {
    state_ = state_ * 1664525U + 1013904223U;
    // Keeps the state's bits above the lowest eight and divides by 2^24, giving a value in [0, 1).
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  unsigned state_;
};

// 8-bit samples are unsigned with 128 as zero, so the quantized value is shifted up by 128. 16-bit
// samples are signed and written as their low 16 bits.
void PutSample(std::vector<std::uint8_t>& out, float v, int bits, Dither& dither) {
  if (bits == 8) {
    // 256 levels leave a quiet tail a few steps coarse: dithered, it fades into
    // a soft hiss instead of a grainy buzz. True silence stays silent.
    const double noise = std::fabs(v) > 1e-6F ? dither.next() / 128.0 : 0.0;
    out.push_back(static_cast<std::uint8_t>(128 + Quantize(static_cast<float>(v + noise), 128)));
  } else {
    // The mask keeps two's complement form, e.g. -1 becomes 0xFFFF.
    PutU16(out, static_cast<std::uint32_t>(Quantize(v, 32768) & 0xFFFF));
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(const Track& track, const PcmFormat& format) {
  // For example, stereo 16-bit gives 2 * 16 / 8 = 4 bytes per frame.
  const auto bytesPerFrame = static_cast<std::uint32_t>(format.channels * format.bits / 8);
  const auto dataBytes = static_cast<std::uint32_t>(track.frames()) * bytesPerFrame;
  const std::uint32_t pad = dataBytes & 1U;  // chunks are padded to an even length

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes + pad);
  PutTag(out, "RIFF");
  // Counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
  // header make 36, plus the data and the pad.
  PutU32(out, 36 + dataBytes + pad);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // plain PCM
  PutU16(out, static_cast<std::uint32_t>(format.channels));
  PutU32(out, static_cast<std::uint32_t>(format.rate));
  // Byte rate, e.g. 44100 * 4 = 176400 for stereo 16-bit.
  PutU32(out, static_cast<std::uint32_t>(format.rate) * bytesPerFrame);
  PutU16(out, bytesPerFrame);
  PutU16(out, static_cast<std::uint32_t>(format.bits));
  PutTag(out, "data");
  PutU32(out, dataBytes);
  Dither dither(static_cast<unsigned>(track.frames()));
  for (std::size_t i = 0; i < track.frames(); ++i) {
    if (format.channels == 1) {
      // Reads right[i] as well, so right must hold at least as many frames as left.
      PutSample(out, 0.5F * (track.left[i] + track.right[i]), format.bits, dither);
    } else {
      PutSample(out, track.left[i], format.bits, dither);
      PutSample(out, track.right[i], format.bits, dither);
    }
  }
  // The pad byte is left out of the data size but counted in the RIFF size.
  if (pad != 0) out.push_back(0);
  return out;
}

bool WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path partial = path;
  partial += ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, so a failed final flush also returns false; the ".part" file is then
    // left in place.
    if (!file) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  return !error;
}

}  // namespace zibor::wavegen
