/*
 * Runs a program to its end in a child process and returns how it ended, along with what it wrote
 * to standard output and standard error. Each stream goes to its own temporary file, a Capture,
 * which the child writes through a duplicated descriptor and the parent reads back by path
 * afterwards. The child gets its own process group, working directory and an environment with some
 * names removed and some entries added. The parent polls waitpid every 10 ms until the child ends
 * or the limit passes, and kills the group at the limit. Lines splits the captured text.
 */
#include "tests/e2e/support/run_program.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace zibor::e2e {
namespace {

// A temporary file the child writes into; read and removed by the test.
class Capture {
 public:
  Capture() {
    // mkstemp replaces the XXXXXX in place, so the pattern must be a writable buffer; the path is
    // kept only on success.
    std::string pattern = (std::filesystem::temp_directory_path() / "zibor-run-XXXXXX").string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ >= 0) path_ = pattern;
  }
  ~Capture() {
    if (fd_ >= 0) ::close(fd_);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  int Fd() const { return fd_; }
  std::string Text() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory,
                      const RunEnvironment& environment, std::chrono::milliseconds limit) {
  ProgramRun run;
  Capture out, err;
  // With no program or no capture file, the default result comes back: not ended, exit code -1, no
  // output.
  if (argv.empty() || out.Fd() < 0 || err.Fd() < 0) return run;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return run;
  if (pid == 0) {
    ::setpgid(0, 0);
    if (::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
    // Names are unset before entries are set, so a name that is in both lists ends up set.
    for (const auto& name : environment.unset) ::unsetenv(name.c_str());
    for (const auto& entry : environment.set) ::putenv(const_cast<char*>(entry.c_str()));
    ::dup2(out.Fd(), 1);
    ::dup2(err.Fd(), 2);
    // This also closes the capture descriptors once they have been copied onto 1 and 2.
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      run.ended = true;
      break;
    }
    // A failed waitpid leaves `ended` false, as a timeout does.
    if (done < 0) break;
    // At the limit the group and the process are killed, then reaped with a blocking wait; `ended`
    // stays false.
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Only a normal exit fills `exitCode`; a signal leaves `exited` false and the code at -1.
  if (run.ended && WIFEXITED(status)) {
    run.exited = true;
    run.exitCode = WEXITSTATUS(status);
  }
  run.out = out.Text();
  run.err = err.Text();
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each '\n', so "a\nb" and "a\nb\n" both give two lines and an empty text gives
  // none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zibor::e2e
