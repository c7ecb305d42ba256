/*
 * Wraps POSIX file calls so callers get plain success flags. Each read, write and open is retried
 * after EINTR, and UniqueFd releases its descriptor once, on Close or destruction.
 */
#include "storage/posix_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zibor {

UniqueFd::~UniqueFd() { Close(); }

bool UniqueFd::Close() {
  if (fd_ < 0) return true;
  // Linux releases the descriptor even when close fails, so it is never retried.
  const int result = ::close(fd_);
  // Cleared before the result is returned, so after a failed close the destructor's own Close
  // finds -1 and does nothing.
  fd_ = -1;
  return result == 0;
}

int OpenRetrying(const char* path, int flags, unsigned mode) {
  int fd = -1;
  do {
    fd = ::open(path, flags | O_CLOEXEC, static_cast<mode_t>(mode));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte write counts as failure too, since the loop would otherwise never advance.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadUpTo(int fd, unsigned char* buffer, std::size_t capacity, std::size_t& got) {
  got = 0;
  while (got < capacity) {
    const ssize_t n = ::read(fd, buffer + got, capacity - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // End of file stops the loop with success; got may then hold fewer than capacity bytes.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace zibor
