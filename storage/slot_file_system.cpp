// The real file operations behind a slot write: plain POSIX calls, each checked.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/posix_file.h"
#include "storage/slot_store.h"
#include "storage/temporary_name.h"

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
                                    std::size_t size, std::optional<unsigned> mode) {
  // O_EXCL and O_NOFOLLOW: never write through whatever (a link, a pipe, another
  // writer's file) might stand under that name.
  UniqueFd fd(OpenRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode ? 0600 : 0666));
  if (!fd.valid()) return false;
  if (mode && ::fchmod(fd.get(), static_cast<mode_t>(*mode)) != 0) return false;
  if (!WriteAll(fd.get(), data, size)) return false;
  return fd.Close();
}

bool SlotFileSystem::FlushFile(const std::filesystem::path& tmp) { return FsyncPath(tmp, O_RDONLY); }

bool SlotFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool SlotFileSystem::FlushDirectory(const std::filesystem::path& dir) { return SyncDirectory(dir); }

bool SlotFileSystem::WriteInPlace(const std::filesystem::path& path, const unsigned char* data, std::size_t size) {
  UniqueFd fd(OpenRetrying(path.c_str(), O_WRONLY | O_NONBLOCK));
  if (!fd.valid()) return false;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return false;
  }
  // The record is 40 bytes, far less than a disk sector: one write lands whole.
  if (!WriteAll(fd.get(), data, size) || ::fsync(fd.get()) != 0) return false;
  return fd.Close();
}

bool SlotFileSystem::CopyAside(const std::filesystem::path& from, const std::filesystem::path& to) {
  UniqueFd in(OpenRetrying(from.c_str(), O_RDONLY | O_NONBLOCK));
  if (!in.valid()) return false;
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }

  // The copy is written whole under a temporary name and renamed, like a slot
  // write, so an interrupted copy never leaves a torn backup.
  // It keeps the permissions of the file: a private player stays private.
  RemoveStaleTemporaries(to);
  const std::filesystem::path tmp = UniqueTemporaryName(to);
  bool ok = false;
  {
    UniqueFd out(OpenRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (out.valid() && ::fchmod(out.get(), st.st_mode & 07777) == 0) {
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
    const int failed = errno;
    ::unlink(tmp.c_str());
    errno = failed;
    return false;
  }
  return SyncDirectory(to.parent_path());
}

}  // namespace zibor
