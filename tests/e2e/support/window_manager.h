#pragma once
// A real window manager (openbox) on a test's X server, and what a player sees
// of its work: which window it made active, and where it put a window's frame.

#include <X11/Xlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_windows.h"

namespace zibor::e2e {

// Whether a window manager runs on the display (_NET_SUPPORTING_WM_CHECK on the root).
bool WindowManagerRuns(XConnection& conn);

// openbox on `display`, with its settings under `home`; stopped with the object.
class Openbox {
 public:
  Openbox(const std::string& display, const std::filesystem::path& home);
  // Waits until it manages the display.
  bool Ready(XConnection& conn);

 private:
  ChildProcess process_;
};

// The client window the window manager marks active (_NET_ACTIVE_WINDOW), or 0.
Window ActiveWindow(XConnection& conn);

struct FrameRect {
  int x = 0, y = 0, width = 0, height = 0;
};
// The outermost window around `window` (the frame a reparenting window manager
// draws, or the window itself), in screen coordinates.
std::optional<FrameRect> OuterFrame(XConnection& conn, Window window);

}  // namespace zibor::e2e
