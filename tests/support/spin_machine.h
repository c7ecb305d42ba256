#pragma once
// A machine on the virtual platform, ready to spin: sounds loaded (each wave a
// few bytes of its own), and a look at the machine at every yield, so a test can
// see what a handler had done by each of its yields.

#include <functional>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "machine/sounds.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/support/temp_dir.h"

namespace zibor::testing {

// What a handler had done when it yielded.
struct YieldView {
  std::int32_t credits;
  std::string PANELBANK, LABWIN, LABLAST;
  bool playEnabled, doublebuttonEnabled, flasher1Visible;
  int flasher1Picture;
  int reel1Top;
};

class YieldWatchingPlatform : public VirtualPlatform {
 public:
  std::function<YieldView()> look;
  std::vector<YieldView> atYield;
  void Yield() override {
    if (look) atYield.push_back(look());
    VirtualPlatform::Yield();
  }
};

struct SpinMachine {
  SpinMachine() {
    for (int id = 101; id <= 119; ++id)
      platform.resources.push_back(
          {"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(id))});
    LoadSounds(m);
    platform.look = [this] {
      return YieldView{m.currentPlayer.credits,         m.form.PANELBANK.caption,   m.form.LABWIN.caption,
                       m.form.LABLAST.caption,          m.form.play[1].enabled,     m.form.doublebutton.enabled,
                       m.form.flasher[1].visible,       m.form.flasher[1].picture,  m.form.reelPictureTop[1]};
    };
  }
  const std::uint8_t* Wave(Sound s) const { return m.sounds[static_cast<std::size_t>(s)].data(); }

  TempDir dir;
  YieldWatchingPlatform platform;
  Machine m{platform, dir.path()};
};

}  // namespace zibor::testing
