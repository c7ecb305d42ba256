#pragma once
// The few RandR 1.2 operations the display layer and its watchdog share: find the
// output the desktop is shown on, list its modes, and put one of them on the
// output's CRTC, growing the screen before and shrinking it after.
//
// Include this in .cpp files only: the X headers define macros (None, Bool,
// Status) that clash with other libraries.

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

namespace zibor::xrandr {

struct OutputMode {
  RRMode id = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned hertz = 0;  // refresh rate, rounded
  bool interlaced = false;
};

// True when the server speaks RandR 1.2 or later (CRTCs and outputs).
bool HasRandr12(Display* dpy);

// The output the desktop is shown on: the primary output while it is lit,
// else the first connected, lit output; 0 when there is none.
RROutput OutputInUse(Display* dpy);

// The modes an output offers, in the server's order (preferred first).
std::vector<OutputMode> ModesOf(Display* dpy, RROutput output);

// The mode the output shows now; nothing when it is off or unknown.
std::optional<OutputMode> CurrentMode(Display* dpy, RROutput output);

// The first of `modes` with the id, else the first with the size.
std::optional<OutputMode> FindMode(const std::vector<OutputMode>& modes, RRMode id, unsigned width,
                                   unsigned height);

// Puts `mode` on the output's CRTC, keeping its place and rotation; the screen is
// grown first when the new mode needs more room and shrunk to fit afterwards.
// Returns false when the server refused; the display then shows what it showed.
bool SetMode(Display* dpy, RROutput output, RRMode mode);

}  // namespace zibor::xrandr
