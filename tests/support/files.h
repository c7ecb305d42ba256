#pragma once
// Small helpers to put bytes into files and read them back in tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zibor::testing {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The record of Bob: 3 games, 1940 credits, 60 won, 120 wagered, 2000 invested, speed 2, counter on.
inline std::vector<std::uint8_t> BobRecord() {
  std::vector<std::uint8_t> bytes = {0x08, 0x00, 0x03, 0x00, 0x42, 0x6F, 0x62, 0x03, 0x00, 0x00, 0x00,
                                     0x94, 0x07, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x78, 0x00, 0x00,
                                     0x00, 0xD0, 0x07, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00};
  bytes.resize(40, 0);
  return bytes;
}

}  // namespace zibor::testing
