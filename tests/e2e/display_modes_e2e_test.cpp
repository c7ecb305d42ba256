// The real game on a real X server whose output can change modes (Xorg with the
// dummy driver, the player's mode 1024x768): start-up shows 800x600, and every
// way the game can end gives the player's mode back.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/dummy_xorg.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::DummyXorg;
using zibor::testing::QueryShownMode;
using zibor::testing::Shown;
using zibor::testing::ShownMode;
using zibor::testing::TempDir;

// Our children named `name`, ended or not (orphans come to us while we are their subreaper).
std::vector<pid_t> ChildrenNamed(const std::string& name) {
  // Reads /proc/<pid>/stat for every entry; entries that are not processes have no stat file and
  // are skipped by the failed getline.
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const auto open = line.find('(');
    // The command name sits between the first '(' and the last ')', since the name itself may
    // contain parentheses.
    const auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= line.size()) continue;
    const std::string comm = line.substr(open + 1, close - open - 1);
    // After ')' come a space, the one-letter state and a space, so the parent id starts 4
    // characters past it.
    const pid_t parent = static_cast<pid_t>(std::stol(line.substr(close + 4)));
    // The kernel cuts a command name to 15 characters, so "zibor-display-watchdog" is seen as
    // "zibor-display-w"; a match therefore only asks that the shown name begin the wanted one.
    if (parent == ::getpid() && name.rfind(comm, 0) == 0) {
      found.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    }
  }
  return found;
}

// Polls waitpid without blocking every 10 ms until the limit. It reaps the child and returns its
// exit code, or 128 after a signal, or nullopt while it still runs. The do-while checks at least
// once even with a zero limit.
std::optional<int> ExitCodeWithin(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(10ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

enum class Ending { ExitCommand, CloseBox, Terminate, HangUp, Interrupt, Kill };

struct EndCase {
  const char* name;
  Ending ending;
  bool savesThePlayer;  // through the game's own close path
};

// Lets googletest print a parameter by its name in failure messages.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class DisplayModesE2eTest : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Running()) << x.Failure();
    // A watchdog left behind by the game becomes ours to see and to reap.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  }
  void TearDown() override { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }

  ChildProcess StartGame() {
    return ChildProcess({ZIBOR_EXECUTABLE}, dir.path(),
                        {"DISPLAY=" + x.Name(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                         "PULSE_SERVER=unix:/nonexistent"});
  }
  // A failed query gives an empty ShownMode, which fails the comparisons without aborting the
  // test.
  ShownMode Now() { return QueryShownMode(x.Name()).value_or(ShownMode{}); }

  DummyXorg x;
  TempDir dir;
};

TEST_P(DisplayModesE2eTest, StartUpShows800x600AndEveryEndingGivesThePlayersModeBack) {
  // Precondition: the server shows the player's mode before the game starts.
  ASSERT_EQ(Now(), Shown(1024, 768));
  ChildProcess game = StartGame();
  XConnection conn(x.Name());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the main window never appeared";
  EXPECT_EQ(Now(), Shown(800, 600)) << "start-up switches the display";

  switch (GetParam().ending) {
    case Ending::ExitCommand: {
      // The menu's access key, typed as a player types it.
      ChildProcess keys({"xdotool", "windowfocus", "--sync", std::to_string(window->window), "key", "alt+e"},
                        dir.path(), {"DISPLAY=" + x.Name()});
      // xdotool must exit 0: with --sync the focus is in place before alt+e is sent.
      ASSERT_EQ(keys.WaitForExit(10s), 0);
      break;
    }
    case Ending::CloseBox:
      conn.RequestClose(window->window);
      break;
    case Ending::Terminate:
      game.Signal(SIGTERM);
      break;
    case Ending::HangUp:
      game.Signal(SIGHUP);
      break;
    case Ending::Interrupt:
      game.Signal(SIGINT);
      break;
    case Ending::Kill:
      game.Signal(SIGKILL);
      break;
  }
  const auto status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game did not end";

  // Looked up after the game has ended, so only a watchdog that outlived it is found.
  const std::vector<pid_t> watchdogs = ChildrenNamed("zibor-display-watchdog");
  if (GetParam().savesThePlayer) {
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_TRUE(watchdogs.empty()) << "the game restored the mode itself and let its watchdog go";
    EXPECT_EQ(std::filesystem::file_size(dir / "zibor1.dat"), 40u) << "the player was saved";
  } else {
    // Under SIGKILL the game cannot restore the mode, so exactly one watchdog must remain, restore
    // 1024x768 and end with code 0 within 2 s.
    ASSERT_EQ(watchdogs.size(), 1u) << "the watchdog outlives the killed game for one job";
    EXPECT_EQ(ExitCodeWithin(watchdogs[0], 2s), 0) << "it restored the mode and ended";
    // The game started in an empty folder; the slot file it made at start-up stays empty when it
    // is killed.
    EXPECT_EQ(std::filesystem::file_size(dir / "zibor1.dat"), 0u) << "a killed game saves nothing";
  }
  // Every ending, graceful or killed, must leave the player's 1024x768 shown.
  EXPECT_EQ(Now(), Shown(1024, 768));
}

// The name-generator lambda turns each case's name into the test-name suffix, so each name must be
// a valid identifier.
INSTANTIATE_TEST_SUITE_P(Endings, DisplayModesE2eTest,
                         ::testing::Values(EndCase{"ExitCommand", Ending::ExitCommand, true},
                                           EndCase{"CloseBox", Ending::CloseBox, true},
                                           EndCase{"SIGTERM", Ending::Terminate, true},
                                           EndCase{"SIGHUP", Ending::HangUp, true},
                                           EndCase{"SIGINT", Ending::Interrupt, true},
                                           EndCase{"KILL", Ending::Kill, false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zibor::e2e
