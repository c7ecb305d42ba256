#pragma once
// The fixture of a window test: a machine on the virtual platform, its slots in
// a fresh folder, and the test process's one artwork. A test's windows are
// members of the fixture that derives from it.

#include <gtest/gtest.h>

#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/shared_artwork.h"

namespace zibor::ui_test {

class MachineTest : public ::testing::Test {
 protected:
  const Artwork& art_ = SharedArtwork();
  testing::TempDir dir;
  VirtualPlatform platform;
  Machine m{platform, dir.path()};
};

}  // namespace zibor::ui_test
