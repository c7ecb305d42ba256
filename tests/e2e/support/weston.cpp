/*
 * Starts weston with its headless back end and XWayland. It uses a private temporary folder as
 * XDG_RUNTIME_DIR and a socket name built from the test's pid. It then watches weston's log for up
 * to 20 s until weston names the X display it serves. Ready rests on that display being found.
 * Otherwise failure_ carries the whole log.
 */
#include "tests/e2e/support/weston.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace zibor::e2e {
namespace {

// Weston picks the X display itself and names it in its log.
std::string DisplayInLog(const std::filesystem::path& log) {
  std::ifstream in(log);
  const std::string marker = "xserver listening on display ";
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(marker);
    // The rest of the line after the marker is kept, such as ":1".
    if (at != std::string::npos) return line.substr(at + marker.size());
  }
  return {};
}

}  // namespace

Weston::Weston() {
  if (dir_.path().empty()) {
    failure_ = "no temporary folder";
    return;
  }
  runtimeDir_ = dir_.path().string();
  // The pid in the socket name keeps test processes that run at once from sharing a socket.
  socket_ = "zibor-test-" + std::to_string(::getpid());
  const auto log = dir_.path() / "weston.log";
  server_ = ChildProcess({"weston", "--backend=headless-backend.so", "--xwayland", "--socket=" + socket_,
                          "--idle-time=0", "--log=" + log.string()},
                         dir_.path(), {"XDG_RUNTIME_DIR=" + runtimeDir_});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The wait stops early if weston has already ended.
  while (std::chrono::steady_clock::now() < deadline && server_.Running()) {
    xDisplay_ = DisplayInLog(log);
    if (!xDisplay_.empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream in(log);
  std::ostringstream text;
  text << in.rdbuf();
  // The log is read again in full, so the failure shows why no display came up.
  failure_ = "weston offered no X display; its log:\n" + text.str();
}

}  // namespace zibor::e2e
