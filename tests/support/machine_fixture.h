#pragma once
// A machine on the virtual platform: each sound a few bytes of
// its own, so a recorded wave names the sound that was played.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/machine.h"
#include "machine/sounds.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/support/temp_dir.h"

namespace zibor::testing {

class MachineTest : public ::testing::Test {
 protected:
  MachineTest() {
    for (int id = kFirstSoundResource; id < kFirstSoundResource + kSoundCount; ++id)
      platform.resources.push_back(
          {"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(id))});
    LoadSounds(m);
  }

  // The machine after a paid spin that won `win`: the credit already holds it.
  void AfterPaidSpin(std::int32_t credits, std::int32_t win, std::int32_t totalWon) {
    m.state.spinWin = win;
    m.currentPlayer.credits = credits;
    m.currentPlayer.totalWon = totalWon;
    m.form.doublebutton = {true, true};
  }

  // The sounds played from `from` on, in order (looped or not).
  std::vector<Sound> SoundsPlayed(std::size_t from = 0) const {
    std::vector<Sound> played;
    for (std::size_t i = from; i < platform.waves.size(); ++i)
      for (int s = 0; s < kSoundCount; ++s)
        if (platform.waves[i].wave == m.sounds[static_cast<std::size_t>(s)].data()) played.push_back(static_cast<Sound>(s));
    return played;
  }

  // The balls shown at this moment.
  std::vector<int> VisibleBalls() const {
    std::vector<int> shown;
    for (int i = 1; i <= 16; ++i)
      if (m.form.ballVisible[static_cast<std::size_t>(i)]) shown.push_back(i);
    return shown;
  }

  TempDir dir;
  VirtualPlatform platform;
  Machine m{platform, dir.path()};
};

}  // namespace zibor::testing
