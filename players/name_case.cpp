#include "players/name_case.h"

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

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {  // every capital here is below U+0800: two bytes
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string UpperCaseName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    // The lower-case letters of Windows-1252 all take one or two bytes in UTF-8;
    // longer characters, and malformed bytes, are copied as they are.
    if (b0 < 0x80) {
      Append(out, Capital(b0));
      ++i;
      continue;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < utf8.size()) {
      const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
      if ((b1 & 0xC0) == 0x80) {
        Append(out, Capital(static_cast<char32_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F))));
        i += 2;
        continue;
      }
    }
    out += utf8[i];
    ++i;
  }
  return out;
}

}  // namespace zibor
