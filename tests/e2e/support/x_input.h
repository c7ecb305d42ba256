#pragma once
// A player's hands on a real X display: where the items of a window's menu bar
// stand (read from the window's own pixels), and the mouse and keyboard through
// xdotool, as a player would use them.

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/x_windows.h"

namespace zibor::e2e {

struct ScreenPoint {
  int x = 0, y = 0;
};

// The centres of the items of the menu bar at the top of `window`, left to
// right, in screen coordinates; `items` is how many the bar holds (the widest
// gaps between inked columns part them). Empty when the bar cannot be read.
std::vector<ScreenPoint> MenuBarItems(XConnection& conn, Window window, std::size_t items);

// A point of `window` (window coordinates) on the screen.
std::optional<ScreenPoint> OnScreen(XConnection& conn, Window window, int x, int y);

// Whether the window is mapped and can be seen.
bool WindowShown(XConnection& conn, Window window);

// Waits until `pred` holds or `limit` passes; the last answer.
bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit);

// xdotool on the display: a left click at a screen point, typed text, a key
// ("Return"). Each returns whether xdotool did it.
bool Click(const std::string& display, ScreenPoint at);
bool TypeText(const std::string& display, const std::string& text);
bool PressKey(const std::string& display, const std::string& key);

}  // namespace zibor::e2e
