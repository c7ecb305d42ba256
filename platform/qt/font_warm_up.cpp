#include "platform/qt/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace zibor {

// FcInit may be called from any thread: whoever comes second finds the
// configuration made (or makes one and drops it), so Qt calling it meanwhile is safe.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace zibor
