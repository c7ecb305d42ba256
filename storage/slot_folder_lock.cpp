#include "storage/slot_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace zibor {
namespace {

enum class Lock { Held, Busy, None };

// An exclusive lock on what `fd` opened, never waiting.
Lock LockOf(UniqueFd& fd) {
  if (!fd.valid()) return Lock::None;
  int result = 0;
  do {
    result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return Lock::Held;
  const bool busy = errno == EWOULDBLOCK;
  fd = UniqueFd();
  return busy ? Lock::Busy : Lock::None;
}

}  // namespace

SlotFolderLock::Result SlotFolderLock::Acquire(const std::filesystem::path& folder) {
  if (Held()) return Result::Held;
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  // The lock file holds nothing; a folder the player may not add files to can
  // still have one from an earlier game, and a lock works through a read-only
  // descriptor as well.
  const std::filesystem::path path = dir / kLockFileName;
  const int common = O_NOFOLLOW | O_NONBLOCK;
  UniqueFd file(OpenRetrying(path.c_str(), O_RDWR | O_CREAT | common, 0666));
  if (!file.valid()) file = UniqueFd(OpenRetrying(path.c_str(), O_RDONLY | common));
  // Every game also locks the folder itself, so two games agree whether or not
  // a lock file could be made for them.
  UniqueFd self(OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY));
  const Lock onFile = LockOf(file);
  const Lock onFolder = onFile == Lock::Busy ? Lock::None : LockOf(self);
  if (onFile == Lock::Busy || onFolder == Lock::Busy) return Result::Busy;
  if (onFile == Lock::None && onFolder == Lock::None) return Result::Unavailable;
  lockFile_ = std::move(file);
  folder_ = std::move(self);
  return Result::Held;
}

}  // namespace zibor
