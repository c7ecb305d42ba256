#pragma once
// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a logout) end the game the way its
// close box does: the player is saved and the display mode restored. The signal
// handler only notes the signal; `onTerminate` runs later from the event loop,
// where the game's own handlers may run.

#include <functional>

namespace zibor {

// Needs the application object; installing again replaces `onTerminate`.
void InstallTerminationSignals(std::function<void()> onTerminate);

// Whether one of the signals has come, even while the event loop is not running
// (during an animation's pause), so the game can end within a frame.
bool TerminationRequested();

}  // namespace zibor
