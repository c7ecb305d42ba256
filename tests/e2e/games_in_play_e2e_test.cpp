// The real game under a real X server, with a game in play: Options clicked
// while the reels turn keeps the spin's booking and every coin of it, and a
// free-spin series that waits for Take Win is already in the slot file when
// the game is killed (kill -9). The series is forced by gdb, which starts the
// game and lands the reels of its first spin on three SCATTERs.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "machine/main_layout.h"
#include "storage/record_codec.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/e2e/support/main_menu.h"
#include "tests/support/files.h"
#include "tests/support/sample_players.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::Ledger;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;
using zibor::testing::WriteBytes;

constexpr std::int16_t kSlowest = 10;

// The first process whose parent is `parent`, or 0.
pid_t ChildOf(pid_t parent) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    pid_t ppid = 0;
    if (!(stat >> pid >> name >> state >> ppid)) continue;
    if (ppid == parent) return static_cast<pid_t>(std::stol(pid));
  }
  return 0;
}

class GamesInPlayE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(conn.Open());
  }

  // Starts the game on `record` in slot 1, under `launcher` (a debugger) when given.
  void StartGame(const PlayerRecord& record, const std::vector<std::string>& launcher = {}) {
    start = record;
    const RecordBytes bytes = EncodeRecord(start);
    WriteBytes(dir / "zibor1.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::vector<std::string> argv = launcher;
    argv.push_back(ZIBOR_EXECUTABLE);
    game = ChildProcess(argv, dir.path(),
                        {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                         "PULSE_SERVER=unix:/nonexistent"});
    const auto found = conn.WaitForWindow("Current Player", 60s);
    ASSERT_TRUE(found) << "the main window never appeared";
    main = found->window;
    ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, main); }, 10s));
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(conn.Raw(), main, &attributes));
    viewTop = attributes.height - kBackdrop.height / kTwipsPerPixel;
    ASSERT_GT(viewTop, 0);
    std::this_thread::sleep_for(500ms);  // the first paint
  }

  void ClickAt(const TwipsRect& r) {
    const auto at = OnScreen(conn, main, (r.left + r.width / 2) / kTwipsPerPixel,
                             viewTop + (r.top + r.height / 2) / kTwipsPerPixel);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Click(x.Display(), *at));
  }
  void ClickBet1() { ClickAt({kButtonLeft[0], kPlayTop, kButtonWidth, kButtonHeight}); }

  void ClickMenu(std::size_t item) {
    std::vector<ScreenPoint> items;
    WaitUntil([&] { return (items = MenuBarItems(conn, main, kMenuItems)).size() == kMenuItems; }, 10s);
    ASSERT_EQ(items.size(), kMenuItems) << "the menu bar could not be read";
    ASSERT_TRUE(Click(x.Display(), items[item]));
  }

  std::optional<PlayerRecord> Saved() const {
    const auto bytes = ReadBytes(dir / "zibor1.dat");
    return DecodeRecord(bytes.data(), bytes.size());
  }

  TempDir dir;
  Xvfb x;
  XConnection conn{x.Display()};
  ChildProcess game;
  Window main = 0;
  int viewTop = 0;
  PlayerRecord start;
};

TEST_F(GamesInPlayE2eTest, OptionsWhileTheReelsTurnKeepsTheSpinAndItsCoins) {
  StartGame({"Eve", 50, 4000, 900, 1000, 4100, kSlowest, 1});
  ClickBet1();
  // At the slowest speed the reels turn for seconds: Options is clicked meanwhile.
  std::this_thread::sleep_for(800ms);
  ClickMenu(kOptionsItem);
  const auto options = conn.WaitForWindow("Zibor Options", 30s);
  ASSERT_TRUE(options) << "the options window never opened";
  // It opens once the spin has settled and kept its record.
  const auto opened = Saved();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->gamesPlayed, start.gamesPlayed + 1);
  EXPECT_EQ(opened->totalWagered, start.totalWagered + 20);
  EXPECT_EQ(Ledger(*opened), Ledger(start));

  conn.RequestClose(options->window);
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown(conn, options->window); }, 10s));
  conn.RequestClose(main);
  ASSERT_TRUE(EndedCleanly(game.WaitForExit(10s)));
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->gamesPlayed, start.gamesPlayed + 1);
  EXPECT_EQ(saved->totalWagered, start.totalWagered + 20);
  EXPECT_EQ(saved->totalWon, opened->totalWon);
  EXPECT_EQ(Ledger(*saved), Ledger(start));
}

// gdb starts the game and lands the first spin's reels on 1, 3, 1, 1, 9: three
// SCATTERs, which pay 100 at 1 coin on 20 lines and award 16 free spins. The
// free spins draw their own stops.
std::string ThreeScattersScript(const std::filesystem::path& folder) {
  const auto file = folder / "three_scatters.gdb";
  std::ofstream(file) << "set pagination off\n"
                         "set confirm off\n"
                         "set startup-with-shell off\n"
                         "handle all nostop noprint pass\n"
                         "set $reel = 0\n"
                         "break zibor::DrawStop\n"
                         "commands\n"
                         "silent\n"
                         "set $reel = $reel + 1\n"
                         "if $reel >= 5\n"
                         "disable 1\n"
                         "end\n"
                         "if $reel == 2\n"
                         "return (short) 3\n"
                         "else\n"
                         "if $reel == 5\n"
                         "return (short) 9\n"
                         "else\n"
                         "return (short) 1\n"
                         "end\n"
                         "end\n"
                         "continue\n"
                         "end\n"
                         "run\n";
  return file.string();
}

TEST_F(GamesInPlayE2eTest, KillNineWhileAFinishedSeriesWaitsForTakeWinKeepsTheSeries) {
  // A return far below the guard's, so the three SCATTERs stand.
  const std::filesystem::path scripts = dir / "gdb";
  std::filesystem::create_directory(scripts);
  StartGame({"Eve", 50, 4000, 0, 100000, 4100, 1, 1},
            {"gdb", "-q", "-nx", "-batch", "-x", ThreeScattersScript(scripts), "--args"});
  ClickBet1();
  // Nothing is written while the series plays; at its end the file takes it
  // whole while the screen waits for Take Win. Sixteen spins (more with a
  // retrigger), two seconds apart, with their count-ups.
  ASSERT_TRUE(WaitUntil([&] { return Saved() && Saved()->gamesPlayed > start.gamesPlayed; }, 300s))
      << "the series never finished";
  const PlayerRecord waiting = *Saved();
  const pid_t zibor = ChildOf(game.Pid());
  ASSERT_GT(zibor, 0) << "the game under gdb was not found";
  ASSERT_EQ(::kill(zibor, SIGKILL), 0);
  game.WaitForExit(20s);

  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, waiting);
  // One game of one stake, its wins (the SCATTER pay at least) in the credit.
  EXPECT_EQ(saved->gamesPlayed, start.gamesPlayed + 1);
  EXPECT_EQ(saved->totalWagered, start.totalWagered + 20);
  EXPECT_GE(saved->totalWon, start.totalWon + 100);
  EXPECT_EQ(saved->credits, start.credits - 20 + (saved->totalWon - start.totalWon));
  EXPECT_EQ(Ledger(*saved), Ledger(start));
}

}  // namespace
}  // namespace zibor::e2e
