// The start-up warm-up loads Qt's X11 platform library, and opens a
// display-mode connection, only for a game that runs on X11.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/qt/start_up_warm_up.h"
#include "platform/qt/xrandr_display.h"

namespace zibor {
namespace {

bool Loaded(const char* library) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);  // drops only the reference just taken
  return handle != nullptr;
}

TEST(StartUpWarmUp, LoadsTheX11PlatformOnlyForAGameOnX11) {
  if (Loaded(StartUpWarmUp::kX11PlatformLibrary)) GTEST_SKIP() << "this test program has it loaded already";
  {
    StartUpWarmUp warmUp(false);
    warmUp.Wait();
    EXPECT_FALSE(Loaded(StartUpWarmUp::kX11PlatformLibrary)) << "nothing of X11 for another platform";
    EXPECT_EQ(warmUp.TakeDisplayModes(), nullptr);
  }
  StartUpWarmUp warmUp(true);
  warmUp.Wait();
  EXPECT_TRUE(Loaded(StartUpWarmUp::kX11PlatformLibrary));
  warmUp.Wait();  // a second wait returns at once
}

}  // namespace
}  // namespace zibor
