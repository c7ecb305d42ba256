#pragma once
// A Wayland desktop of the test's own: weston with its headless back end and
// XWayland, on a private runtime folder and socket, stopped with the object.

#include <string>

#include "tests/e2e/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {

class Weston {
 public:
  Weston();
  // Whether the compositor runs and offers an X display.
  bool Ready() const { return !xDisplay_.empty(); }
  const std::string& Failure() const { return failure_; }
  const std::string& RuntimeDir() const { return runtimeDir_; }
  const std::string& WaylandSocket() const { return socket_; }
  // ":N", the display XWayland serves.
  const std::string& XDisplay() const { return xDisplay_; }

 private:
  zibor::testing::TempDir dir_;
  std::string runtimeDir_, socket_, xDisplay_, failure_;
  ChildProcess server_;
};

}  // namespace zibor::e2e
