#pragma once
// Fontconfig's first call reads its configuration and the caches of every font
// on the desktop: milliseconds of work that the first text a window lays out
// would otherwise wait for. A warm-up does it on a second core while Qt
// connects to the display; the font database, first asked when the game's own
// fonts are registered, then finds it done.

#include <thread>

namespace zibor {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();  // starts at once
  ~FontConfigWarmUp() { Wait(); }
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Returns once fontconfig is ready (at once the second time).
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace zibor
