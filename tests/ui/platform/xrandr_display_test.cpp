// Display modes on a real X server (Xorg with the dummy driver): the modes the
// output reports, switching between them, the player's mode coming back, and
// the watchdog that brings it back when the game is killed.

#include "platform/qt/xrandr_display.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/qt/display_watchdog.h"
#include "platform/qt/xrandr_mode_switch.h"
#include "tests/support/dummy_xorg.h"

namespace zibor {
namespace {

using testing::DummyXorg;
using testing::QueryShownMode;
using testing::Shown;
using testing::ShownMode;

// Builds a mode request that flags only width and height, leaving every other field as a
// default-constructed record has it; Asking(0, 0) is how the tests ask for the player's mode back.
DisplayModeRecord Asking(std::uint32_t width, std::uint32_t height) {
  DisplayModeRecord mode;
  mode.dmFields = kModeFieldPelsWidth | kModeFieldPelsHeight;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  return mode;
}

// Puts a mode on the server as the player (or another program) would.
void ShowModeBehindTheGamesBack(const std::string& name, unsigned width, unsigned height) {
  // Uses its own X connection, separate from any XrandrDisplay, so a display object sees this
  // change only by reading the server again.
  Display* dpy = XOpenDisplay(name.c_str());
  ASSERT_NE(dpy, nullptr);
  const RROutput output = xrandr::OutputInUse(dpy);
  const auto mode = xrandr::FindMode(xrandr::ModesOf(dpy, output), 0, width, height);
  ASSERT_TRUE(mode);
  EXPECT_TRUE(xrandr::SetMode(dpy, output, mode->id));
  XCloseDisplay(dpy);
}

// Waits for a child (or an orphan handed to us as subreaper) to end; its exit status, or -1.
int ExitStatusWithin(pid_t pid, std::chrono::milliseconds limit) {
  // Polls with WNOHANG every 5 ms until the deadline: a normal exit gives its status, any other
  // end gives 128, and a process still running at the deadline gives -1; e.g. a watchdog that
  // restores and exits 0 yields 0.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

class XrandrDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Running()) << server.Failure(); }
  // A failed query yields a default ShownMode, which matches no Shown(w, h), so a lost server
  // fails the comparison.
  ShownMode Now() { return QueryShownMode(server.Name()).value_or(ShownMode{}); }

  DummyXorg server;
};

TEST_F(XrandrDisplayTest, ReportsEveryModeOfTheOutputThenNone) {
  XrandrDisplay display(server.Name());
  ASSERT_TRUE(display.Available());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
  DisplayModeRecord mode;
  int index = 0;
  for (; display.EnumDisplaySettings(index, mode); ++index) {
    // Every accepted index carries the same dmSize, dmBitsPerPel and dmFields values; only the
    // pixel sizes and the frequency vary between modes.
    EXPECT_EQ(mode.dmSize, 124u);
    EXPECT_EQ(mode.dmBitsPerPel, 24u);
    EXPECT_EQ(mode.dmFields, 0x007C0000u);
    EXPECT_GE(mode.dmDisplayFrequency, 50u);
    sizes.emplace_back(mode.dmPelsWidth, mode.dmPelsHeight);
  }
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.front(), std::make_pair(1024u, 768u)) << "the preferred mode comes first";
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::make_pair(800u, 600u)), sizes.end());
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::make_pair(640u, 480u)), sizes.end());

  DisplayModeRecord first;
  ASSERT_TRUE(display.EnumDisplaySettings(0, first));
  EXPECT_EQ(first.dmDisplayFrequency, 60u);
  // `last` keeps the final accepted record so the refused calls past the end and at -1 can be
  // shown to leave `mode` untouched.
  const DisplayModeRecord last = mode;
  EXPECT_FALSE(display.EnumDisplaySettings(index, mode));
  EXPECT_FALSE(display.EnumDisplaySettings(-1, mode));
  EXPECT_EQ(mode, last) << "a refused index leaves the record as it was";
}

// Adds a 1016 x 568 mode (no standard size) to the output in use, as `xrandr --newmode` and
// `--addmode` would.
void AddModeBehindTheGamesBack(const std::string& name) {
  Display* dpy = XOpenDisplay(name.c_str());
  ASSERT_NE(dpy, nullptr);
  XRRModeInfo info{};
  char modeName[] = "1016x568_zibor";
  info.width = 1016;
  info.height = 568;
  info.hSyncStart = 1048;
  info.hSyncEnd = 1152;
  info.hTotal = 1288;
  info.vSyncStart = 571;
  info.vSyncEnd = 581;
  info.vTotal = 590;
  // 1288 x 590 x 60 = 45,595,200 Hz of dot clock, which draws the 1288-by-590 total frame 60 times
  // a second.
  info.dotClock = 1288UL * 590UL * 60UL;  // 60 Hz
  info.name = modeName;
  // The literal is 14 characters and sizeof also counts the terminating zero, so 15 - 1 = 14 is
  // the length X is given.
  info.nameLength = sizeof modeName - 1;
  const RRMode mode = XRRCreateMode(dpy, DefaultRootWindow(dpy), &info);
  ASSERT_NE(mode, 0u);
  XRRAddOutputMode(dpy, xrandr::OutputInUse(dpy), mode);
  // XSync waits until the server has carried out both requests, so the mode is on the output
  // before the next walk reads it.
  XSync(dpy, False);
  XCloseDisplay(dpy);
}

