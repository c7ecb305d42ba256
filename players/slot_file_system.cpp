// The real file operations behind a slot write: plain POSIX calls, each checked.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "players/posix_file.h"
#include "players/slot_store.h"

namespace zibor {

namespace {

std::filesystem::path DirectoryOrDot(const std::filesystem::path& dir) {
  return dir.empty() ? std::filesystem::path(".") : dir;
}

bool FsyncPath(const std::filesystem::path& path, int flags) {
  UniqueFd fd(OpenRetrying(path.c_str(), flags));
  if (!fd.valid()) return false;
  if (::fsync(fd.get()) != 0) return false;
  return fd.Close();
}

bool SyncDirectory(const std::filesystem::path& dir) {
  UniqueFd fd(OpenRetrying(DirectoryOrDot(dir).c_str(), O_RDONLY | O_DIRECTORY));
  if (!fd.valid()) return false;
  // A file system that cannot sync a directory says EINVAL; the rename is as safe
  // there as it can be made.
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return false;
  return fd.Close();
}

}  // namespace

bool SlotFileSystem::WriteTemporary(const std::filesystem::path& tmp, const unsigned char* data,
                                    std::size_t size) {
  // A temporary left by an earlier crash is stale: start from a fresh file, and
  // never write through whatever (a link, a pipe) might stand under that name.
  ::unlink(tmp.c_str());
  UniqueFd fd(OpenRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666));
  if (!fd.valid()) return false;
  if (!WriteAll(fd.get(), data, size)) return false;
  return fd.Close();
}

bool SlotFileSystem::FlushFile(const std::filesystem::path& tmp) { return FsyncPath(tmp, O_RDONLY); }

bool SlotFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool SlotFileSystem::FlushDirectory(const std::filesystem::path& dir) { return SyncDirectory(dir); }

bool SlotFileSystem::CopyAside(const std::filesystem::path& from, const std::filesystem::path& to) {
  UniqueFd in(OpenRetrying(from.c_str(), O_RDONLY | O_NONBLOCK));
  if (!in.valid()) return false;
  struct stat st {};
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;

  // The copy is written whole under a temporary name and renamed, like a slot
  // write, so an interrupted copy never leaves a torn backup.
  std::filesystem::path tmp = to;
  tmp += ".tmp";
  ::unlink(tmp.c_str());
  bool ok = false;
  {
    UniqueFd out(OpenRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666));
    if (out.valid()) {
      unsigned char buffer[4096];
      std::size_t got = 0;
      ok = true;
      while (ok) {
        ok = ReadUpTo(in.get(), buffer, sizeof buffer, got) && WriteAll(out.get(), buffer, got);
        if (got < sizeof buffer) break;
      }
      ok = ok && ::fsync(out.get()) == 0;
      ok = out.Close() && ok;
    }
  }
  ok = ok && std::rename(tmp.c_str(), to.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  return SyncDirectory(to.parent_path());
}

}  // namespace zibor
