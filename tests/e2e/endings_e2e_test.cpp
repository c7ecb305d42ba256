// Endings of the real game under a real X server: whatever ends it, the slot
// file holds every coin the player is owed. The close box, the exit menu (a
// click or its access key) and the signals while the reels turn at the slowest
// speed, kill -9 after settled spins, the X server going away, a save that
// fails at a signal's ending, and Zero Credit followed by DOUBLE UP.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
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

class EndingsE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(conn->Open());
  }
  void TearDown() override {
    // A connection to a server that was killed cannot be closed: Xlib would end
    // the test program on the way. It is left to the end of the process.
    if (serverKilled) static_cast<void>(conn.release());
  }

  // `errorFile`, when given, receives what the game writes to its standard error.
  void StartGame(std::int16_t reelSpeed, std::int32_t credits = 4000, const std::string& errorFile = "") {
    start = PlayerRecord{"Eve", 50, credits, 900, 1000, credits + 100, reelSpeed, 1};
    const RecordBytes record = EncodeRecord(start);
    WriteBytes(dir / "zibor1.dat", std::vector<std::uint8_t>(record.begin(), record.end()));
    std::vector<std::string> argv = {ZIBOR_EXECUTABLE};
    if (!errorFile.empty()) argv = {"sh", "-c", "exec \"$0\" 2>\"$1\"", ZIBOR_EXECUTABLE, errorFile};
    game = ChildProcess(argv, dir.path(),
                        {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                         "PULSE_SERVER=unix:/nonexistent"});
    const auto found = conn->WaitForWindow("Current Player", 20s);
    ASSERT_TRUE(found) << "the main window never appeared";
    main = found->window;
    ASSERT_TRUE(WaitUntil([&] { return WindowShown(*conn, main); }, 10s));
    // The drawn area sits under the menu bar, at the bottom of the window.
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(conn->Raw(), main, &attributes));
    viewTop = attributes.height - kBackdrop.height / kTwipsPerPixel;
    ASSERT_GT(viewTop, 0);
    std::this_thread::sleep_for(500ms);  // the first paint
  }

  // A click at the centre of a control of the drawn area, given in twips.
  void ClickAt(const TwipsRect& r) {
    const auto at = OnScreen(*conn, main, (r.left + r.width / 2) / kTwipsPerPixel,
                             viewTop + (r.top + r.height / 2) / kTwipsPerPixel);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Click(x.Display(), *at));
  }
  void ClickBet1() { ClickAt({kButtonLeft[0], kPlayTop, kButtonWidth, kButtonHeight}); }

  // Where an item of the menu bar stands on the screen.
  std::optional<ScreenPoint> MenuItem(std::size_t item) {
    std::vector<ScreenPoint> items;
    WaitUntil([&] { return (items = MenuBarItems(*conn, main, kMenuItems)).size() == kMenuItems; }, 10s);
    if (items.size() != kMenuItems) return std::nullopt;
    return items[item];
  }
  void ClickMenu(std::size_t item) {
    const auto at = MenuItem(item);
    ASSERT_TRUE(at) << "the menu bar could not be read";
    ASSERT_TRUE(Click(x.Display(), *at));
  }

  std::optional<PlayerRecord> Saved() const {
    const auto bytes = ReadBytes(dir / "zibor1.dat");
    return DecodeRecord(bytes.data(), bytes.size());
  }
  std::int32_t SavedGames() const {
    const auto saved = Saved();
    return saved ? saved->gamesPlayed : -1;
  }

  // One spin of the bet button, settled: its record reaches the file. A free-spin
  // series that comes up meanwhile is played out and taken.
  bool SettledSpin() {
    const std::int32_t before = SavedGames();
    ClickBet1();
    if (WaitUntil([&] { return SavedGames() > before; }, 10s)) return true;
    // A series with retriggers plays thirty or more spins with their line displays
    // and count-ups; on a busy machine that has taken over two minutes.
    return WaitUntil(
        [&] {
          ClickAt(kTakewin);
          return SavedGames() > before;
        },
        420s);
  }

  TempDir dir;
  Xvfb x;
  std::unique_ptr<XConnection> conn = std::make_unique<XConnection>(x.Display());
  ChildProcess game;
  Window main = 0;
  int viewTop = 0;
  PlayerRecord start;
  bool serverKilled = false;
};

