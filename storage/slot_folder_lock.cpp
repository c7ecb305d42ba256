#include "storage/slot_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace zibor {

SlotFolderLock::Result SlotFolderLock::Acquire(const std::filesystem::path& folder) {
  if (fd_.valid()) return Result::Held;
  const std::filesystem::path path = (folder.empty() ? std::filesystem::path(".") : folder) / kLockFileName;
  // The lock file holds nothing; a folder the player may not add files to can
  // still have one from an earlier game, and a lock works through a read-only
  // descriptor as well.
  const int common = O_NOFOLLOW | O_NONBLOCK;
  UniqueFd fd(OpenRetrying(path.c_str(), O_RDWR | O_CREAT | common, 0666));
  if (!fd.valid()) fd = UniqueFd(OpenRetrying(path.c_str(), O_RDONLY | common));
  if (!fd.valid()) return Result::Unavailable;
  int result = 0;
  do {
    result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return errno == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
  fd_ = std::move(fd);
  return Result::Held;
}

}  // namespace zibor
