#pragma once
// Our own display-mode record, with the fields a mode enumeration fills and a
// mode change reads. Widths follow the classic 124-byte record the game keeps.

#include <cstdint>

namespace zibor {

inline constexpr std::uint32_t kModeFieldPelsWidth = 0x00080000;
inline constexpr std::uint32_t kModeFieldPelsHeight = 0x00100000;

struct DisplayModeRecord {
  std::uint16_t dmSize = 0;
  std::uint16_t dmDriverExtra = 0;
  std::uint32_t dmFields = 0;
  std::uint32_t dmBitsPerPel = 0;
  std::uint32_t dmPelsWidth = 0;
  std::uint32_t dmPelsHeight = 0;
  std::uint32_t dmDisplayFlags = 0;
  std::uint32_t dmDisplayFrequency = 0;

  bool operator==(const DisplayModeRecord&) const = default;
};

}  // namespace zibor
