// Idle benchmark: how much of a core the game takes while it sits with nothing
// moving, and how often its threads wake up. The real game runs under an Xvfb
// and a PulseAudio null sink of its own; its processor time is read from
// /proc/PID/stat and its wake-ups (context switches of all its threads) from
// /proc/PID/task/*/status, over a window of seconds:
//   - after start-up, untouched;
//   - after a spin with nothing animating: a player with credit plays one line,
//     BET 1 and then the space bar until a spin wins nothing (a winning line
//     would go on blinking) and shows no SCATTER or WILD (they animate), with a
//     few seconds for the reels and sounds to end.
//
//   zibor-idle-bench <zibor executable> [seconds]   (default 10)

#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/pulse_null_sink.h"

namespace {

using namespace std::chrono_literals;
using zibor::e2e::ScreenPoint;

// User plus system time of the whole process, in clock ticks.
long long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

// Context switches of every thread of the process so far: each is a wake-up.
long long Wakeups(pid_t pid) {
  long long total = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::stoll(line.substr(line.find(':') + 1));
    }
  }
  return total;
}

struct Idle {
  double corePercent;
  double wakeupsPerSecond;
};

Idle MeasureIdle(pid_t pid, int seconds) {
  const long long cpu0 = CpuTicks(pid), wake0 = Wakeups(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const long long cpu1 = CpuTicks(pid), wake1 = Wakeups(pid);
  const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
  return {100.0 * static_cast<double>(cpu1 - cpu0) / ticksPerSecond / seconds,
          static_cast<double>(wake1 - wake0) / seconds};
}

// The centre of a control of the main view, on the screen. The view fills the
// window below its menu bar.
std::optional<ScreenPoint> ControlCentre(zibor::e2e::XConnection& conn, Window main, int left, int top, int w, int h) {
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(conn.Raw(), main, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
  constexpr int kViewHeight = 456;
  const int menu = static_cast<int>(height) - kViewHeight;
  return zibor::e2e::OnScreen(conn, main, (left + w / 2) / 15, menu + (top + h / 2) / 15);
}

// Whether DOUBLE UP is offered, as it is after every win: the button is in
// colour then, and grey when it cannot be pressed.
bool WinShown(zibor::e2e::XConnection& conn, Window main) {
  const auto centre = ControlCentre(conn, main, 8100, 5490, 1400, 1200);
  if (!centre) return true;
  const Window root = DefaultRootWindow(conn.Raw());
  XImage* image = XGetImage(conn.Raw(), root, centre->x - 30, centre->y - 30, 60, 10, AllPlanes, ZPixmap);
  if (image == nullptr) return true;
  int coloured = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 60; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
      coloured += std::max({r, g, b}) - std::min({r, g, b}) > 60 ? 1 : 0;
    }
  }
  XDestroyImage(image);
  return coloured > 100;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <zibor> [seconds]\n", argv[0]);
    return 2;
  }
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  zibor::e2e::Xvfb x("1024x768x24");
  zibor::sound_test::PulseNullSink sound;
  if (!x.Ready() || !sound.Ready()) {
    std::fprintf(stderr, "Xvfb or pulseaudio did not start\n");
    return 1;
  }
  zibor::testing::TempDir dir;
  // A player with credit, so a spin needs no coins.
  zibor::testing::WriteBytes(dir / "zibor1.dat", zibor::testing::BobRecord());
  const std::string game = std::filesystem::absolute(argv[1]).string();
  zibor::e2e::ChildProcess child({game}, dir.path(),
                                 {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir.path().string(),
                                  "PULSE_SERVER=" + sound.Address()});
  zibor::e2e::XConnection conn(x.Display());
  const auto main = conn.Open() ? conn.WaitForWindow("Current Player", 30s) : std::nullopt;
  if (!main) {
    std::fprintf(stderr, "the main window never appeared\n");
    return 1;
  }
  std::this_thread::sleep_for(2s);  // start-up settles
  const Idle started = MeasureIdle(child.Pid(), seconds);

  // One line, BET 1 once, then the space bar bets the same again, until a spin
  // wins nothing.
  const auto oneLine = ControlCentre(conn, main->window, 135, 5490, 1305, 600);
  const auto bet1 = ControlCentre(conn, main->window, 135, 6090, 1305, 600);
  if (oneLine) zibor::e2e::Click(x.Display(), *oneLine);
  std::this_thread::sleep_for(1s);
  bool quiet = false;
  int spins = 0;
  for (; spins < 20 && !quiet && bet1; ++spins) {
    if (spins == 0)
      zibor::e2e::Click(x.Display(), *bet1);
    else
      zibor::e2e::PressKey(x.Display(), "space");
    std::this_thread::sleep_for(6s);  // the reels, the sounds and any roll-up
    // A SCATTER or WILD on the reels animates even without a win: a second of
    // the game's wake-ups tells.
    quiet = !WinShown(conn, main->window) && MeasureIdle(child.Pid(), 1).wakeupsPerSecond < 5.0;
  }
  if (!quiet) {
    std::fprintf(stderr, "no spin without a win or an animation could be played\n");
    return 1;
  }
  const Idle afterSpin = MeasureIdle(child.Pid(), seconds);

  std::printf("%-28s %12s %14s\n", "game idle", "core_percent", "wakeups_per_s");
  std::printf("%-28s %12.2f %14.1f\n", "after start-up", started.corePercent, started.wakeupsPerSecond);
  std::printf("%-28s %12.2f %14.1f\n", ("after a spin (" + std::to_string(spins) + " played)").c_str(),
              afterSpin.corePercent, afterSpin.wakeupsPerSecond);
  conn.RequestClose(main->window);
  child.WaitForExit(10s);
  child.Stop();
  return 0;
}
