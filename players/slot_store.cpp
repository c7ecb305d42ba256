#include "players/slot_store.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "players/posix_file.h"
#include "players/record_codec.h"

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

}  // namespace

bool SlotStore::Read(const std::string& fileName, PlayerRecord& out) {
  out = PlayerRecord{};
  const std::filesystem::path path = directory_ / fileName;

  RecordBytes bytes{};
  std::size_t got = 0;
  bool readable = false;
  {
    // O_NONBLOCK: a pipe under the slot's name must not hang the game.
    UniqueFd fd(OpenRetrying(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK, 0666));
    struct stat st {};
    readable = fd.valid() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
               ReadUpTo(fd.get(), bytes.data(), bytes.size(), got);
  }
  const std::optional<PlayerRecord> record =
      readable ? DecodeRecord(bytes.data(), got) : std::nullopt;
  if (!record) {
    if (MayHoldAPlayer(path)) unreadable_.insert(fileName);
    return false;
  }
  unreadable_.erase(fileName);
  out = *record;
  return true;
}

bool SlotStore::Write(const std::string& fileName, const PlayerRecord& record) {
  SlotFileSystem& fs = fs_ != nullptr ? *fs_ : defaultFs_;
  const std::filesystem::path path = directory_ / fileName;
  std::filesystem::path tmp = path;
  tmp += ".tmp";

  if (unreadable_.count(fileName) != 0) {
    if (!Exists(path)) {
      unreadable_.erase(fileName);  // gone meanwhile: nothing left to keep
    } else {
      std::filesystem::path backup = path;
      backup += ".bak";
      if (!fs.CopyAside(path, backup)) return false;
    }
  }

  const RecordBytes bytes = EncodeRecord(record);
  if (!fs.WriteTemporary(tmp, bytes.data(), bytes.size()) || !fs.FlushFile(tmp) || !fs.Rename(tmp, path)) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The new record is in place and the old file, if it was unreadable, is aside.
  unreadable_.erase(fileName);
  // Without the directory flush the rename may not survive a power cut: the file
  // then holds the old record, whole. Report it as a failed write.
  return fs.FlushDirectory(directory_);
}

}  // namespace zibor
