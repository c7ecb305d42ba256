#pragma once
// The options window `frmziboroptions`: choosing which slot player is in play,
// naming that player, reading the statistics. Every handler reaches the slot
// files at the moments the game writes and reads them, and nowhere else.

namespace zibor {

struct Machine;

// Shows the window at the screen's corner and runs its activation.
void ShowOptionsWindow(Machine& m);

// Activation: writes the current player, reads the six slots for their names,
// reads the current slot again and shows its statistics (or says there are none).
void OptionsActivate(Machine& m);

// Click of machine(slot), slot 1..6: the player in play becomes that slot's.
void MachineClick(Machine& m, int slot);

// A key typed into the name box `player1`. Enter (13) is swallowed (set to 0)
// and names the player in play; every other key goes into the box as usual.
void Player1KeyPress(Machine& m, int& keyAscii);

// "O.K. Close Options": hidden, its controls keep their state.
void BtnokplayerClick(Machine& m);

// The close box: closed, its controls start from their design state next time.
void OptionsCloseBox(Machine& m);

// The slot (1..6) whose file is the current one, or 0 when none is.
int CurrentSlot(const Machine& m);

}  // namespace zibor
