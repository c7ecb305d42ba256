#include "players/player_slots.h"

#include <cstdint>
#include <optional>

#include "machine/checked_sum.h"
#include "machine/machine.h"
#include "players/slot_messages.h"

namespace zibor {
namespace {

void Tell(Machine& m, const std::string& text) {
  m.platform.ShowMessage(kSlotMessageTitle, text, MessageIcon::Information);
}

const char* Consequence(KeepMoment moment) {
  switch (moment) {
    case KeepMoment::Settled: return "The game goes on and tries again after each game.";
    case KeepMoment::SlotChange: return "What was played in this slot since it was last saved is lost.";
    case KeepMoment::Exit: return "The game ends without keeping what was played since it was last saved.";
  }
  return "";
}

// What the slot file keeps of the player: the record in memory, with the total
// of a free-spin series counted as taken. Each free spin's win is in totalWon
// as soon as it is booked but reaches the credit only at Take Win, so the
// record in memory alone would be short by the series; kept this way, the file
// balances at every moment and a finished series waiting for Take Win survives
// a crash. Take Win then brings the record in memory to the same values.
// Nothing when the credit could not hold the total (Take Win refuses it too).
std::optional<PlayerRecord> RecordToKeep(const Machine& m) {
  PlayerRecord kept = m.currentPlayer;
  if (!SeriesExists(m.state)) return kept;
  const std::int64_t credits = std::int64_t{kept.credits} + m.state.freeSpinsWin;
  if (!FitsInt32(credits)) return std::nullopt;
  kept.credits = static_cast<std::int32_t>(credits);
  return kept;
}

}  // namespace

bool ClaimSlotFolder(Machine& m) {
  if (m.slotFolderLock.Acquire(m.slotFiles.Directory()) != SlotFolderLock::Result::Busy) return true;
  Tell(m, AlreadyRunningText(m.slotFiles.Directory().empty() ? "." : m.slotFiles.Directory().string()));
  return false;
}

bool ReadPlayerSlot(Machine& m, const std::string& fileName) { return m.slotFiles.Read(fileName, m.currentPlayer); }

bool WritePlayerSlot(Machine& m, const std::string& fileName) { return m.slotFiles.Write(fileName, m.currentPlayer); }

bool LoadPlayerSlot(Machine& m, const std::string& fileName) {
  if (ReadPlayerSlot(m, fileName)) return true;
  if (!m.slotFiles.IsUnreadable(fileName)) return false;  // missing or empty: a new player, nothing lost
  const SlotProblem unread = m.slotFiles.LastProblem();
  const bool kept = m.slotFiles.KeepAside(fileName);
  Tell(m, ReadFailedText(unread, kept ? fileName + ".bak" : ""));
  return false;
}

bool PlayerInFlight(const Machine& m) { return m.spinUnsettled || SeriesExists(m.state); }

bool KeepCurrentPlayer(Machine& m, KeepMoment moment) {
  if (!m.keepsPlayer) return true;
  if (moment == KeepMoment::Settled && m.spinUnsettled) return true;  // the spin keeps it when it settles
  const std::optional<PlayerRecord> kept = RecordToKeep(m);
  // The file keeps its last balanced record rather than one the credit cannot hold.
  if (!kept) return false;
  if (m.slotFiles.Write(m.currentSlotFile, *kept)) {
    m.saveFailureTold = false;
    return true;
  }
  // The ending writes the player once more as its last act, and tells then.
  if (moment == KeepMoment::Settled && m.ending) return false;
  const std::string told = SaveFailedText(m.slotFiles.LastProblem(), Consequence(moment));
  if (moment == KeepMoment::Exit) {
    // The last word of the game: it waits for the player, and reaches the
    // standard error even where no one sees the screen.
    m.platform.ShowEndingMessage(kSlotMessageTitle, told, MessageIcon::Information);
  } else if (moment != KeepMoment::Settled || !m.saveFailureTold) {
    Tell(m, told);
  }
  // Leaving the slot or the game starts afresh: a failure after it is news.
  m.saveFailureTold = moment == KeepMoment::Settled;
  return false;
}

}  // namespace zibor
