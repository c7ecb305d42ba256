// The menus of the real game under a real X server, used with the mouse and the
// keyboard: a player is named in the options window and the name reaches the
// slot file as typed; Quick Credit past the limit shows its message and keeps
// the credit.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "machine/options_layout.h"
#include "storage/record_codec.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/e2e/support/main_menu.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;
using zibor::testing::WriteBytes;

class MenusE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(conn.Open());
  }

  void StartGame() {
    game = ChildProcess({ZIBOR_EXECUTABLE}, dir.path(),
                        {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                         "PULSE_SERVER=unix:/nonexistent"});
    const auto found = conn.WaitForWindow("Current Player", 20s);
    ASSERT_TRUE(found) << "the main window never appeared";
    main = found->window;
    ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, main); }, 10s));
  }

  void ClickMenu(std::size_t item) {
    // The window may be mapped before it is painted: read the bar until two
    // reads agree.
    std::vector<ScreenPoint> items;
    const auto same = [](const std::vector<ScreenPoint>& a, const std::vector<ScreenPoint>& b) {
      return a.size() == b.size() &&
             std::equal(a.begin(), a.end(), b.begin(), [](auto p, auto q) { return p.x == q.x && p.y == q.y; });
    };
    WaitUntil(
        [&] {
          auto previous = std::exchange(items, MenuBarItems(conn, main, kMenuItems));
          return items.size() == kMenuItems && same(items, previous);
        },
        10s);
    ASSERT_EQ(items.size(), kMenuItems) << "the menu bar could not be read";
    ASSERT_TRUE(Click(x.Display(), items[item]));
  }

  // Waits for a message box of the game and closes it as its close box would.
  bool CloseMessage(std::chrono::milliseconds limit = 10s) {
    const auto box = conn.WaitForWindow("SLOT_ZIBOR", limit);
    if (!box || !WaitUntil([&] { return WindowShown(conn, box->window); }, limit)) return false;
    conn.RequestClose(box->window);
    return WaitUntil([&] { return !conn.WaitForWindow("SLOT_ZIBOR", 0ms); }, limit);
  }

  void EndGame() {
    conn.RequestClose(main);
    ASSERT_TRUE(game.WaitForExit(10s)) << "the game did not end on its close box";
  }

  std::optional<PlayerRecord> SlotOne() const {
    const auto bytes = ReadBytes(dir / "zibor1.dat");
    return DecodeRecord(bytes.data(), bytes.size());
  }

  TempDir dir;
  Xvfb x;
  XConnection conn{x.Display()};
  ChildProcess game;
  Window main = 0;
};

TEST_F(MenusE2eTest, APlayerNamedInTheOptionsWindowIsInTheSlotFileAsTyped) {
  StartGame();
  ClickMenu(kOptionsItem);
  // The first opening has no games to show.
  ASSERT_TRUE(CloseMessage()) << "no \"No Information On ... Yet\" message";
  const auto options = conn.WaitForWindow("Zibor Options", 5s);
  ASSERT_TRUE(options);
  ASSERT_TRUE(WindowShown(conn, options->window));

  // Into the name box, as a player would: a click, the name, Enter.
  const TwipsRect box = kPlayer1;
  const auto inBox = OnScreen(conn, options->window, (kFramemain.left + box.left + box.width / 2) / kTwipsPerPixel,
                              (kFramemain.top + box.top + box.height / 2) / kTwipsPerPixel);
  ASSERT_TRUE(inBox);
  ASSERT_TRUE(Click(x.Display(), *inBox));
  // Plain letters: xdotool types a character outside the keyboard map by
  // remapping a key, which the game may read before the new map reaches it.
  ASSERT_TRUE(TypeText(x.Display(), "Zoe McAnn"));
  ASSERT_TRUE(PressKey(x.Display(), "Return"));
  // The name chooses slot 1, whose click finds no games either.
  ASSERT_TRUE(CloseMessage()) << "the name was not taken";

  conn.RequestClose(options->window);
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown(conn, options->window); }, 10s)) << "the close box did not close it";
  const auto bytes = ReadBytes(dir / "zibor1.dat");
  ASSERT_EQ(bytes.size(), 40u);
  // Tag 8 and nine bytes: the name as typed, case and blank kept.
  const std::vector<std::uint8_t> expected{8, 0, 9, 0, 'Z', 'o', 'e', ' ', 'M', 'c', 'A', 'n', 'n'};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
  EXPECT_EQ(conn.WaitForWindow("Current Player", 1s)->caption, "Current Player       ZOE MCANN");

  EndGame();
  EXPECT_EQ(SlotOne()->playerName, "Zoe McAnn");
}

TEST_F(MenusE2eTest, QuickCreditPastTheLimitShowsTheMessageAndKeepsTheCredit) {
  const struct {
    std::int32_t credits, after;
    bool message;
  } cases[] = {{45001, 45001, true}, {45000, 50000, false}};
  for (const auto& c : cases) {
    const RecordBytes record = EncodeRecord(PlayerRecord{"Max", 9, c.credits, 0, 90, c.credits, 1, 1});
    WriteBytes(dir / "zibor1.dat", std::vector<std::uint8_t>(record.begin(), record.end()));
    StartGame();
    ClickMenu(kQuickCreditItem);
    if (c.message)
      EXPECT_TRUE(CloseMessage()) << "no limit message at " << c.credits;
    else
      EXPECT_FALSE(CloseMessage(1500ms)) << "a message at " << c.credits;
    EndGame();
    EXPECT_EQ(SlotOne()->credits, c.after) << c.credits;
  }
}

}  // namespace
}  // namespace zibor::e2e
