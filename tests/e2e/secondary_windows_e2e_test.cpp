// The secondary windows of the real game under a real window manager (openbox),
// used with the keyboard: a message opened from the about or the options window
// gives the focus back to it, so Esc and Enter still close About and the player
// types on in Options; the disabled main window hands a focus it is given on to
// the open window; the paytable opens with its title bar on the screen however
// the player left it, and sized larger shows its picture in the middle on its
// own dark ground.

#include <gtest/gtest.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "machine/info_layout.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/game_window.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/window_manager.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/e2e/support/main_menu.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::TempDir;

// The menu bar: about, Zero Credit, Paytable, Options, Quick Credit, exit.
// The ground beyond the pay-table picture: the picture's own dark lacquer.
constexpr unsigned long kWineDark = 0x2c040e;
// A window manager that lets a wrong focus settle has had every chance to by then.
constexpr auto kSettle = 400ms;

class SecondaryWindowsE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(conn.Open());
    ASSERT_TRUE(openbox.Ready(conn)) << "openbox did not start";
    game = ChildProcess({ZIBOR_EXECUTABLE}, dir.path(),
                        {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                         "PULSE_SERVER=unix:/nonexistent"});
    const auto found = conn.WaitForWindow("Current Player", 20s);
    ASSERT_TRUE(found) << "the main window never appeared";
    main = found->window;
    ASSERT_TRUE(WaitUntil([&] { return WindowShown(conn, main); }, 10s));
    ASSERT_TRUE(WaitUntil([&] { return ActiveWindow(conn) == main; }, 10s)) << "the main window never had the focus";
  }

  void TearDown() override {
    conn.RequestClose(main);
    EXPECT_TRUE(game.WaitForExit(10s)) << "the game did not end on its close box";
  }

  // Waits for a shown window with this caption to have the focus.
  Window WaitForFocusedWindow(const std::string& caption) {
    Window focused = 0;
    WaitUntil(
        [&] {
          const Window active = ActiveWindow(conn);
          char* name = nullptr;
          const bool named = active != 0 && XFetchName(conn.Raw(), active, &name) && name && caption == name;
          if (name) XFree(name);
          if (named && WindowShown(conn, active)) focused = active;
          return focused != 0;
        },
        10s);
    return focused;
  }

  // A key once the window that should take it has had the focus a while.
  bool PressIn(Window window, const std::string& key) {
    if (!WaitUntil([&] { return ActiveWindow(conn) == window; }, 10s)) return false;
    std::this_thread::sleep_for(kSettle);
    return ActiveWindow(conn) == window && PressKey(x.Display(), key);
  }

  TempDir dir;
  Xvfb x{"1024x768x24"};
  XConnection conn{x.Display()};
  Openbox openbox{x.Display(), dir.path()};
  ChildProcess game;
  Window main = 0;
};

class AboutKeysE2eTest : public SecondaryWindowsE2eTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AboutKeysE2eTest, AfterSystemInfoTheKeyStillClosesAbout) {
  ASSERT_TRUE(PressKey(x.Display(), "alt+a"));
  const Window about = WaitForFocusedWindow("About slot_zibor");
  ASSERT_NE(about, 0u) << "the about window did not open with the focus";

  ASSERT_TRUE(PressKey(x.Display(), "alt+s"));
  const Window box = WaitForFocusedWindow("slot_zibor");
  ASSERT_NE(box, 0u) << "the System Info message did not open with the focus";
  ASSERT_TRUE(PressKey(x.Display(), "Return"));
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown(conn, box); }, 10s)) << "Return did not close the message";

  ASSERT_TRUE(PressIn(about, GetParam())) << "the focus did not come back to the about window (active window "
                                          << ActiveWindow(conn) << ", main " << main << ")";
  EXPECT_TRUE(WaitUntil([&] { return !WindowShown(conn, about); }, 10s)) << GetParam() << " did not close About";
  // The main window takes keys again: About opens once more from the keyboard.
  ASSERT_TRUE(PressIn(main, "alt+a")) << "the focus did not come back to the main window";
  EXPECT_NE(WaitForFocusedWindow("About slot_zibor"), 0u) << "About did not open again";
}

INSTANTIATE_TEST_SUITE_P(EscAndEnter, AboutKeysE2eTest, ::testing::Values("Escape", "Return"));

// A click on the main window, disabled while About is open: the window manager
// gives it the focus, and the game hands the focus on to About.
TEST_F(SecondaryWindowsE2eTest, TheDisabledMainWindowHandsTheFocusOnToAbout) {
  ASSERT_TRUE(PressKey(x.Display(), "alt+a"));
  const Window about = WaitForFocusedWindow("About slot_zibor");
  ASSERT_NE(about, 0u) << "the about window did not open with the focus";
  const auto coin = CoinButton(conn, main);
  ASSERT_TRUE(coin);
  ASSERT_TRUE(Click(x.Display(), *coin));
  ASSERT_TRUE(PressIn(about, "Escape")) << "the focus stayed on the disabled main window";
  EXPECT_TRUE(WaitUntil([&] { return !WindowShown(conn, about); }, 10s)) << "Esc did not close About";
}

