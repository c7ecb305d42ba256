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
  // the empty record and the result is false.
  bool Read(const std::string& fileName, PlayerRecord& out);

  // Writes `record` as the whole 40-byte file, atomically. On failure the file
  // keeps its previous content and the result is false.
  bool Write(const std::string& fileName, const PlayerRecord& record);

  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  SlotFileSystem defaultFs_;
  SlotFileSystem* fs_;
  // Files that exist but failed to read or decode: copied aside before the next write.
  std::set<std::string> unreadable_;
};

}  // namespace zibor
