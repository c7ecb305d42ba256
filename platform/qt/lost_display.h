#pragma once
// The X server going away (a desktop session that ends or crashes). Qt's xcb
// layer ends the program with exit(1) when it finds its connection broken, and
// Xlib calls its IO error handler; both become one call of `onLost`, which runs
// the game's close path and ends the program itself. Nothing is drawn any more:
// the platform stops painting once the connection is broken.

#include <functional>

namespace zibor {

// Whether the X connection the game is shown on is broken (false off X11).
bool DisplayConnectionBroken();

// Needs the application object. Installing again replaces `onLost`.
void CatchLostDisplay(std::function<void()> onLost);

}  // namespace zibor
