#include "players/player_slots.h"

#include "game/machine.h"

namespace zibor {

bool ReadPlayerSlot(Machine& m, const std::string& fileName) { return m.slotFiles.Read(fileName, m.currentPlayer); }

bool WritePlayerSlot(Machine& m, const std::string& fileName) { return m.slotFiles.Write(fileName, m.currentPlayer); }

bool KeepCurrentPlayer(Machine& m, KeepMoment /*moment*/) { return WritePlayerSlot(m, m.currentSlotFile); }

}  // namespace zibor