// Collects sizes from index `first` until one is refused; started at 0 it begins a fresh walk, at
// 1 it continues the walk already under way.
std::vector<std::pair<std::uint32_t, std::uint32_t>> WalkFrom(XrandrDisplay& display, int first) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
  DisplayModeRecord mode;
  for (int index = first; display.EnumDisplaySettings(index, mode); ++index)
    sizes.emplace_back(mode.dmPelsWidth, mode.dmPelsHeight);
  return sizes;
}

// The modes are read once per walk: a walk under way keeps to what it read at
// index 0, and the next walk reads the output afresh.
TEST_F(XrandrDisplayTest, EachWalkFromTheFirstModeReadsTheOutputAfresh) {
  XrandrDisplay display(server.Name());
  ASSERT_TRUE(display.Available());
  const auto before = WalkFrom(display, 0);
  ASSERT_GE(before.size(), 2u);
  const std::pair<std::uint32_t, std::uint32_t> added{1016u, 568u};
  ASSERT_EQ(std::find(before.begin(), before.end(), added), before.end()) << "the server already has the mode";

  DisplayModeRecord mode;
  // Reading index 0 fixes this walk's list before the mode is added, so the continuation from
  // index 1 must match `before` without its first entry.
  ASSERT_TRUE(display.EnumDisplaySettings(0, mode));
  AddModeBehindTheGamesBack(server.Name());
  const auto rest = WalkFrom(display, 1);
  EXPECT_EQ(rest, std::vector(before.begin() + 1, before.end())) << "a walk under way keeps its list";

  const auto after = WalkFrom(display, 0);
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_NE(std::find(after.begin(), after.end(), added), after.end()) << "a new walk sees the added mode";
}

TEST_F(XrandrDisplayTest, SwitchesSizesAndComesBackToThePlayersMode) {
  XrandrDisplay display(server.Name());
  ASSERT_EQ(Now(), Shown(1024, 768));
  struct Step {
    std::uint32_t width, height;
    ShownMode shown;
    bool watched;
  };
  const Step steps[] = {
      {800, 600, Shown(800, 600), true},     // start-up
      {640, 480, Shown(640, 480), true},     // the screen grows smaller
      {777, 555, Shown(640, 480), true},     // a size the output lacks changes nothing
      {1024, 768, Shown(1024, 768), true},   // the screen grows before the mode does
      {640, 480, Shown(640, 480), true},
      {0, 0, Shown(1024, 768), false},       // the player's mode, and the watchdog leaves
      {0, 0, Shown(1024, 768), false},       // nothing left to restore
      {800, 600, Shown(800, 600), true},     // a new change is watched again
      {0, 0, Shown(1024, 768), false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
    display.ChangeDisplaySettings(Asking(step.width, step.height));
    EXPECT_EQ(Now(), step.shown);
    // A watchdog process exists exactly while a mode the game chose is in force; asking for 0x0
    // brings back the player's mode and ends it.
    EXPECT_EQ(display.WatchdogPid() != 0, step.watched);
  }
}

// 640x480 is put on the server before the display object exists, so the mode seen at the first
// change is 640x480, not the server's starting 1024x768, and the later 1024x768 request does not
// replace it.
TEST_F(XrandrDisplayTest, ThePlayersModeIsWhateverWasShownAtTheFirstChange) {
  ShowModeBehindTheGamesBack(server.Name(), 640, 480);
  XrandrDisplay display(server.Name());
  display.ChangeDisplaySettings(Asking(800, 600));
  display.ChangeDisplaySettings(Asking(1024, 768));
  display.ChangeDisplaySettings(Asking(0, 0));
  EXPECT_EQ(Now(), Shown(640, 480));
}

TEST_F(XrandrDisplayTest, SizesTheOutputLacksChangeNothingAndStartNoWatchdog) {
  XrandrDisplay display(server.Name());
  for (const auto& [width, height] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
           {1600, 1200}, {123, 45}, {0xFFFFFFFF, 600}, {800, 0}, {0, 0}}) {
    display.ChangeDisplaySettings(Asking(width, height));
    EXPECT_EQ(Now(), Shown(1024, 768)) << width << "x" << height;
    EXPECT_EQ(display.WatchdogPid(), 0);
  }
}

