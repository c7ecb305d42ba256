#pragma once
// Points of the game's main window on a real X display, found from the game's
// own layout: the window's place on the screen and its coin button.

#include <X11/Xlib.h>

#include <optional>

#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_windows.h"

namespace zibor::e2e {

// Where the top-left corner of the window's own area is on the screen.
std::optional<ScreenPoint> WindowOrigin(XConnection& conn, Window window);

// The middle of a control of the main view, given in twips of the view (under
// the menu bar, which the window adds on top), on the screen.
std::optional<ScreenPoint> ControlCentre(XConnection& conn, Window window, int left, int top, int width, int height);

// The middle of the coin button.
std::optional<ScreenPoint> CoinButton(XConnection& conn, Window window);

// A left click at the coin button, sent straight to the window. For an X server
// whose test extension cannot move its pointer (XWayland on a compositor with
// no input devices ends when asked to).
bool SendCoinClick(XConnection& conn, Window window);

}  // namespace zibor::e2e
