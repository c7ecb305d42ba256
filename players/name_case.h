#pragma once
// Names are shown upper-cased, as the system's ANSI upper-casing does it:
// the letters of Windows-1252 get their capitals, everything else stays.

#include <string>
#include <string_view>

namespace zibor {

// UTF-8 in, UTF-8 out. Bytes that are not well-formed UTF-8 pass unchanged.
std::string UpperCaseName(std::string_view utf8);

}  // namespace zibor
