#pragma once
// A message of the game as one line of text for the standard error: the
// program's name first, every line break (the game's carriage returns) one blank.

#include <string>

namespace zibor {

std::string MessageLine(const std::string& text);

}  // namespace zibor
