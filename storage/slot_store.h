#pragma once
// The six player slot files "zibor1.dat".."zibor6.dat" in one directory. Each
// holds one 40-byte record. Writes replace the file atomically (or, in a folder
// the game may not create files in, overwrite the 40 bytes in place); a file that
// exists but could not be read is copied aside before the first write over it, so
// a passing failure never destroys a player.

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "storage/player_record.h"

namespace zibor {

// The file name of slot k (1..6).
std::string SlotFileName(int slot);

// The file operations a write goes through, so a test can fail any one of them.
// Each returns false on failure with errno telling why (and sets nothing else).
class SlotFileSystem {
 public:
  virtual ~SlotFileSystem() = default;
  // Creates `tmp` (which must not exist) with the bytes; with `mode` the new file
  // gets exactly those permission bits, without it the usual ones for a new file.
  virtual bool WriteTemporary(const std::filesystem::path& tmp, const unsigned char* data, std::size_t size,
                              std::optional<unsigned> mode);
  virtual bool FlushFile(const std::filesystem::path& tmp);
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual bool FlushDirectory(const std::filesystem::path& dir);
  virtual bool CopyAside(const std::filesystem::path& from, const std::filesystem::path& to);
  // Overwrites the start of the existing regular file `path` with the bytes and
  // flushes it: one write, for a file whose folder takes no new files.
  virtual bool WriteInPlace(const std::filesystem::path& path, const unsigned char* data, std::size_t size);
};

// Why the last failed Read, Write or KeepAside failed: the file it was about
// (the slot file, or its ".bak" when the copy aside failed) and an errno value.
struct SlotProblem {
  std::filesystem::path file;
  int error = 0;  // 0: the bytes are there but are not a record this game writes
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

  // True while `fileName` is remembered as unreadable (its bytes not yet aside).
  bool IsUnreadable(const std::string& fileName) const { return unreadable_.count(fileName) != 0; }

  // Copies an unreadable file to "<name>.bak" now, so the player can be told its
  // bytes are kept; after that a write replaces the file without copying again.
  bool KeepAside(const std::string& fileName);

  // Writes `record` as the whole 40-byte file, atomically. A symbolic link is
  // followed: the file written is its target, and the temporary file sits beside
  // the target. The bytes go to a temporary file of a name no other writer uses,
  // with the permissions of the file they replace, are flushed to disk, renamed
  // over the file, and the directory is flushed. When the directory takes no new
  // file but the file itself is writable, its 40 bytes are overwritten in place.
  // A file remembered as unreadable is first copied to "<name>.bak"; when that
  // copy fails nothing is written. On failure the result is false and the file
  // keeps its previous content; the one exception is a failed flush of the
  // directory after the rename, when the file already holds the new record
  // (whole) but it may not survive a power cut.
  bool Write(const std::string& fileName, const PlayerRecord& record);

  const std::filesystem::path& Directory() const { return directory_; }
  const SlotProblem& LastProblem() const { return problem_; }

 private:
  bool Fail(const std::filesystem::path& file, int error);
  SlotFileSystem& Fs() { return fs_ != nullptr ? *fs_ : defaultFs_; }

  std::filesystem::path directory_;
  SlotFileSystem defaultFs_;
  SlotFileSystem* fs_;  // null: defaultFs_ (kept as null so a copied store stays valid)
  // Files that exist but failed to read or decode: copied aside before the next write.
  std::set<std::string> unreadable_;
  // Targets whose stale temporary files were swept: left by writers that died
  // before this game started, they are looked for once, not at every save.
  std::set<std::filesystem::path> swept_;
  SlotProblem problem_;
};

}  // namespace zibor
