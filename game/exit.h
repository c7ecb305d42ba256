#pragma once
// Ending the game: the exit command and the main window's close request.

namespace zibor {

struct Machine;

// Stops the sound, writes the current player, restores the display, ends.
// A failed write still restores the display and ends.
void ExitGame(Machine& m);

}  // namespace zibor
