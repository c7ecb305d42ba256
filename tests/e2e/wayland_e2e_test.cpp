// The game on a Wayland desktop (weston, headless, with XWayland): it takes the
// X display XWayland offers even though Qt's Wayland platform is there, plays
// a coin, and saves the player at its close box.

#include <gtest/gtest.h>

#include <chrono>

#include "storage/record_codec.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/game_window.h"
#include "tests/e2e/support/weston.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;

TEST(WaylandE2eTest, RunsThroughXWaylandPlaysACoinAndSavesAtTheCloseBox) {
  Weston weston;
  ASSERT_TRUE(weston.Ready()) << weston.Failure();
  TempDir dir;
  // A Wayland session as a desktop sets it up; QT_QPA_PLATFORM left empty.
  ChildProcess game({ZIBOR_EXECUTABLE}, dir.path(),
                    {"WAYLAND_DISPLAY=" + weston.WaylandSocket(), "XDG_RUNTIME_DIR=" + weston.RuntimeDir(),
                     "XDG_SESSION_TYPE=wayland", "DISPLAY=" + weston.XDisplay(), "QT_QPA_PLATFORM=",
                     "PULSE_SERVER=unix:/nonexistent"});
  XConnection conn(weston.XDisplay());
  ASSERT_TRUE(conn.Open()) << "XWayland did not answer";
  const auto window = conn.WaitForWindow("Current Player", 30s);
  ASSERT_TRUE(window) << "the main window never appeared on XWayland's display";
  ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, window->window); }, 10s));
  EXPECT_EQ(std::filesystem::file_size(dir / "zibor1.dat"), 0u);

  // The game handles the click before the close request that follows it.
  ASSERT_TRUE(SendCoinClick(conn, window->window));

  conn.RequestClose(window->window);
  const auto status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game did not end on its close box";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  const auto bytes = ReadBytes(dir / "zibor1.dat");
  const auto record = DecodeRecord(bytes.data(), bytes.size());
  ASSERT_TRUE(record) << "the close box saved no record";
  EXPECT_EQ(record->credits, 20) << "the coin went in";
}

}  // namespace
}  // namespace zibor::e2e
