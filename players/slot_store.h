#pragma once
// The six player slot files "zibor1.dat".."zibor6.dat" in one directory (the
// working directory in the game). Each holds one 40-byte record. Writes replace
// the file atomically; a file that exists but could not be read is copied aside
// before the first write over it, so a passing failure never destroys a player.

#include <filesystem>
#include <set>
#include <string>

#include "players/player_record.h"

namespace zibor {

// The file name of slot k (1..6).
std::string SlotFileName(int slot);

// The file operations a write goes through, so a test can fail any one of them.
class SlotFileSystem {
 public:
  virtual ~SlotFileSystem() = default;
  // Each returns false on failure (and sets nothing else).
  virtual bool WriteTemporary(const std::filesystem::path& tmp, const unsigned char* data, std::size_t size);
  virtual bool FlushFile(const std::filesystem::path& tmp);
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual bool FlushDirectory(const std::filesystem::path& dir);
  virtual bool CopyAside(const std::filesystem::path& from, const std::filesystem::path& to);
};

class SlotStore {
 public:
  explicit SlotStore(std::filesystem::path directory, SlotFileSystem* fs = nullptr);

  // Reads record 1 of `fileName`, creating the file empty when it does not exist.
  // A short file reads as if padded with zero bytes. On any failure `out` becomes
  // the empty record and the result is false; a file that is there with something
  // in it (not a missing or 0-byte one) is then remembered as unreadable. A record
  // this game never writes (a tag other than 0 or 8, a name past 12 bytes) counts
  // as a failed read.
  bool Read(const std::string& fileName, PlayerRecord& out);

  // Writes `record` as the whole 40-byte file, atomically: the bytes go to
  // "<name>.tmp" beside it, are flushed to disk, renamed over the file, and the
  // directory is flushed. A file remembered as unreadable is first copied to
  // "<name>.bak"; when that copy fails nothing is written. On failure the result
  // is false and the file keeps its previous content; the one exception is a
  // failed flush of the directory after the rename, when the file already holds
  // the new record (whole) but it may not survive a power cut.
  bool Write(const std::string& fileName, const PlayerRecord& record);

  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  SlotFileSystem defaultFs_;
  SlotFileSystem* fs_;  // null: defaultFs_ (kept as null so a copied store stays valid)
  // Files that exist but failed to read or decode: copied aside before the next write.
  std::set<std::string> unreadable_;
};

}  // namespace zibor
