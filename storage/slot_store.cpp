#include "storage/slot_store.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "storage/posix_file.h"
#include "storage/record_codec.h"
#include "storage/temporary_name.h"

namespace zibor {

std::string SlotFileName(int slot) { return "zibor" + std::to_string(slot) + ".dat"; }

SlotStore::SlotStore(std::filesystem::path directory, SlotFileSystem* fs)
    : directory_(std::move(directory)), fs_(fs) {}

namespace {

// True unless the file is known to be missing or empty: only a file with
// something in it can hold a player worth keeping.
bool MayHoldAPlayer(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno != ENOENT;
  return !(S_ISREG(st.st_mode) && st.st_size == 0);
}

bool Exists(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// The file a write through `path` reaches: the end of its chain of symbolic
// links (which need not exist yet). False with errno ELOOP for an endless chain.
bool FollowLinks(std::filesystem::path path, std::filesystem::path& target) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = path;
      return true;
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  errno = ELOOP;
  return false;
}

// Removes a temporary file of ours without disturbing the errno being reported.
void Discard(const std::filesystem::path& tmp) {
  const int saved = errno;
  ::unlink(tmp.c_str());
  errno = saved;
}

}  // namespace

bool SlotStore::Fail(const std::filesystem::path& file, int error) {
  problem_ = SlotProblem{file, error};
  return false;
}

bool SlotStore::Read(const std::string& fileName, PlayerRecord& out) {
  out = PlayerRecord{};
  const std::filesystem::path path = directory_ / fileName;

  RecordBytes bytes{};
  std::size_t got = 0;
  int error = 0;
  {
    // O_NONBLOCK: a pipe under the slot's name must not hang the game.
    UniqueFd fd(OpenRetrying(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK, 0666));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
      error = errno;
    } else if (!S_ISREG(st.st_mode)) {
      error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else if (!ReadUpTo(fd.get(), bytes.data(), bytes.size(), got)) {
      error = errno;
    }
  }
  const std::optional<PlayerRecord> record = error == 0 ? DecodeRecord(bytes.data(), got) : std::nullopt;
  if (!record) {
    if (MayHoldAPlayer(path)) unreadable_.insert(fileName);
    return Fail(path, error);
  }
  unreadable_.erase(fileName);
  out = *record;
  return true;
}

bool SlotStore::KeepAside(const std::string& fileName) {
  if (!IsUnreadable(fileName)) return true;
  const std::filesystem::path path = directory_ / fileName;
  if (Exists(path)) {
    std::filesystem::path backup = path;
    backup += ".bak";
    if (!Fs().CopyAside(path, backup)) return Fail(path, errno);
  }
  unreadable_.erase(fileName);  // kept aside, or gone meanwhile: nothing left to keep
  return true;
}

bool SlotStore::Write(const std::string& fileName, const PlayerRecord& record) {
  SlotFileSystem& fs = Fs();
  const std::filesystem::path path = directory_ / fileName;
  if (!KeepAside(fileName)) return false;
  std::filesystem::path target;
  if (!FollowLinks(path, target)) return Fail(path, errno);

  // A replacement keeps the permissions of the file it replaces (a private
  // 0600 file stays private).
  struct stat st {};
  const bool regular = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const std::optional<unsigned> mode =
      regular ? std::optional<unsigned>(static_cast<unsigned>(st.st_mode) & 07777u) : std::nullopt;

  if (swept_.insert(target).second) RemoveStaleTemporaries(target);
  const RecordBytes bytes = EncodeRecord(record);
  std::filesystem::path tmp;
  bool made = false;
  int error = 0;
  for (int attempt = 0; attempt < 4 && !made; ++attempt) {
    tmp = UniqueTemporaryName(target);
    made = fs.WriteTemporary(tmp, bytes.data(), bytes.size(), mode);
    if (made) break;
    error = errno;
    if (error != EEXIST) {
      Discard(tmp);  // ours, perhaps with part of the record in it
      break;
    }
  }
  if (!made) {
    // A folder that takes no new file (read-only for this user) may still hold a
    // file the player can write: its 40 bytes are overwritten where they stand.
    if ((error == EACCES || error == EPERM) && regular) {
      if (!fs.WriteInPlace(target, bytes.data(), bytes.size())) return Fail(path, errno);
      return true;
    }
    return Fail(path, error);
  }
  if (!fs.FlushFile(tmp) || !fs.Rename(tmp, target)) {
    const int failed = errno;
    Discard(tmp);
    return Fail(path, failed);
  }
  // Without the directory flush the rename may not survive a power cut: the file
  // then holds the old record, whole. Report it as a failed write.
  if (!fs.FlushDirectory(target.parent_path())) return Fail(path, errno);
  return true;
}

}  // namespace zibor
