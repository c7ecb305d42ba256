// Reading the layout of a wave held in memory, whatever bytes it is given.

#include "platform/wave_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zibor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Put appends the tag's characters with no terminator, as RIFF tags are four raw bytes.
void Put(Bytes& b, const std::string& tag) { b.insert(b.end(), tag.begin(), tag.end()); }
// Put16 writes low byte first (little-endian, as RIFF stores numbers). Put32 writes two such
// halves, low half first, so 16 becomes 10 00 00 00.
void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The defaults describe the plain case: format tag 1 (PCM), one channel, 8 bits, 11025 frames a
// second and one byte per frame.
struct Fmt {
  std::uint32_t formatTag = 1, channels = 1, rate = 11025, bits = 8, blockAlign = 1;
};

// Builds a chunk with a 16-byte body holding, in order: tag, channels, rate, byte rate, block
// align and bits. The byte rate is derived as rate × blockAlign. With its 8-byte header the chunk
// is 24 bytes long.
Bytes FmtChunk(const Fmt& f) {
  Bytes b;
  Put(b, "fmt ");
  Put32(b, 16);
  Put16(b, f.formatTag);
  Put16(b, f.channels);
  Put32(b, f.rate);
  Put32(b, f.rate * f.blockAlign);
  Put16(b, f.blockAlign);
  Put16(b, f.bits);
  return b;
}

// The declared size and the bytes actually present are set separately, so a case can claim more,
// or fewer, bytes than follow. Every byte present is 0x80.
Bytes Chunk(const std::string& tag, std::uint32_t declared, std::size_t present) {
  Bytes b;
  Put(b, tag);
  Put32(b, declared);
  b.resize(b.size() + present, 0x80);
  return b;
}

