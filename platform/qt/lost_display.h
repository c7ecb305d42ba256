#pragma once
// The X server going away (a desktop session that ends or crashes). The event
// loop looks for a broken connection before anything else it serves (Qt's own
// X events among them, where Qt would end the program with exit(1)): there
// `onLost` asks the game to end and every message box still open is closed, so
// the handlers that run finish their work (a spin settles itself) and the game
// ends as at its close box, before exit() and with everything still alive.
// Where the loop cannot be first (Xlib's IO error, an event loop without glib,
// Qt's exit(1) all the same), `endNow` runs the game's close path from there
// and ends the program itself. Nothing is drawn any more: the platform stops
// painting once the connection is broken.

#include <functional>

namespace zibor {

// Whether the X connection the game is shown on is broken (false off X11).
bool DisplayConnectionBroken();

// Needs the application object. Installing again replaces both.
void CatchLostDisplay(std::function<void()> onLost, std::function<void()> endNow);

}  // namespace zibor
