#pragma once
// A machine on the virtual clock after a spin whose outcome the test sets by
// hand, with every timer tick stamped with the time it ran.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/support/sound_trace.h"

namespace zibor::testing {

struct Tick {
  TimerId timer;
  std::int64_t atMs;
};

class PresentationTest : public ::testing::Test {
 protected:
  PresentationTest() {
    LoadDistinctSounds(platform, m);
    platform.SetTimerHandler([this](TimerId id) {
      ticks.push_back({id, platform.Now()});
      if (onTick) onTick(id);
      OnTimerTick(m, id);
      if (afterTick) afterTick(id);
    });
  }

  std::vector<std::int64_t> TickTimes(TimerId id) const {
    std::vector<std::int64_t> times;
    for (const Tick& t : ticks)
      if (t.timer == id) times.push_back(t.atMs);
    return times;
  }

  static std::size_t At(int index) { return static_cast<std::size_t>(index); }

  VirtualPlatform platform;
  Machine m{platform};
  std::vector<Tick> ticks;
  std::function<void(TimerId)> onTick;     // before the game's handler
  std::function<void(TimerId)> afterTick;  // after it
};

}  // namespace zibor::testing
