#pragma once
// The game's one reading and writing of UTF-8, the form names take in memory.
// What becomes of bytes that are not well-formed is each caller's choice: the
// slot file writes "?" for each, the name shown on a button keeps them as they
// are.

#include <cstddef>
#include <string>
#include <string_view>

namespace zibor {

// Decodes the well-formed UTF-8 sequence at `pos` (pos < text.size()): returns
// its length, 1 to 4, and sets `c`. Returns 0, leaving `c` alone, when the bytes
// there are not one: a stray continuation byte, a cut or overlong sequence, a
// surrogate, a code point past U+10FFFF, or a byte no sequence begins with.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c);

// Appends the UTF-8 bytes of code point `c` (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);

}  // namespace zibor