enum class Ending { CloseBox, ExitMenu, ExitAccessKey, Sigterm, Sigint, Sighup, KillX };

struct MidSpinCase {
  const char* name;
  Ending ending;
};

void PrintTo(const MidSpinCase& c, std::ostream* os) { *os << c.name; }

class EndingMidSpin : public EndingsE2eTest, public ::testing::WithParamInterface<MidSpinCase> {};

TEST_P(EndingMidSpin, SettlesTheSpinAndEndsAtOnce) {
  StartGame(kSlowest);
  const auto exitItem = MenuItem(kExitItem);
  ASSERT_TRUE(exitItem) << "the menu bar could not be read";
  ClickBet1();
  // The bet is booked at once; at the slowest speed the reels turn for seconds.
  std::this_thread::sleep_for(800ms);
  const auto asked = std::chrono::steady_clock::now();
  switch (GetParam().ending) {
    case Ending::CloseBox: conn->RequestClose(main); break;
    case Ending::ExitMenu: ASSERT_TRUE(Click(x.Display(), *exitItem)); break;
    case Ending::ExitAccessKey: ASSERT_TRUE(PressKey(x.Display(), "alt+e")); break;
    case Ending::Sigterm: game.Signal(SIGTERM); break;
    case Ending::Sigint: game.Signal(SIGINT); break;
    case Ending::Sighup: game.Signal(SIGHUP); break;
    case Ending::KillX:
      serverKilled = true;
      x.Kill();
      break;
  }
  const auto status = game.WaitForExit(20s);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_TRUE(EndedCleanly(status)) << "status " << *status;
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
  RecordProperty("ending_ms", static_cast<int>(took.count()));

  const auto saved = Saved();
  ASSERT_TRUE(saved);
  // The spin was played to its end: booked, and its win in the credit.
  EXPECT_EQ(saved->gamesPlayed, start.gamesPlayed + 1);
  EXPECT_EQ(saved->totalWagered, start.totalWagered + 20);
  EXPECT_EQ(Ledger(*saved), Ledger(start));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingMidSpin,
                         ::testing::Values(MidSpinCase{"CloseBox", Ending::CloseBox},
                                           MidSpinCase{"ExitMenu", Ending::ExitMenu},
                                           MidSpinCase{"ExitAccessKey", Ending::ExitAccessKey},
                                           MidSpinCase{"Sigterm", Ending::Sigterm},
                                           MidSpinCase{"Sigint", Ending::Sigint},
                                           MidSpinCase{"Sighup", Ending::Sighup},
                                           MidSpinCase{"XServerKilled", Ending::KillX}),
                         [](const ::testing::TestParamInfo<MidSpinCase>& info) { return std::string(info.param.name); });

TEST_F(EndingsE2eTest, AMenuClickWhileTheReelsTurnIsHandledOnceTheyStop) {
  // The game looks for the close box at every frame; a click it finds meanwhile
  // waits for the spin and is not lost.
  StartGame(kSlowest);
  ClickBet1();
  std::this_thread::sleep_for(800ms);
  ClickMenu(kQuickCreditItem);
  ASSERT_TRUE(WaitUntil([&] { return Saved()->totalInvested == start.totalInvested + 5000; }, 30s))
      << "the Quick Credit click was lost";
  const auto saved = Saved();
  EXPECT_EQ(saved->gamesPlayed, start.gamesPlayed + 1);
  EXPECT_EQ(Ledger(*saved), Ledger(start));
  conn->RequestClose(main);
  EXPECT_TRUE(EndedCleanly(game.WaitForExit(10s)));
}

TEST_F(EndingsE2eTest, SigtermWhileAMessageWaitsEndsTheGame) {
  // Past the Quick Credit limit: the message box waits for the player.
  StartGame(1, 45001);
  ClickMenu(kQuickCreditItem);
  ASSERT_TRUE(conn->WaitForWindow("SLOT_ZIBOR", 10s)) << "no limit message";
  game.Signal(SIGTERM);
  ASSERT_TRUE(EndedCleanly(game.WaitForExit(10s))) << "the game waited for the message box";
  EXPECT_EQ(Saved(), start);
}

