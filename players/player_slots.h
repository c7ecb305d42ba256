#pragma once
// Reading and writing the current player: the record in memory and its slot file.

#include <string>

namespace zibor {

struct Machine;

// Replaces all eight fields of currentPlayer with record 1 of the file (the
// empty record when it cannot be read). Returns whether the read succeeded.
bool ReadPlayerSlot(Machine& m, const std::string& fileName);
// Writes currentPlayer as record 1 of the file; currentPlayer is not changed.
bool WritePlayerSlot(Machine& m, const std::string& fileName);

// Takes the slot folder for this game before any slot file is touched. When
// another running game holds it, tells the player so and returns false: this
// copy must then end without touching any file.
bool ClaimSlotFolder(Machine& m);

// Reads the slot the player turns to (at start-up, at a slot button) as
// ReadPlayerSlot does, and tells the player when a file that may hold a player
// could not be read: its bytes are first copied to "<name>.bak", or, when that
// fails, the file is left alone and nothing writes over it.
bool LoadPlayerSlot(Machine& m, const std::string& fileName);

// What the player is owed is not all in currentPlayer yet: a spin is booked but
// its win has not reached the credit, or a free-spin series is open. The player
// is then neither read back from the file nor handed over to another slot.
bool PlayerInFlight(const Machine& m);

// When the current player is kept: after a settled game (a spin and its roll-up,
// a series, a gamble round, a coin or credit command, a preference), when the
// player leaves the slot for another one, or at exit.
enum class KeepMoment { Settled, SlotChange, Exit };

// Writes currentPlayer to its slot file (currentSlotFile), the total of an open
// free-spin series counted as taken, so the file balances at every moment.
// While a spin is booked but not settled, a settled-game write waits for the
// spin, which keeps the player itself. Returns whether it was kept. A failure is told in a message naming the file and the reason: after a
// settled game once, until a save succeeds again; when leaving the slot or at
// exit always, since what is in memory is then lost. The game then goes on.
bool KeepCurrentPlayer(Machine& m, KeepMoment moment);

}  // namespace zibor
