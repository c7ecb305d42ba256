// The PulseAudio client library opened at run time: found where it is
// installed, and a clear reason when it is not there or is not the library.

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/pulse_library.h"

namespace zibor {
namespace {

TEST(PulseLibrary, TheInstalledLibraryGivesEveryFunctionTheGameCalls) {
  std::string why;
  const auto library = LoadPulseLibrary(kPulseClientLibrary, why);
  ASSERT_TRUE(library) << why;
  EXPECT_NE(library->mainloopNew, nullptr);
  EXPECT_NE(library->contextConnect, nullptr);
  EXPECT_NE(library->streamWrite, nullptr);
  EXPECT_NE(library->operationUnref, nullptr);
}

struct Missing {
  const char* soname;
  const char* reason;
};

TEST(PulseLibrary, AMissingOrWrongLibraryIsRefusedWithItsReason) {
  const Missing cases[] = {
      {"libzibor-no-such-sound.so.0", "libzibor-no-such-sound.so.0 cannot be loaded"},
      {"libm.so.6", "its library has no pa_mainloop_new"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(LoadPulseLibrary(c.soname, why)) << c.soname;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.soname << ": " << why;
  }
}

}  // namespace
}  // namespace zibor