TEST_F(EndingsE2eTest, AFailedSaveAtASignalEndingIsShownAndWrittenToTheStandardError) {
  const std::filesystem::path errors = dir / "stderr.txt";
  StartGame(1, 4000, errors.string());
  // The player was read; now a folder stands where the save must go.
  std::filesystem::remove(dir / "zibor1.dat");
  std::filesystem::create_directory(dir / "zibor1.dat");
  game.Signal(SIGTERM);
  EXPECT_TRUE(conn->WaitForWindow("SLOT_ZIBOR", 10s)) << "the failed save was not shown";
  // Nobody answers: after a few seconds the ending goes on by itself.
  const auto status = game.WaitForExit(20s);
  ASSERT_TRUE(status) << "the game waited for the message for good";
  EXPECT_TRUE(EndedCleanly(status)) << "status " << *status;
  std::vector<std::string> lines;
  std::ifstream in(errors);
  // The test's sound server does not exist, so the game also says once that it
  // plays silently; every other line of its own is about the save.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("zibor: ", 0) == 0 && line.rfind("zibor: no sound: ", 0) != 0) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u) << "one line of the game's own on the standard error";
  EXPECT_EQ(lines[0].rfind("zibor: The player could not be saved to " + (dir / "zibor1.dat").string(), 0), 0u)
      << lines[0];
  EXPECT_NE(lines[0].find("The game ends without keeping"), std::string::npos) << lines[0];
  EXPECT_TRUE(std::filesystem::is_directory(dir / "zibor1.dat"));
}

TEST_F(EndingsE2eTest, KillNineAfterSettledSpinsKeepsThemInTheFile) {
  StartGame(1);
  for (int spin = 1; spin <= 3; ++spin) ASSERT_TRUE(SettledSpin()) << "spin " << spin << " never reached the file";
  game.Signal(SIGKILL);
  game.WaitForExit(10s);
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_GE(saved->gamesPlayed, start.gamesPlayed + 3);
  EXPECT_GE(saved->totalWagered, start.totalWagered + 60);
  EXPECT_EQ(Ledger(*saved), Ledger(start));
}

TEST_F(EndingsE2eTest, TheXServerGoingAwayWhileIdleSavesAndEnds) {
  StartGame(1);
  ClickMenu(kZeroCreditItem);
  ASSERT_TRUE(WaitUntil([&] { return Saved() && Saved()->credits == 0; }, 10s));
  serverKilled = true;
  x.Kill();
  const auto status = game.WaitForExit(20s);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_TRUE(EndedCleanly(status)) << "status " << *status;
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->credits, 0);
  EXPECT_EQ(Ledger(*saved), Ledger(start));
}

TEST_F(EndingsE2eTest, ZeroCreditThenDoubleUpTakesNothingAndPaysNothing) {
  StartGame(1);
  // Spins until one wins: its win is in the credit and DOUBLE UP is offered.
  bool won = false;
  for (int spin = 1; spin <= 40 && !won; ++spin) {
    const std::int32_t wonBefore = Saved()->totalWon;
    ASSERT_TRUE(SettledSpin());
    won = Saved()->totalWon > wonBefore && Saved()->gamesPlayed == start.gamesPlayed + spin;
  }
  ASSERT_TRUE(won) << "no winning spin in 40";
  ClickMenu(kZeroCreditItem);
  ASSERT_TRUE(WaitUntil([&] { return Saved()->credits == 0; }, 10s));
  const PlayerRecord cashedOut = *Saved();

  ClickAt(kDoublebutton);
  std::this_thread::sleep_for(1s);
  // The panel's TAKE WIN, where it would stand had the gamble opened.
  ClickAt({kPandouble.left + kCancelbet.left, kPandouble.top + kCancelbet.top, kCancelbet.width, kCancelbet.height});
  std::this_thread::sleep_for(1s);
  conn->RequestClose(main);
  ASSERT_TRUE(EndedCleanly(game.WaitForExit(10s)));
  EXPECT_EQ(Saved(), cashedOut);
}

}  // namespace
}  // namespace zibor::e2e
