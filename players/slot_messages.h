#pragma once
// What the player is told when a slot file could not be read or kept.

#include <string>

#include "storage/slot_store.h"

namespace zibor {

inline constexpr const char* kSlotMessageTitle = "SLOT_ZIBOR";

// Why a file operation failed, in plain words, from an errno value (0: the
// bytes are there but are no player record of this game).
std::string PlainReason(int error);

// The player's record could not be saved. `consequence` says what happens now.
std::string SaveFailedText(const SlotProblem& problem, const std::string& consequence);

// A slot file could not be read. `keptAs` names the copy of its bytes ("" when
// they could not be copied: the file is then left as it is and not written over).
std::string ReadFailedText(const SlotProblem& problem, const std::string& keptAs);

// The slot folder is already in use by another copy of the game.
std::string AlreadyRunningText(const std::string& folder);

}  // namespace zibor
