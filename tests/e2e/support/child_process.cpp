/*
 * Runs a program in a child process with its own process group and working directory, added
 * environment entries, optionally silenced output, and no inherited descriptors above 2 except
 * one. The parent keeps only the pid. WaitForExit polls waitpid without blocking and caches the
 * wait status, and Running, Signal and Stop all build on it. Stop sends SIGTERM and waits up to 3
 * s, then sends SIGKILL and waits another 3 s. The destructor and move assignment both call Stop
 * before they let go of a pid.
 */
#include "tests/e2e/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace zibor::e2e {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory,
                           const std::vector<std::string>& environment, int keepFd, bool quiet) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // On fork failure pid_ is negative, so Started is false and Stop returns at once.
  pid_ = ::fork();
  if (pid_ != 0) return;
  // Child: its own process group, so a stop reaches everything it starts.
  ::setpgid(0, 0);
  // Exit code 126 marks a failed chdir and 127 a failed exec, so the two show apart in the wait
  // status.
  if (::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
  for (const auto& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
  if (quiet) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, 1);
      ::dup2(null, 2);
    }
  }
  // Descriptors 3 to 1023 are closed so the child holds no pipes or sockets of the test; `keepFd`
  // survives, for example the pipe end Xvfb is told to write its display number into.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keepFd) ::close(fd);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Stop();
    // The source is left with pid -1, so its own destructor's Stop does nothing.
    pid_ = std::exchange(other.pid_, -1);
    status_ = std::exchange(other.status_, std::nullopt);
  }
  return *this;
}

ChildProcess::~ChildProcess() { Stop(); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
  // The cached status comes first because waitpid on an already reaped pid fails.
  if (status_) return status_;
  if (pid_ <= 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      status_ = status;
      return status_;
    }
    // r is 0 while the child still runs and negative when the pid cannot be waited for; a zero
    // `limit` makes this a single check.
    if (r < 0 || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A zero-limit wait reaps a child that has just ended, so its status is cached from then on.
bool ChildProcess::Running() { return pid_ > 0 && !WaitForExit(std::chrono::milliseconds(0)); }

void ChildProcess::Signal(int signal) {
  if (Running()) ::kill(pid_, signal);
}

void ChildProcess::Stop() {
  if (pid_ <= 0) return;
  if (Running()) {
    ::kill(-pid_, SIGTERM);
    ::kill(pid_, SIGTERM);
    if (!WaitForExit(std::chrono::milliseconds(3000))) {
      ::kill(-pid_, SIGKILL);
      ::kill(pid_, SIGKILL);
      WaitForExit(std::chrono::milliseconds(3000));
    }
  }
  // The pid is dropped even if the second wait timed out.
  pid_ = -1;
}

}  // namespace zibor::e2e
