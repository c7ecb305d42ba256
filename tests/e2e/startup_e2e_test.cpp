// The real game under a real X server, in a temporary working directory: what a
// player sees at the first start, and what the close box leaves on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::BobRecord;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;
using zibor::testing::WriteBytes;

class StartupE2eTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(x.Ready()) << "Xvfb did not start"; }

  ChildProcess StartGame() {
    // The runtime folder is not the slot folder: a desktop's services may leave
    // files there (with no session bus, D-Bus may start one for the toolkit).
    return ChildProcess({ZIBOR_EXECUTABLE}, dir.path(),
                        {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtime.path().string(),
                         "PULSE_SERVER=unix:/nonexistent"});
  }

  TempDir dir;
  TempDir runtime;
  Xvfb x;
};

TEST_F(StartupE2eTest, FirstStartCreatesAnEmptySlotAndTheCloseBoxWritesTheRecord) {
  ChildProcess game = StartGame();
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the main window never appeared";
  EXPECT_EQ(window->caption, "Current Player       ");
  ASSERT_TRUE(std::filesystem::exists(dir / "zibor1.dat"));
  EXPECT_EQ(std::filesystem::file_size(dir / "zibor1.dat"), 0u);

  conn.RequestClose(window->window);
  const auto status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game did not end on its close box";
  const auto bytes = ReadBytes(dir / "zibor1.dat");
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[22], 1) << "a new player leaves with reel speed 1";
}

TEST_F(StartupE2eTest, BobComesBackWithTheSameRecord) {
  WriteBytes(dir / "zibor1.dat", BobRecord());
  ChildProcess game = StartGame();
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->caption, "Current Player       Bob");
  conn.RequestClose(window->window);
  ASSERT_TRUE(game.WaitForExit(10s));
  const auto bytes = ReadBytes(dir / "zibor1.dat");
  const auto bob = BobRecord();
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_TRUE(std::equal(bob.begin(), bob.begin() + 31, bytes.begin()));
}

TEST_F(StartupE2eTest, LargeFontsAreRefusedWithoutTouchingAnyFile) {
  // The desktop asks for 120 DPI through its X resources, as a desktop's font settings do.
  const auto resources = dir / "resources";
  WriteBytes(resources, {'X', 'f', 't', '.', 'd', 'p', 'i', ':', ' ', '1', '2', '0', '\n'});
  ChildProcess xrdb({"xrdb", "-merge", resources.string()}, dir.path(), {"DISPLAY=" + x.Display()});
  ASSERT_TRUE(xrdb.WaitForExit(10s));
  std::filesystem::remove(resources);

  ChildProcess game = StartGame();
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto box = conn.WaitForWindow("               LARGE FONTS BEING USED !!!", 20s);
  ASSERT_TRUE(box) << "no message about large fonts";
  EXPECT_FALSE(conn.WaitForWindow("Current Player", 500ms)) << "the main window must not show";
  conn.RequestClose(box->window);
  ASSERT_TRUE(game.WaitForExit(10s)) << "the game must end when the message is closed";
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no slot file may be created";
}

}  // namespace
}  // namespace zibor::e2e