// The RIFF size counts the kind tag and the chunks, but not the 8 bytes of "RIFF" and the size
// itself.
Bytes Riff(const std::vector<Bytes>& chunks, const std::string& kind = "WAVE") {
  Bytes body;
  Put(body, kind);
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  Put(b, "RIFF");
  Put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// For images that parse, dataOffset is the index of the first data byte and frameCount is the
// number of whole frames that can be read.
struct Case {
  const char* name;
  Bytes image;
  bool parses;
  std::size_t dataOffset;
  std::size_t frameCount;
};

std::vector<Case> Cases() {
  const Fmt mono8;
  Fmt stereo16;
  stereo16.channels = 2;
  stereo16.rate = 44100;
  stereo16.bits = 16;
  stereo16.blockAlign = 4;
  // Takes the Fmt by value and applies the change, so mono8 and stereo16 stay as they are for the
  // other cases.
  auto with = [](Fmt f, auto change) {
    change(f);
    return f;
  };
  Bytes oddFmt = FmtChunk(mono8);
  // Removes the bits and block-align fields, which are the last four bytes.
  oddFmt.erase(oddFmt.end() - 4, oddFmt.end());  // the fmt chunk cut short of its fields
  // Byte 4 is the low byte of the declared size, so the chunk now claims the 12 bytes it still
  // holds.
  oddFmt[4] = 12;
  // Worked offsets: 12 bytes of RIFF header and kind, then 24 of fmt, then 8 of data header, which
  // puts the data at 44. With LIST declaring 3 and holding 4 before data, the data starts at 44 +
  // 8 + 3 + 1 pad byte = 56. Frames: 64 bytes / 4 = 16. Seven bytes present of 8 declared, at 4
  // bytes a frame, leave 1 whole frame.
  return {
      {"plain mono 8-bit", Riff({FmtChunk(mono8), Chunk("data", 100, 100)}), true, 44, 100},
      {"stereo 16-bit", Riff({FmtChunk(stereo16), Chunk("data", 64, 64)}), true, 44, 16},
      {"odd chunk before data is padded", Riff({FmtChunk(mono8), Chunk("LIST", 3, 4), Chunk("data", 8, 8)}),
       true, 56, 8},
      {"data cut short keeps the frames present", Riff({FmtChunk(mono8), Chunk("data", 100, 60)}), true, 44, 60},
      {"a partial last frame is dropped", Riff({FmtChunk(stereo16), Chunk("data", 8, 7)}), true, 44, 1},
      {"empty data", Riff({FmtChunk(mono8), Chunk("data", 0, 0)}), true, 44, 0},
      {"nothing at all", {}, false, 0, 0},
      {"a RIFF of another kind", Riff({FmtChunk(mono8), Chunk("data", 4, 4)}, "AVI "), false, 0, 0},
      {"not RIFF", Bytes(64, 'x'), false, 0, 0},
      {"no data chunk", Riff({FmtChunk(mono8)}), false, 0, 0},
      {"data before its format", Riff({Chunk("data", 4, 4), FmtChunk(mono8)}), false, 0, 0},
      {"compressed", Riff({FmtChunk(with(mono8, [](Fmt& f) { f.formatTag = 2; })), Chunk("data", 4, 4)}), false, 0, 0},
      {"three channels", Riff({FmtChunk(with(mono8, [](Fmt& f) { f.channels = 3; f.blockAlign = 3; })),
                               Chunk("data", 6, 6)}), false, 0, 0},
      {"24-bit", Riff({FmtChunk(with(mono8, [](Fmt& f) { f.bits = 24; f.blockAlign = 3; })), Chunk("data", 6, 6)}),
       false, 0, 0},
      {"frame size that does not match", Riff({FmtChunk(with(stereo16, [](Fmt& f) { f.blockAlign = 2; })),
                                               Chunk("data", 8, 8)}), false, 0, 0},
      {"no sample rate", Riff({FmtChunk(with(mono8, [](Fmt& f) { f.rate = 0; })), Chunk("data", 4, 4)}), false, 0, 0},
      {"fmt too short", Riff({oddFmt, Chunk("data", 4, 4)}), false, 0, 0},
      {"chunk claiming 4 GB before data", Riff({FmtChunk(mono8), Chunk("LIST", 0xFFFFFFFFU, 8), Chunk("data", 4, 4)}),
       false, 0, 0},
      {"header cut inside a chunk header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm'}, false, 0,
       0},
  };
}

// Besides the expected outcome, every parsed case must keep its frames inside the image. A
// declared size larger than the bytes present must never reach past the end.
TEST(ParseWaveImage, ReadsTheLayoutOrRefusesTheImage) {
  for (const Case& c : Cases()) {
    const auto wave = ParseWaveImage(c.image);
    ASSERT_EQ(wave.has_value(), c.parses) << c.name;
    if (!wave) continue;
    EXPECT_EQ(wave->dataOffset, c.dataOffset) << c.name;
    EXPECT_EQ(wave->frameCount, c.frameCount) << c.name;
    EXPECT_LE(wave->dataOffset + wave->frameCount * wave->format.blockAlign, c.image.size()) << c.name;
  }
}

TEST(ParseWaveImage, ReadsTheFormatFields) {
  Fmt f;
  f.channels = 2;
  f.rate = 22050;
  f.bits = 16;
  f.blockAlign = 4;
  // Uses a rate different from the default, so the check on the rate cannot pass by accident.
  const auto wave = ParseWaveImage(Riff({FmtChunk(f), Chunk("data", 4, 4)}));
  ASSERT_TRUE(wave.has_value());
  // The four values written into the fmt chunk come back unchanged.
  EXPECT_EQ(wave->format, (WaveFormat{2, 22050, 16, 4}));
}

TEST(WaveSample, MapsBothSampleKindsOntoOneScale) {
  // The data chunk declares 3 bytes but holds none. The samples appended afterwards lie past the
  // size the RIFF header gives, and the parser still reads them as the data.
  Bytes eight = Riff({FmtChunk(Fmt{}), Chunk("data", 3, 0)});
  eight.insert(eight.end(), {0, 128, 255});
  const auto w8 = ParseWaveImage(eight);
  ASSERT_TRUE(w8.has_value());
  // The 8-bit samples are unsigned around 128 and divided by 128. Worked: 0 → −1, 128 → 0, 255 →
  // 127/128.
  EXPECT_FLOAT_EQ(WaveSample(eight, *w8, 0, 0), -1.0F);
  EXPECT_FLOAT_EQ(WaveSample(eight, *w8, 1, 0), 0.0F);
  EXPECT_FLOAT_EQ(WaveSample(eight, *w8, 2, 0), 127.0F / 128.0F);

  Fmt f;
  f.channels = 2;
  f.bits = 16;
  f.blockAlign = 4;
  Bytes sixteen = Riff({FmtChunk(f), Chunk("data", 4, 0)});
  // The 16-bit samples are signed little-endian and divided by 32768, so 0x8000 gives −1 and
  // 0x7FFF gives 32767/32768.
  sixteen.insert(sixteen.end(), {0x00, 0x80, 0xFF, 0x7F});  // left: lowest, right: highest
  const auto w16 = ParseWaveImage(sixteen);
  ASSERT_TRUE(w16.has_value());
  // The third argument of WaveSample picks the frame and the fourth picks the channel within it.
  EXPECT_FLOAT_EQ(WaveSample(sixteen, *w16, 0, 0), -1.0F);
  EXPECT_FLOAT_EQ(WaveSample(sixteen, *w16, 0, 1), 32767.0F / 32768.0F);
}

}  // namespace
}  // namespace zibor
