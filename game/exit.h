#pragma once
// Ending the game: the exit command, the main window's close request, a
// termination signal and the display going away all end here.

namespace zibor {

struct Machine;

// Settles what is in play (see SettleForExit), writes the current player,
// restores the display, ends. A failed write still restores the display and ends.
void ExitGame(Machine& m);

// What the player is owed goes into the record before it is written: a stake
// still at risk in the gamble is lost, an open free-spin series is played out to
// its end without frames or sounds (retriggers and the return guard as in play)
// and collected as Take Win would. Spins and roll-ups need nothing more: a spin
// puts its win into the credit when it is evaluated.
void SettleForExit(Machine& m);

}  // namespace zibor