// The messages of the options window: each gives the focus back to the name
// box, where the player goes on typing.
TEST_F(SecondaryWindowsE2eTest, AfterAnOptionsMessageThePlayerTypesOnInTheOptionsWindow) {
  // The menu bar's Options has no access key: it is clicked, the rest is keys.
  // The window may be mapped before it is painted: the bar is read until two reads agree.
  std::vector<ScreenPoint> items;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto previous = std::exchange(items, MenuBarItems(conn, main, kMenuItems));
        return items.size() == kMenuItems && previous.size() == kMenuItems &&
               std::equal(items.begin(), items.end(), previous.begin(),
                          [](ScreenPoint a, ScreenPoint b) { return a.x == b.x && a.y == b.y; });
      },
      10s))
      << "the menu bar could not be read";
  ASSERT_TRUE(Click(x.Display(), items[kOptionsItem]));
  const auto found = conn.WaitForWindow("Zibor Options", 10s);
  ASSERT_TRUE(found) << "the options window did not open";
  const Window options = found->window;

  // A player who has not played yet: the window says so at once.
  const Window noneYet = WaitForFocusedWindow("SLOT_ZIBOR");
  ASSERT_NE(noneYet, 0u) << "no \"No Information On\" message";
  ASSERT_TRUE(PressKey(x.Display(), "Return"));
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown(conn, noneYet); }, 10s));

  ASSERT_TRUE(PressIn(options, "Return"));  // an empty name
  const Window nothing = WaitForFocusedWindow("SLOT_ZIBOR");
  ASSERT_NE(nothing, 0u) << "no \"Nothing Entered\" message";
  ASSERT_TRUE(PressKey(x.Display(), "Return"));
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown(conn, nothing); }, 10s));

  ASSERT_TRUE(WaitUntil([&] { return ActiveWindow(conn) == options; }, 10s))
      << "the focus did not come back to the options window";
  std::this_thread::sleep_for(kSettle);
  ASSERT_TRUE(TypeText(x.Display(), "Ann"));
  ASSERT_TRUE(PressKey(x.Display(), "Return"));
  EXPECT_TRUE(conn.WaitForWindow("Current Player       ANN", 10s)) << "the name did not reach the game";
  // The new player has played no game yet: the options window says so.
  const Window noInformation = WaitForFocusedWindow("SLOT_ZIBOR");
  ASSERT_NE(noInformation, 0u);
  ASSERT_TRUE(PressKey(x.Display(), "Return"));
  EXPECT_TRUE(WaitUntil([&] { return ActiveWindow(conn) == options; }, 10s))
      << "the focus did not come back to the options window";
  conn.RequestClose(options);
  EXPECT_TRUE(WaitUntil([&] { return !WindowShown(conn, options); }, 10s)) << "the options window did not close";
}

// The colour of a pixel of a window, 0xRRGGBB.
unsigned long PixelAt(XConnection& conn, Window window, int px, int py) {
  XImage* image = XGetImage(conn.Raw(), window, px, py, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return ~0ul;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return pixel;
}

TEST_F(SecondaryWindowsE2eTest, ThePaytableOpensWithItsTitleBarOnScreenAfterAResize) {
  const int pictureWidth = kImage1.width / 15, pictureHeight = kImage1.height / 15;
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    ASSERT_TRUE(PressIn(main, "alt+p"));
    const Window paytable = WaitForFocusedWindow("ZIBOR PAYTABLE");
    ASSERT_NE(paytable, 0u) << "the paytable did not open with the focus";
    std::optional<FrameRect> frame;
    ASSERT_TRUE(WaitUntil(
        [&] {
          frame = OuterFrame(conn, paytable);
          return frame && frame->x == 0 && frame->y == 0;
        },
        5s))
        << "the paytable's frame is at " << (frame ? frame->x : -1) << ", " << (frame ? frame->y : -1)
        << " instead of the screen's corner";
    XWindowAttributes shown{};
    ASSERT_TRUE(XGetWindowAttributes(conn.Raw(), paytable, &shown));
    EXPECT_EQ(shown.width, pictureWidth) << "each opening starts at the picture's size";
    EXPECT_EQ(shown.height, pictureHeight);

    if (opening == 1) {
      // The player makes it larger, as with the frame's corner.
      const int width = pictureWidth + 160, height = pictureHeight + 100;
      const ProgramRun resize =
          RunProgram({"xdotool", "windowsize", "--sync", std::to_string(paytable), std::to_string(width),
                      std::to_string(height)},
                     dir.path(), {{"DISPLAY=" + x.Display()}, {}}, 10s);
      ASSERT_TRUE(resize.exited && resize.exitCode == 0) << resize.err;
      XWindowAttributes resized{};
      ASSERT_TRUE(WaitUntil(
          [&] { return XGetWindowAttributes(conn.Raw(), paytable, &resized) && resized.width == width; }, 10s));
      std::this_thread::sleep_for(kSettle);  // painted
      // The margins on all four sides are the picture's ground, not a grey void;
      // the picture's own top-left corner stands where centring puts it.
      const int left = (width - pictureWidth) / 2, top = (height - pictureHeight) / 2;
      for (const auto& [px, py] : {std::pair{2, height / 2}, {width - 3, height / 2}, {width / 2, 2},
                                   {width / 2, height - 3}, {left - 2, top - 2}}) {
        EXPECT_EQ(PixelAt(conn, paytable, px, py), kWineDark) << "at " << px << ", " << py;
      }
      EXPECT_NE(PixelAt(conn, paytable, left + pictureWidth / 2, top + pictureHeight / 2), kWineDark)
          << "no picture in the middle";
    }
    // Closed with the keyboard: Space on Close Paytable, which has the focus.
    ASSERT_TRUE(PressIn(paytable, "space"));
    ASSERT_TRUE(WaitUntil([&] { return !WindowShown(conn, paytable); }, 10s)) << "the paytable did not close";
  }
}

}  // namespace
}  // namespace zibor::e2e
