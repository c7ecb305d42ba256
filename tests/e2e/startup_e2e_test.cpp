// The real game under a real X server, in a temporary working directory: what a
// player sees at the first start, and what the close box leaves on disk; a
// desktop at other than 96 DPI refused, and Qt's scaling variables ignored.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "machine/main_layout.h"

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/game_window.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/x_input.h"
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

  ChildProcess StartGame(const std::vector<std::string>& extraEnvironment = {}) {
    // No session bus: where dbus-launch is installed, Qt's accessibility would
    // start one, which leaves its folder in the runtime folder. The runtime
    // folder is not the slot folder either, so nothing a desktop service leaves
    // there counts as the game's.
    std::vector<std::string> environment = {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                                            "XDG_RUNTIME_DIR=" + runtime.path().string(),
                                            "PULSE_SERVER=unix:/nonexistent",
                                            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    return ChildProcess({ZIBOR_EXECUTABLE}, dir.path(), environment);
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

// No sound server: the game plays on, silently, and says so once on standard
// error however many sounds it is asked for.
TEST_F(StartupE2eTest, WithoutASoundServerTheGameSaysOnceThatItPlaysSilently) {
  const auto said = dir / "stderr";
  ChildProcess game({"sh", "-c", "exec \"$0\" 2>\"$1\"", ZIBOR_EXECUTABLE, said.string()}, dir.path(),
                    {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                     "PULSE_SERVER=unix:/nonexistent"});
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the main window never appeared";
  ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, window->window); }, 10s));
  // A bet with no credit: "Not enough credit !" and its sound, three times,
  // each after the sound output has tried the server again.
  const TwipsRect play1{kButtonLeft[0], kPlayTop, kButtonWidth, kButtonHeight};
  for (int press = 0; press < 3; ++press) {
    std::this_thread::sleep_for(700ms);
    const auto at = ControlCentre(conn, window->window, play1);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Click(x.Display(), *at));
  }
  std::this_thread::sleep_for(700ms);
  conn.RequestClose(window->window);
  const auto status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game did not end on its close box";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  const auto bytes = ReadBytes(said);
  int notices = 0;
  for (const std::string& line : Lines(std::string(bytes.begin(), bytes.end()))) {
    if (line.find("sound") == std::string::npos) continue;
    ++notices;
    EXPECT_EQ(line, "zibor: no sound: no sound server answers; the game plays on silently");
  }
  EXPECT_EQ(notices, 1) << std::string(bytes.begin(), bytes.end());
}

// Qt's scaling variables, as a desktop or a player may set them for every
// program: the cabinet is still drawn one device pixel to a pixel and fits the
// 800 x 600 screen, its bet buttons on it.
class QtScalingE2eTest : public StartupE2eTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(QtScalingE2eTest, TheCabinetFitsTheScreen) {
  ChildProcess game = StartGame(GetParam());
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the main window never appeared";
  ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, window->window); }, 10s));
  XWindowAttributes shown{};
  ASSERT_TRUE(XGetWindowAttributes(conn.Raw(), window->window, &shown));
  const auto origin = OnScreen(conn, window->window, 0, 0);
  ASSERT_TRUE(origin);
  EXPECT_EQ(shown.width, ToPixels(kMainWindowWidth)) << "drawn at a scale";
  // The cabinet under its menu bar.
  EXPECT_GE(shown.height, ToPixels(kMainWindowHeight));
  EXPECT_LE(shown.height, ToPixels(kMainWindowHeight) + 40);
  EXPECT_GE(origin->x, 0);
  EXPECT_GE(origin->y, 0);
  EXPECT_LE(origin->x + shown.width, 800);
  EXPECT_LE(origin->y + shown.height, 600);
  conn.RequestClose(window->window);
  ASSERT_TRUE(game.WaitForExit(10s)) << "the game did not end on its close box";
}

INSTANTIATE_TEST_SUITE_P(
    ScalingVariables, QtScalingE2eTest,
    ::testing::Values(std::vector<std::string>{"QT_SCALE_FACTOR=2"}, std::vector<std::string>{"QT_SCALE_FACTOR=1.25"},
                      std::vector<std::string>{"QT_SCREEN_SCALE_FACTORS=2"},
                      std::vector<std::string>{"QT_ENABLE_HIGHDPI_SCALING=1", "QT_SCALE_FACTOR=1.5",
                                               "QT_SCALE_FACTOR_ROUNDING_POLICY=Round"},
                      std::vector<std::string>{"QT_AUTO_SCREEN_SCALE_FACTOR=1", "QT_FONT_DPI=192",
                                               "QT_USE_PHYSICAL_DPI=1"}));

}  // namespace
}  // namespace zibor::e2e
