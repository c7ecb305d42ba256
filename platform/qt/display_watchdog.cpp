#include "platform/qt/display_watchdog.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

extern char** environ;

namespace zibor {
namespace {

// The watchdog ends within a moment of the goodbye or of the link closing; a
// stopped or stuck one is not waited for longer than this.
constexpr auto kReapWait = std::chrono::seconds(2);

void Reap(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + kReapWait;
  for (;;) {
    const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return;
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

constexpr const char* kWatchdogName = "zibor-display-watchdog";

}  // namespace

DisplayWatchdog::~DisplayWatchdog() { LetGo(); }

bool DisplayWatchdog::Start(const std::string& program, const std::vector<std::string>& arguments) {
  if (Running()) return true;
  int ends[2];
  // Close-on-exec: no other program the game starts may hold the game's end open.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;

  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // Its end of the link becomes its standard input; nothing else of ours goes along.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // Its own session: a terminal's hang-up or Ctrl+C is for the game, not for it.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  const int failed = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[1]);
  if (failed != 0) {
    ::close(ends[0]);
    return false;
  }
  pid_ = pid;
  link_ = ends[0];
  return true;
}

void DisplayWatchdog::SayGoodbye() { Finish(true); }

void DisplayWatchdog::LetGo() { Finish(false); }

void DisplayWatchdog::Finish(bool goodbye) {
  if (link_ >= 0) {
    if (goodbye) {
      const char byte = kWatchdogGoodbye;
      // A watchdog that is already gone must not take the game with it (no SIGPIPE).
      while (::send(link_, &byte, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
      }
    }
    ::close(link_);
    link_ = -1;
  }
  if (pid_ > 0) {
    Reap(pid_);
    pid_ = 0;
  }
}

std::string WatchdogProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Built, it sits beside the game; installed, in the game's own folder of helper
  // programs, found from the game's place so that any install prefix works.
  const std::filesystem::path beside = self.parent_path() / kWatchdogName;
  if (std::filesystem::exists(beside, error)) return beside.string();
#ifdef ZIBOR_WATCHDOG_FROM_PROGRAM
  const std::filesystem::path installed =
      (self.parent_path() / ZIBOR_WATCHDOG_FROM_PROGRAM / kWatchdogName).lexically_normal();
  if (std::filesystem::exists(installed, error)) return installed.string();
#endif
  return beside.string();
}

}  // namespace zibor
