#include "platform/qt/start_up_warm_up.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/qt/xrandr_display.h"

namespace zibor {

// Loading a library takes the dynamic linker's lock, so Qt loading the same
// library meanwhile waits and then finds it loaded; a library that cannot be
// found here is left for Qt to report. Both stay loaded for the program's life,
// as Qt keeps its platform plugin. Xlib is made safe for threads first, since
// the display-mode connection opens while Qt opens its own.
//
// FcInit may be called from any thread: whoever comes second finds the
// configuration made (or makes one and drops it), so Qt calling it meanwhile is
// safe. Fontconfig is needed only once the first window is made, so its part
// takes only what the main thread leaves: at the lowest priority it runs while
// the main thread waits on the X server, and never in its way (on Linux the
// priority set here is the thread's own).
StartUpWarmUp::StartUpWarmUp(bool x11Platform) {
  if (x11Platform) {
    XInitThreads();
    x11_ = std::thread([this] {
      dlopen(kX11PlatformLibrary, RTLD_LAZY | RTLD_LOCAL);
      dlopen("libXcursor.so.1", RTLD_LAZY | RTLD_LOCAL);  // Qt's X11 platform loads it for its cursors
      modes_ = std::make_unique<XrandrDisplay>();
    });
  }
  fontConfig_ = std::thread([] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    FcInit();
  });
}

StartUpWarmUp::~StartUpWarmUp() { Wait(); }

void StartUpWarmUp::Wait() {
  if (x11_.joinable()) x11_.join();
  if (fontConfig_.joinable()) fontConfig_.join();
}

std::unique_ptr<XrandrDisplay> StartUpWarmUp::TakeDisplayModes() {
  Wait();
  return std::move(modes_);
}

}  // namespace zibor
