#pragma once
// Work of the game's start that can run beside Qt's own on a second core.
//
// Qt's X11 platform plugin and the libraries it needs are loaded a few
// milliseconds into the application's start; loaded here first, Qt finds them
// mapped and linked already. Fontconfig's first call reads its configuration
// and the caches of every font on the desktop: milliseconds of work that the
// first text a window lays out would otherwise wait for.

#include <thread>

namespace zibor {

class StartUpWarmUp {
 public:
  // Starts at once. `x11Platform`: the game runs on Qt's X11 platform.
  explicit StartUpWarmUp(bool x11Platform);
  ~StartUpWarmUp() { Wait(); }
  StartUpWarmUp(const StartUpWarmUp&) = delete;
  StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

  // Returns once the warm-up is done (at once the second time).
  void Wait();

  // The library of Qt's X11 platform that the warm-up loads.
  static constexpr const char* kX11PlatformLibrary = "libQt6XcbQpa.so.6";

 private:
  std::thread thread_;
};

}  // namespace zibor
