#pragma once
// The main window's caption names the current player after this prefix.

namespace zibor {

inline constexpr const char* kCaptionPrefix = "Current Player       ";

}  // namespace zibor
