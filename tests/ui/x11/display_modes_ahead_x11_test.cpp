// The display-mode connection the start-up warm-up opens ahead: it leads to the
// display Qt shows on, the platform then asks the modes through it instead of
// opening a connection of its own, and one to another display is not used.

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "platform/qt/qt_platform.h"
#include "platform/qt/start_up_warm_up.h"
#include "platform/qt/xrandr_display.h"
#include "tests/e2e/support/x_server.h"

namespace zibor {
namespace {

// What the program's descriptors lead to ("socket:[inode]" for a connection):
// a connection closed and another opened shows as a change.
std::set<std::string> OpenDescriptors() {
  std::set<std::string> open;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    open.insert(std::filesystem::read_symlink(entry.path(), error).string());
  return open;
}

DisplayModeRecord FirstMode(QtPlatform& platform) {
  DisplayModeRecord mode;
  EXPECT_TRUE(platform.EnumDisplaySettings(0, mode));
  return mode;
}

TEST(DisplayModesAhead, TheWarmUpOpensThemOnTheDisplayQtShowsOn) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  StartUpWarmUp warmUp(true);
  std::unique_ptr<XrandrDisplay> modes = warmUp.TakeDisplayModes();
  ASSERT_NE(modes, nullptr);
  EXPECT_TRUE(modes->Available());
  EXPECT_EQ(modes->DisplayName(), std::getenv("DISPLAY"));
  EXPECT_EQ(warmUp.TakeDisplayModes(), nullptr) << "taken once";
}

TEST(DisplayModesAhead, AConnectionToQtsDisplayIsUsedInsteadOfANewOne) {
  QtPlatform platform;
  platform.UseDisplayModes(std::make_unique<XrandrDisplay>());
  const std::set<std::string> before = OpenDescriptors();
  const DisplayModeRecord mode = FirstMode(platform);
  EXPECT_EQ(OpenDescriptors(), before) << "the connection opened ahead, no other";
  EXPECT_EQ(mode.dmPelsWidth, 800u);
  EXPECT_EQ(mode.dmPelsHeight, 600u);
}

TEST(DisplayModesAhead, AConnectionToAnotherDisplayIsNotUsed) {
  e2e::Xvfb other("1024x768x24");
  ASSERT_TRUE(other.Ready());
  QtPlatform platform;
  platform.UseDisplayModes(std::make_unique<XrandrDisplay>(other.Display()));
  const DisplayModeRecord mode = FirstMode(platform);
  EXPECT_EQ(mode.dmPelsWidth, 800u) << "the modes of the display the game is shown on";
  EXPECT_EQ(mode.dmPelsHeight, 600u);
}

}  // namespace
}  // namespace zibor
