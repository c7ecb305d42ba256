/*
 * Converts player names between UTF-8 and Windows-1252 one character at a time. UTF-8 goes through
 * the shared UTF-8 helpers. One 32-entry table covers bytes 0x80..0x9F in both directions, so
 * reading and writing agree on those bytes.
 */
#include "storage/cp1252.h"

#include <array>
#include <cstddef>

#include "storage/utf8.h"

namespace zibor {

namespace {

// The characters of bytes 0x80..0x9F. The five undefined bytes hold their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CharacterOfByte(unsigned char b) {
  // Only 0x80..0x9F differ from Latin-1; every other byte is its own code point, e.g. byte 0xE9
  // gives U+00E9.
  if (b >= 0x80 && b <= 0x9F) return kHighControls[static_cast<std::size_t>(b - 0x80)];
  return b;
}

// The byte of a character, or '?' when Windows-1252 has none.
char ByteOfCharacter(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(static_cast<unsigned char>(c));
  // A linear search of the table, where entry i stands for byte 0x80 + i; the entry at index 0
  // writes back as byte 0x80.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(static_cast<unsigned char>(0x80 + i));
  }
  return '?';
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(utf8, pos, c);
    // A length of 0 marks malformed input: one '?' is written and a single byte skipped, so
    // decoding resumes at the very next byte.
    if (length == 0) {
      out.push_back('?');
      ++pos;
    } else {
      out.push_back(ByteOfCharacter(c));
      pos += length;
    }
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() * 2);
  for (char b : cp1252) AppendUtf8(out, CharacterOfByte(static_cast<unsigned char>(b)));
  return out;
}

// A round trip: any character turned into '?' or any malformed byte makes the result differ from
// the input. A literal '?' in the name still passes.
bool Cp1252CanHold(std::string_view utf8) { return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8; }

}  // namespace zibor
