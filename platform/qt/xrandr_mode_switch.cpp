/*
 * Wraps the RandR 1.2 requests behind the functions in xrandr_mode_switch.h. Each public call
 * fetches fresh screen resources, frees every Xlib reply through a unique_ptr deleter, and runs
 * under an ErrorTrap so that a refused request is counted instead of reaching the process-wide
 * error handler. SetMode also grabs the server while it works. It sizes the screen to the bounding
 * box of all lit CRTCs, growing the screen before setting the CRTC and shrinking it afterwards. If
 * the CRTC change fails, the old screen size is put back.
 */
#include "platform/qt/xrandr_mode_switch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zibor::xrandr {
namespace {

// Each reply is freed with its matching Xrandr free function on every return path.
struct FreeResources {
  void operator()(XRRScreenResources* p) const { XRRFreeScreenResources(p); }
};
struct FreeOutputInfo {
  void operator()(XRROutputInfo* p) const { XRRFreeOutputInfo(p); }
};
struct FreeCrtcInfo {
  void operator()(XRRCrtcInfo* p) const { XRRFreeCrtcInfo(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutputInfo>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtcInfo>;

// X protocol errors go to a process-wide handler whose default ends the program.
// While one of our requests is out, errors are only counted. Traps nest.
class ErrorTrap {
 public:
  // The sync first delivers errors from earlier requests to the previous handler, so they are not
  // counted here. Only the outermost trap swaps the handler; nested traps share the count and keep
  // their own start.
  explicit ErrorTrap(Display* dpy) : dpy_(dpy) {
    XSync(dpy_, False);
    if (depth_++ == 0) previous_ = XSetErrorHandler(&ErrorTrap::Count);
    start_ = count_;
  }
  // Syncing before the handler is restored makes errors from this trap's own requests arrive while
  // they are still being counted.
  ~ErrorTrap() {
    XSync(dpy_, False);
    if (--depth_ == 0) XSetErrorHandler(previous_);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  // Whether the server refused anything since the trap was set.
  bool Caught() {
    XSync(dpy_, False);
    return count_ != start_;
  }

 private:
  // The count is static, so a nested trap sees every error since its own start.
  static int Count(Display*, XErrorEvent*) {
    ++count_;
    return 0;
  }
  static inline unsigned long count_ = 0;
  static inline int depth_ = 0;
  static inline int (*previous_)(Display*, XErrorEvent*) = nullptr;
  Display* dpy_;
  unsigned long start_ = 0;
};

// While the grab is held, no other client can change the layout between reading the resources and
// setting the CRTC. In SetMode the grab is declared after the trap, so it is released, and synced,
// before the trap restores the handler.
class ServerGrab {
 public:
  explicit ServerGrab(Display* dpy) : dpy_(dpy) { XGrabServer(dpy_); }
  ~ServerGrab() {
    XUngrabServer(dpy_);
    XSync(dpy_, False);
  }
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

 private:
  Display* dpy_;
};

Resources CurrentResources(Display* dpy) {
  return Resources(XRRGetScreenResourcesCurrent(dpy, DefaultRootWindow(dpy)));
}

const XRRModeInfo* FindModeInfo(const XRRScreenResources& res, RRMode id) {
  for (int i = 0; i < res.nmode; ++i) {
    if (res.modes[i].id == id) return &res.modes[i];
  }
  return nullptr;
}

// Refresh is the dot clock divided by total dots per frame. For example, 148500000 / (2200 × 1125)
// = 60. Double scan doubles the line count and interlace halves it. A zero total leaves hertz at
// 0.
OutputMode Describe(const XRRModeInfo& info) {
  OutputMode mode;
  mode.id = info.id;
  mode.width = info.width;
  mode.height = info.height;
  mode.interlaced = (info.modeFlags & RR_Interlace) != 0;
  double lines = info.vTotal;
  if (info.modeFlags & RR_DoubleScan) lines *= 2;
  if (info.modeFlags & RR_Interlace) lines /= 2;
  const double dots = static_cast<double>(info.hTotal) * lines;
  if (dots > 0) mode.hertz = static_cast<unsigned>(std::lround(static_cast<double>(info.dotClock) / dots));
  return mode;
}

// A CRTC turned 90 or 270 degrees covers the mode's height across and its width down.
bool Rotated(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

// The screen's size now. Xlib's DisplayWidth and DisplayHeight keep what the
// server said when the connection opened; the root window knows better.
std::pair<int, int> ScreenSize(Display* dpy) {
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  XGetGeometry(dpy, DefaultRootWindow(dpy), &root, &x, &y, &width, &height, &border, &depth);
  return {static_cast<int>(width), static_cast<int>(height)};
}

// The millimetres that keep the screen's pixels per millimetre as they were when
// the connection opened (96 DPI when the server reports no physical size).
int Millimetres(int pixels, int setupPixels, int setupMillimetres) {
  // Example: 1024 px on a screen that opened at 1920 px and 508 mm gives 1024 × 508 / 1920 ≈ 271
  // mm. With no physical size, 1024 × 25.4 / 96 ≈ 271 mm. The result is never below 1.
  const double mm = setupPixels > 0 && setupMillimetres > 0
                        ? static_cast<double>(pixels) * setupMillimetres / setupPixels
                        : static_cast<double>(pixels) * 25.4 / 96.0;
  return std::max(1, static_cast<int>(std::lround(mm)));
}

bool SetScreenSize(Display* dpy, int width, int height) {
  const auto [nowWidth, nowHeight] = ScreenSize(dpy);
  // When the size already matches, no request is sent, so there is nothing the server could
  // refuse.
  if (width == nowWidth && height == nowHeight) return true;
  const int screen = DefaultScreen(dpy);
  ErrorTrap trap(dpy);
  XRRSetScreenSize(dpy, DefaultRootWindow(dpy), width, height,
                   Millimetres(width, DisplayWidth(dpy, screen), DisplayWidthMM(dpy, screen)),
                   Millimetres(height, DisplayHeight(dpy, screen), DisplayHeightMM(dpy, screen)));
  return !trap.Caught();
}

}  // namespace

bool HasRandr12(Display* dpy) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XRRQueryExtension(dpy, &eventBase, &errorBase)) return false;
  if (!XRRQueryVersion(dpy, &major, &minor)) return false;
  return major > 1 || (major == 1 && minor >= 2);
}

RROutput OutputInUse(Display* dpy) {
  ErrorTrap trap(dpy);
  Resources res = CurrentResources(dpy);
  if (!res) return 0;
  // An output counts as lit only when it is connected and drives a CRTC.
  auto lit = [&](RROutput output) {
    OutputInfo info(XRRGetOutputInfo(dpy, res.get(), output));
    return info && info->connection == RR_Connected && info->crtc != 0;
  };
  const RROutput primary = XRRGetOutputPrimary(dpy, DefaultRootWindow(dpy));
  if (primary != 0 && lit(primary)) return primary;
  for (int i = 0; i < res->noutput; ++i) {
    if (lit(res->outputs[i])) return res->outputs[i];
  }
  return 0;
}

std::vector<OutputMode> ModesOf(Display* dpy, RROutput output) {
  std::vector<OutputMode> modes;
  ErrorTrap trap(dpy);
  Resources res = CurrentResources(dpy);
  if (!res) return modes;
  OutputInfo info(XRRGetOutputInfo(dpy, res.get(), output));
  if (!info) return modes;
  for (int i = 0; i < info->nmode; ++i) {
    // The output lists mode ids, and their timings live in the resources' mode table. An id
    // missing from that table is skipped.
    if (const XRRModeInfo* mode = FindModeInfo(*res, info->modes[i])) modes.push_back(Describe(*mode));
  }
  return modes;
}

std::optional<OutputMode> CurrentMode(Display* dpy, RROutput output) {
  ErrorTrap trap(dpy);
  Resources res = CurrentResources(dpy);
  if (!res) return std::nullopt;
  OutputInfo info(XRRGetOutputInfo(dpy, res.get(), output));
  // A CRTC of 0 means the output is off.
  if (!info || info->crtc == 0) return std::nullopt;
  CrtcInfo crtc(XRRGetCrtcInfo(dpy, res.get(), info->crtc));
  if (!crtc || crtc->mode == 0) return std::nullopt;
  const XRRModeInfo* mode = FindModeInfo(*res, crtc->mode);
  if (!mode) return std::nullopt;
  return Describe(*mode);
}

std::optional<OutputMode> FindMode(const std::vector<OutputMode>& modes, RRMode id, unsigned width,
                                   unsigned height) {
  // The id is tried first, so of two modes with the same size but different refresh rates, the
  // exact saved one wins.
  for (const OutputMode& mode : modes) {
    if (mode.id == id) return mode;
  }
  for (const OutputMode& mode : modes) {
    if (mode.width == width && mode.height == height) return mode;
  }
  return std::nullopt;
}

bool SetMode(Display* dpy, RROutput output, RRMode modeId) {
  ErrorTrap trap(dpy);
  ServerGrab grab(dpy);
  Resources res = CurrentResources(dpy);
  if (!res) return false;
  OutputInfo info(XRRGetOutputInfo(dpy, res.get(), output));
  if (!info || info->crtc == 0) return false;
  const RRCrtc crtcId = info->crtc;
  CrtcInfo crtc(XRRGetCrtcInfo(dpy, res.get(), crtcId));
  const XRRModeInfo* mode = FindModeInfo(*res, modeId);
  if (!crtc || !mode) return false;
  // A mode already shown returns success without touching the screen size.
  if (crtc->mode == modeId) return true;

  // The screen must hold every lit CRTC, this one with its new mode.
  long needWidth = 0;
  long needHeight = 0;
  for (int i = 0; i < res->ncrtc; ++i) {
    long x = 0, y = 0, w = 0, h = 0;
    if (res->crtcs[i] == crtcId) {
      x = crtc->x;
      y = crtc->y;
      w = Rotated(crtc->rotation) ? mode->height : mode->width;
      h = Rotated(crtc->rotation) ? mode->width : mode->height;
    } else {
      CrtcInfo other(XRRGetCrtcInfo(dpy, res.get(), res->crtcs[i]));
      if (!other || other->mode == 0) continue;
      x = other->x;
      y = other->y;
      w = other->width;
      h = other->height;
    }
    needWidth = std::max(needWidth, x + w);
    needHeight = std::max(needHeight, y + h);
  }
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  if (!XRRGetScreenSizeRange(dpy, DefaultRootWindow(dpy), &minWidth, &minHeight, &maxWidth, &maxHeight)) {
    return false;
  }
  // A layout beyond the server's maximum is refused. One below the minimum is raised to the
  // minimum.
  if (needWidth > maxWidth || needHeight > maxHeight) return false;
  const int newWidth = static_cast<int>(std::max<long>(needWidth, minWidth));
  const int newHeight = static_cast<int>(std::max<long>(needHeight, minHeight));

  // The old size is kept so a failed CRTC change can be rolled back.
  const auto [oldWidth, oldHeight] = ScreenSize(dpy);
  // Grow before: the CRTC must fit the screen at every moment.
  if (!SetScreenSize(dpy, std::max(oldWidth, newWidth), std::max(oldHeight, newHeight))) return false;
  const Status status = XRRSetCrtcConfig(dpy, res.get(), crtcId, CurrentTime, crtc->x, crtc->y, modeId,
                                         crtc->rotation, crtc->outputs, crtc->noutput);
  // On refusal the CRTC keeps its old mode, and the grown screen is shrunk back to its old size.
  if (status != RRSetConfigSuccess || trap.Caught()) {
    SetScreenSize(dpy, oldWidth, oldHeight);
    return false;
  }
  // Shrink after, to exactly what the CRTCs cover.
  SetScreenSize(dpy, newWidth, newHeight);
  return true;
}

}  // namespace zibor::xrandr
