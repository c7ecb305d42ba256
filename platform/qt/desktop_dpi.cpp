/*
 * Finds the desktop's logical DPI: DesktopLogicalDpi takes the X server's resource string through
 * Qt's X11 interface, and XftDpiFromResources scans it line by line for the first Xft.dpi entry,
 * with 96 wherever either finds nothing usable.
 */
#include "platform/qt/desktop_dpi.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace zibor {

int XftDpiFromResources(const std::string& resources) {
  std::istringstream lines(resources);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string key = "Xft.dpi:";
    if (line.compare(0, key.size(), key) != 0) continue;
    const char* value = line.c_str() + key.size();
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    // A bad first entry gives 96 without looking further; 120.4 rounds to 120.
    if (end == value || !std::isfinite(dpi) || dpi < 1 || dpi > 10000) return 96;
    return static_cast<int>(std::lround(dpi));
  }
  return 96;
}

int DesktopLogicalDpi() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return 96;
  const char* resources = XResourceManagerString(display);
  return resources ? XftDpiFromResources(resources) : 96;
}

}  // namespace zibor
