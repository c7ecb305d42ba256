#pragma once
// Ending the game: the exit command, the main window's close request, a
// termination signal and the display going away all end here.

namespace zibor {

struct Machine;

// Settles what is in play (see SettleForExit), writes the current player,
// restores the display, ends. A failed write still restores the display and ends.
void ExitGame(Machine& m);

// What the player is owed goes into the record before it is written: a spin
// booked but not yet settled (the game ends from a place nothing returns to, as
// the display lost inside a message box of that spin) is completed at once, a
// stake still at risk in the gamble is lost, an open free-spin series is played
// out to its end without frames or sounds (retriggers and the return guard as in
// play) and collected as Take Win would. Endings that can wait for the running
// handlers let the spin settle itself first.
void SettleForExit(Machine& m);

}  // namespace zibor
