// The X server going away while a message box is open inside a spin: Quick
// Credit past its limit, clicked while the reels turn, opens its message before
// the spin's win reaches the credit. The game closes the box, lets the spin
// settle and saves it whole, as any ending does.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <optional>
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

// Past the Quick Credit limit even after the bet; no win so far, so the return
// guard voids nothing; the slowest reels leave seconds for the click.
const PlayerRecord kStart{"Eve", 50, 46000, 0, 1000, 46000, 10, 1};
// Many spins win nothing; twenty games leave only a slim chance that none won.
constexpr int kTries = 20;

struct Outcome {
  bool ended = false;     // the game ended by itself, with status 0
  std::optional<PlayerRecord> saved;
};

// One game on an X server of its own: a spin at 1 coin on 20 lines, Quick
// Credit clicked while its reels turn, the server killed while the message waits.
Outcome SpinThenLoseTheDisplayInTheMessage(std::string& failure) {
  TempDir dir;
  Xvfb x;
  if (!x.Ready()) {
    failure = "Xvfb did not start";
    return {};
  }
  // Never closed: Xlib would end the test program closing a connection to a dead server.
  auto* conn = new XConnection(x.Display());
  const RecordBytes record = EncodeRecord(kStart);
  WriteBytes(dir / "zibor1.dat", std::vector<std::uint8_t>(record.begin(), record.end()));
  ChildProcess game({ZIBOR_EXECUTABLE}, dir.path(),
                    {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                     "PULSE_SERVER=unix:/nonexistent"});
  const auto found = conn->WaitForWindow("Current Player", 20s);
  XWindowAttributes attributes{};
  if (!found || !WaitUntil([&] { return WindowShown(*conn, found->window); }, 10s) ||
      !XGetWindowAttributes(conn->Raw(), found->window, &attributes)) {
    failure = "the main window never appeared";
    return {};
  }
  std::this_thread::sleep_for(500ms);  // the first paint
  std::vector<ScreenPoint> menu;
  WaitUntil([&] { return (menu = MenuBarItems(*conn, found->window, kMenuItems)).size() == kMenuItems; }, 10s);
  const int viewTop = attributes.height - kBackdrop.height / kTwipsPerPixel;
  const auto bet = OnScreen(*conn, found->window, (kButtonLeft[0] + kButtonWidth / 2) / kTwipsPerPixel,
                            viewTop + (kPlayTop + kButtonHeight / 2) / kTwipsPerPixel);
  if (menu.size() != kMenuItems || !bet) {
    failure = "the menu bar or the bet button could not be found";
    return {};
  }
  Click(x.Display(), *bet);
  std::this_thread::sleep_for(800ms);
  Click(x.Display(), menu[kQuickCreditItem]);
  if (!conn->WaitForWindow("SLOT_ZIBOR", 20s)) {
    failure = "the limit message never opened";
    return {};
  }
  x.Kill();
  Outcome outcome;
  const auto status = game.WaitForExit(20s);
  outcome.ended = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  const auto bytes = ReadBytes(dir / "zibor1.dat");
  outcome.saved = DecodeRecord(bytes.data(), bytes.size());
  return outcome;
}

TEST(LostDisplayE2eTest, AMessageBoxOpenInsideASpinStillLetsTheSpinSettle) {
  // Only a spin that won can lose its win: the game is played until one has.
  bool won = false;
  for (int attempt = 1; attempt <= kTries && !won; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    std::string failure;
    const Outcome outcome = SpinThenLoseTheDisplayInTheMessage(failure);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(outcome.ended) << "the game did not end cleanly";
    ASSERT_TRUE(outcome.saved) << "no record";
    const PlayerRecord& saved = *outcome.saved;
    // The spin was booked and its win paid: the ledger holds.
    EXPECT_EQ(saved.gamesPlayed, kStart.gamesPlayed + 1);
    EXPECT_EQ(saved.totalWagered, kStart.totalWagered + 20);
    EXPECT_EQ(saved.totalInvested, kStart.totalInvested) << "past the limit, Quick Credit adds nothing";
    EXPECT_EQ(Ledger(saved), Ledger(kStart)) << "won " << saved.totalWon << ", credit " << saved.credits;
    won = saved.totalWon > 0;
    if (won) RecordProperty("games_until_a_win", attempt);
  }
  EXPECT_TRUE(won) << "no spin won in " << kTries << " games: the win was never at stake";
}

}  // namespace
}  // namespace zibor::e2e
