#include "players/name_case.h"

#include "storage/utf8.h"

namespace zibor {
namespace {

// The capital of a letter Windows-1252 holds in both cases, or the code point itself.
char32_t Capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, not ÷
  switch (c) {
    case 0xFF: return 0x178;   // ÿ -> Ÿ
    case 0x161: return 0x160;  // š -> Š
    case 0x153: return 0x152;  // œ -> Œ
    case 0x17E: return 0x17D;  // ž -> Ž
    default: return c;
  }
}

}  // namespace

std::string UpperCaseName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(utf8, pos, c);
    if (length == 0) {
      out += utf8[pos];  // not UTF-8: shown as it came
      ++pos;
    } else {
      AppendUtf8(out, Capital(c));
      pos += length;
    }
  }
  return out;
}

}  // namespace zibor
