#pragma once
// Small helpers over POSIX file descriptors for the slot files: a descriptor that
// closes itself, and reads and writes that carry on after interruptions.

#include <cstddef>

namespace zibor {

class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reported an error (a write may be lost).
  bool Close();

 private:
  int fd_;
};

// Opens with the close-on-exec flag and retries after a signal.
int OpenRetrying(const char* path, int flags, unsigned mode = 0);

// Writes all `size` bytes; false on any error.
bool WriteAll(int fd, const unsigned char* data, std::size_t size);

// Reads until `capacity` bytes or the end of the file; false on an error.
bool ReadUpTo(int fd, unsigned char* buffer, std::size_t capacity, std::size_t& got);

}  // namespace zibor
