#pragma once
// One game per slot folder: an advisory lock on "zibor.lock" in the folder, held
// from start-up until the process ends. The system drops it with the process, so
// the lock of a game that crashed or was killed never stands in the way.

#include <filesystem>

#include "storage/posix_file.h"

namespace zibor {

inline constexpr const char* kLockFileName = "zibor.lock";

class SlotFolderLock {
 public:
  enum class Result {
    Held,         // this game has the folder
    Busy,         // another running game has it
    Unavailable,  // no lock can be had here (a read-only folder without a lock file): play on
  };

  // Takes the lock, never waiting. A folder already held by this object stays held.
  Result Acquire(const std::filesystem::path& folder);
  bool Held() const { return fd_.valid(); }

 private:
  UniqueFd fd_;
};

}  // namespace zibor
