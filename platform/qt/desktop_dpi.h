#pragma once

#include <string>

namespace zibor {

// The value of Xft.dpi in an X resource database string, rounded; 96 when absent or unreadable.
int XftDpiFromResources(const std::string& resources);

// The desktop's logical DPI: Xft.dpi of the X server's resources, 96 when unset
// or when there is no X display. (Qt alone reports 96 with a device pixel ratio
// at Xft.dpi 120, which would hide large fonts.)
int DesktopLogicalDpi();

}  // namespace zibor
