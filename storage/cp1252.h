#pragma once
// Player names are UTF-8 in memory and Windows-1252 on disk, one byte a character.

#include <string>
#include <string_view>

namespace zibor {

// Each character Windows-1252 cannot hold becomes "?", and so does each byte of
// malformed UTF-8 (a stray continuation byte, a cut or overlong sequence, a surrogate).
// The C1 code points U+0081, U+008D, U+008F, U+0090 and U+009D go back to the
// bytes they were read from, so any name read from a file writes back unchanged.
std::string Utf8ToCp1252(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1252 byte, so the
// text goes to a file and comes back unchanged.
bool Cp1252CanHold(std::string_view utf8);

// Every one of the 256 bytes has a character: 0x80..0x9F are the typographic ones
// (euro sign, quotes, dashes, ...); the five bytes Windows-1252 leaves undefined
// become the C1 code points of the same value.
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace zibor
