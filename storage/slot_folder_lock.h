#pragma once
// One game per slot folder: advisory locks on "zibor.lock" in the folder and on
// the folder itself, held from start-up until the process ends. The system drops
// them with the process, so the lock of a game that crashed or was killed never
// stands in the way. The folder's own lock holds where no lock file can be made
// (a folder the player may not add files to, with slot files they may write).

#include <filesystem>

#include "storage/posix_file.h"

namespace zibor {

inline constexpr const char* kLockFileName = "zibor.lock";

class SlotFolderLock {
 public:
  enum class Result {
    Held,         // this game has the folder
    Busy,         // another running game has it
    Unavailable,  // no lock can be had here at all: play on
  };

  // Takes the locks, never waiting. A folder already held by this object stays held.
  Result Acquire(const std::filesystem::path& folder);
  bool Held() const { return lockFile_.valid() || folder_.valid(); }

 private:
  UniqueFd lockFile_;
  UniqueFd folder_;
};

}  // namespace zibor
