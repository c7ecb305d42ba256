// The game under a real window manager (openbox) on a real X server: the main
// window opens at the top-left corner, and once the player has dragged it
// elsewhere it stays there while the game is played.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "storage/record_codec.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/game_window.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/window_manager.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;

TEST(WindowManagerE2eTest, AMovedMainWindowStaysWhereThePlayerPutIt) {
  TempDir dir;
  Xvfb x("1024x768x24");
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  Openbox openbox(x.Display(), dir.path());
  ASSERT_TRUE(openbox.Ready(conn)) << "openbox did not start";

  ChildProcess game({ZIBOR_EXECUTABLE}, dir.path(),
                    {"DISPLAY=" + x.Display(), "XDG_RUNTIME_DIR=" + dir.path().string(),
                     "PULSE_SERVER=unix:/nonexistent"});
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the main window never appeared";
  ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, window->window); }, 10s));

  // Placed at the top-left corner: the frame's corner is there, so the window's
  // own area starts within the frame's border and title bar.
  std::optional<ScreenPoint> start;
  ASSERT_TRUE(WaitUntil(
      [&] {
        start = WindowOrigin(conn, window->window);
        return start && start->x < 20 && start->y < 60;
      },
      10s))
      << "the window did not open at the corner";

  const ProgramRun move = RunProgram(
      {"xdotool", "windowmove", "--sync", std::to_string(window->window), "200", "150"}, dir.path(),
      {{"DISPLAY=" + x.Display()}, {}}, 10s);
  ASSERT_TRUE(move.exited && move.exitCode == 0) << move.err;
  std::optional<ScreenPoint> moved;
  ASSERT_TRUE(WaitUntil(
      [&] {
        moved = WindowOrigin(conn, window->window);
        return moved && moved->x >= 150 && moved->y >= 100;
      },
      10s))
      << "the window manager did not move the window";

  // A coin, as a player puts it in: the game redraws the window.
  const auto coin = CoinButton(conn, window->window);
  ASSERT_TRUE(coin);
  ASSERT_TRUE(Click(x.Display(), *coin));
  // Give a wrong move every chance to happen before looking.
  EXPECT_FALSE(WaitUntil(
      [&] {
        const auto now = WindowOrigin(conn, window->window);
        return !now || now->x != moved->x || now->y != moved->y;
      },
      2s))
      << "the window jumped away from where the player put it";

  conn.RequestClose(window->window);
  ASSERT_TRUE(game.WaitForExit(10s)) << "the game did not end on its close box";
  const auto bytes = ReadBytes(dir / "zibor1.dat");
  const auto record = DecodeRecord(bytes.data(), bytes.size());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->credits, 20) << "the coin went in";
}

}  // namespace
}  // namespace zibor::e2e
