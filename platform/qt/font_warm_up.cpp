#include "platform/qt/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zibor {

// FcInit may be called from any thread: whoever comes second finds the
// configuration made (or makes one and drops it), so Qt calling it meanwhile is
// safe. The warm-up takes only what the main thread leaves: at the lowest
// priority it runs while the main thread waits on the X server, and never in its
// way (on Linux the priority set here is the thread's own).
FontConfigWarmUp::FontConfigWarmUp()
    : thread_([] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        FcInit();
      }) {}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace zibor
