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

// When the current player is kept: after a settled game (a spin and its roll-up,
// a series, a gamble round, a coin or credit command, a preference) or at exit.
enum class KeepMoment { Settled, Exit };

// Writes currentPlayer to its slot file (currentSlotFile). Returns whether it was kept.
bool KeepCurrentPlayer(Machine& m, KeepMoment moment);

}  // namespace zibor
