// zibor-display-watchdog DISPLAY OUTPUT MODE WIDTH HEIGHT
//
// Ships with the game. The game starts it just before it first switches the
// display, with the output and the mode the player had; its standard input is
// the game's end of a socket. It waits. When the game says goodbye (it has put
// the mode back itself) the watchdog ends without touching the display; when
// the socket closes without goodbye (the game crashed or was killed) it puts the
// player's mode back on the output and ends. It holds nothing else.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/qt/display_watchdog.h"
#include "platform/qt/xrandr_mode_switch.h"

namespace {

template <typename Number>
bool Parse(const char* text, Number& value) {
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  return error == std::errc() && end == view.data() + view.size();
}

// Blocks until the game says goodbye (true) or its end of the link closes (false).
bool WaitForGoodbye() {
  char byte = 0;
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1 && byte == zibor::kWatchdogGoodbye) return true;
    if (got == 0) return false;
    if (got < 0 && errno != EINTR) return false;
  }
}

bool Restore(const char* displayName, RROutput output, RRMode modeId, unsigned width, unsigned height) {
  Display* dpy = XOpenDisplay(displayName);
  if (!dpy) return false;
  bool restored = false;
  if (zibor::xrandr::HasRandr12(dpy)) {
    const auto mode = zibor::xrandr::FindMode(zibor::xrandr::ModesOf(dpy, output), modeId, width, height);
    if (mode) restored = zibor::xrandr::SetMode(dpy, output, mode->id);
  }
  XCloseDisplay(dpy);
  return restored;
}

}  // namespace

int main(int argc, char** argv) {
  RROutput output = 0;
  RRMode mode = 0;
  unsigned width = 0;
  unsigned height = 0;
  if (argc != 6 || !Parse(argv[2], output) || !Parse(argv[3], mode) || !Parse(argv[4], width) ||
      !Parse(argv[5], height)) {
    static const char usage[] = "usage: zibor-display-watchdog DISPLAY OUTPUT MODE WIDTH HEIGHT\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, usage, sizeof usage - 1);
    return 2;
  }
  // A hang-up or an interrupt meant for the game must not end the watch.
  ::signal(SIGHUP, SIG_IGN);
  ::signal(SIGINT, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);

  if (WaitForGoodbye()) return 0;
  return Restore(argv[1], output, mode, width, height) ? 0 : 1;
}
