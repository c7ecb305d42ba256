#pragma once
// Building small RIFF WAVE images byte by byte for tests.

#include <cstdint>
#include <vector>

namespace zibor::testing {

// A PCM wave of the given layout around `data`, the raw sample bytes.
inline std::vector<std::uint8_t> WaveBytes(int channels, int bits, int rate, const std::vector<std::uint8_t>& data) {
  const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
  const auto dataBytes = static_cast<std::uint32_t>(data.size());
  std::vector<std::uint8_t> b;
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  auto u16 = [&](std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  tag("RIFF");
  u32(36 + dataBytes + (dataBytes & 1U));
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<std::uint32_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * blockAlign);
  u16(blockAlign);
  u16(static_cast<std::uint32_t>(bits));
  tag("data");
  u32(dataBytes);
  b.insert(b.end(), data.begin(), data.end());
  if ((dataBytes & 1U) != 0) b.push_back(0);
  return b;
}

// 16-bit samples as little-endian bytes.
inline std::vector<std::uint8_t> Le16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  for (std::int16_t s : samples) {
    const auto u = static_cast<std::uint16_t>(s);
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  return out;
}

}  // namespace zibor::testing
