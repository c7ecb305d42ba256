#pragma once
// Work of the game's start that can run beside Qt's own on a second core.
//
// Qt's X11 platform plugin and the libraries it needs are loaded a few
// milliseconds into the application's start; loaded here first, Qt finds them
// mapped and linked already. The connection for display modes is opened
// meanwhile, its round trips to the X server overlapping Qt's own. Fontconfig's
// first call reads its configuration and the caches of every font on the
// desktop: milliseconds of work that the first text a window lays out would
// otherwise wait for.

#include <memory>
#include <thread>

namespace zibor {

class XrandrDisplay;

class StartUpWarmUp {
 public:
  // Starts at once. `x11Platform`: the game runs on Qt's X11 platform, on the
  // display $DISPLAY names. Construct before any other use of Xlib.
  explicit StartUpWarmUp(bool x11Platform);
  ~StartUpWarmUp();
  StartUpWarmUp(const StartUpWarmUp&) = delete;
  StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

  // Returns once the warm-up is done (at once the second time).
  void Wait();
  // After Wait: the display-mode connection to $DISPLAY, or none when the game
  // does not run on X11 (or it was taken already).
  std::unique_ptr<XrandrDisplay> TakeDisplayModes();

  // The library of Qt's X11 platform that the warm-up loads.
  static constexpr const char* kX11PlatformLibrary = "libQt6XcbQpa.so.6";

 private:
  std::unique_ptr<XrandrDisplay> modes_;
  std::thread x11_;
  std::thread fontConfig_;
};

}  // namespace zibor
