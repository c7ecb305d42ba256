#pragma once
// A program started by a test in a folder and environment of its own, and
// stopped (SIGTERM, then SIGKILL) when the test is done with it.

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zibor::e2e {

// Whether a process that ended (a wait status) ended by itself with status 0.
inline bool EndedCleanly(const std::optional<int>& status) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

class ChildProcess {
 public:
  ChildProcess() = default;
  // Starts `argv[0]` with the extra environment entries ("NAME=value").
  // `keepFd`, when not -1, stays open in the child.
  ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory,
               const std::vector<std::string>& environment, int keepFd = -1, bool quiet = true);
  ~ChildProcess();
  ChildProcess(ChildProcess&& other) noexcept { *this = std::move(other); }
  ChildProcess& operator=(ChildProcess&& other) noexcept;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Waits up to `limit` for the process to end; its exit status, or nothing.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);
  bool Running();
  void Signal(int signal);
  // SIGTERM, a grace period, then SIGKILL; reaps the process.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace zibor::e2e