TEST_F(XrandrDisplayTest, LeavingWithTheGamesModeShownPutsThePlayersModeBack) {
  {
    XrandrDisplay display(server.Name());
    // The display object is destroyed at the end of this block with 800x600 still shown; its
    // destruction alone must bring 1024x768 back.
    display.ChangeDisplaySettings(Asking(800, 600));
    ASSERT_EQ(Now(), Shown(800, 600));
  }
  EXPECT_EQ(Now(), Shown(1024, 768));
}

TEST_F(XrandrDisplayTest, AKilledGameLeavesThePlayersModeToTheWatchdog) {
  // Orphans come to us, so the watchdog's end can be seen and its status read.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  // The child plays the game: it changes the mode twice, reports its watchdog's pid through the
  // pipe, and waits in pause until killed, so it never runs a destructor or says goodbye.
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    ::close(report[0]);
    XrandrDisplay display(server.Name());
    display.ChangeDisplaySettings(Asking(800, 600));
    display.ChangeDisplaySettings(Asking(640, 480));
    const int watchdog = display.WatchdogPid();
    [[maybe_unused]] const ssize_t sent = ::write(report[1], &watchdog, sizeof watchdog);
    for (;;) ::pause();
  }
  ::close(report[1]);
  int watchdog = 0;
  ASSERT_EQ(::read(report[0], &watchdog, sizeof watchdog), static_cast<ssize_t>(sizeof watchdog));
  ::close(report[0]);
  ASSERT_GT(watchdog, 0);
  EXPECT_EQ(Now(), Shown(640, 480));

  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  // After SIGKILL the game can restore nothing; the watchdog, now orphaned and handed to this
  // process as subreaper, must put 1024x768 back and exit 0 within two seconds.
  EXPECT_EQ(ExitStatusWithin(watchdog, std::chrono::seconds(2)), 0) << "the watchdog restored and ended";
  EXPECT_EQ(Now(), Shown(1024, 768));
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// The game's end of the link against the real watchdog program, which holds
// 1024x768 while the test shows 800x600.
struct LinkCase {
  const char* name;
  bool goodbye;
  ShownMode after;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class WatchdogLinkTest : public XrandrDisplayTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(WatchdogLinkTest, RestoresOnlyWhenTheGameEndsWithoutGoodbye) {
  Display* dpy = XOpenDisplay(server.Name().c_str());
  ASSERT_NE(dpy, nullptr);
  const RROutput output = xrandr::OutputInUse(dpy);
  const auto players = xrandr::CurrentMode(dpy, output);
  const auto games = xrandr::FindMode(xrandr::ModesOf(dpy, output), 0, 800, 600);
  ASSERT_TRUE(players && games);

  DisplayWatchdog watchdog;
  // The watchdog gets the server name, the output id, the player's mode id and its 1024x768 size
  // as text arguments; only then does the test itself switch to 800x600.
  ASSERT_TRUE(watchdog.Start(WatchdogProgram(),
                             {server.Name(), std::to_string(output), std::to_string(players->id), "1024", "768"}));
  ASSERT_TRUE(xrandr::SetMode(dpy, output, games->id));
  XCloseDisplay(dpy);
  ASSERT_EQ(Now(), Shown(800, 600));

  // SayGoodbye lets the game's 800x600 stand; LetGo drops the link without a goodbye, and the
  // watchdog answers by restoring 1024x768. Either way it is no longer running afterwards.
  if (GetParam().goodbye) {
    watchdog.SayGoodbye();
  } else {
    watchdog.LetGo();
  }
  EXPECT_FALSE(watchdog.Running());
  EXPECT_EQ(Now(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Ends, WatchdogLinkTest,
                         ::testing::Values(LinkCase{"Goodbye", true, Shown(800, 600)},
                                           LinkCase{"NoGoodbye", false, Shown(1024, 768)}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST(XrandrDisplayWithoutServer, DoesNothingAndReportsNoMode) {
  // Nothing is expected to listen on display :4999, so the object stays unavailable; every call
  // must then leave records alone and start no watchdog.
  XrandrDisplay display(":4999");
  EXPECT_FALSE(display.Available());
  DisplayModeRecord mode;
  mode.dmPelsWidth = 42;
  const DisplayModeRecord before = mode;
  EXPECT_FALSE(display.EnumDisplaySettings(0, mode));
  EXPECT_EQ(mode, before);
  display.ChangeDisplaySettings(Asking(800, 600));
  EXPECT_EQ(display.WatchdogPid(), 0);
}

}  // namespace
}  // namespace zibor
