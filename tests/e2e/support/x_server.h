#pragma once
// An X server of the test's own (Xvfb), on a display number the server picks
// itself from the free ones, stopped when the test is done.

#include <csignal>
#include <string>

#include "tests/e2e/support/child_process.h"

namespace zibor::e2e {

class Xvfb {
 public:
  // `screen` as Xvfb takes it, e.g. "800x600x24".
  explicit Xvfb(const std::string& screen = "800x600x24", const std::string& extraArgs = "");
  bool Ready() const { return !display_.empty(); }
  // ":N"
  const std::string& Display() const { return display_; }
  // Kills the server at once, as a desktop session that crashes.
  void Kill() { server_.Signal(SIGKILL); }

 private:
  ChildProcess server_;
  std::string display_;
};

// Reads a display number the server writes to `fd` (-displayfd), waiting up to
// `seconds`; returns ":N" or an empty string.
std::string ReadDisplayNumber(int fd, int seconds);

}  // namespace zibor::e2e
