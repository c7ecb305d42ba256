/*
 * Loads the game's wave resources into m.sounds and plays or stops them through the platform. A
 * resource that does not load is kept as an empty wave; asking for it stops the current sound
 * rather than playing anything.
 */
#include "game/sounds.h"

#include <string>

#include "game/machine.h"

namespace zibor {

void LoadSounds(Machine& m) {
  for (int i = 0; i < kSoundCount; ++i) {
    // Resource numbers run consecutively from kFirstSoundResource, so entry i of m.sounds is the
    // Sound whose value is i.
    auto wave = m.platform.LoadResource("RESOURCE_ID_" + std::to_string(kFirstSoundResource + i), "WAVE");
    m.sounds[static_cast<std::size_t>(i)] = wave ? std::move(*wave) : std::vector<std::uint8_t>{};
  }
}

namespace {
void Play(Machine& m, Sound s, bool looped) {
  const auto& wave = m.sounds[static_cast<std::size_t>(s)];
  if (wave.empty()) {
    // Nothing to play; the request still cuts whatever was playing.
    m.platform.StopWave();
    return;
  }
  m.platform.PlayWave(wave, looped);
}
}  // namespace

void playSound(Machine& m, Sound s) { Play(m, s, false); }
void playSoundLooped(Machine& m, Sound s) { Play(m, s, true); }
void stopSound(Machine& m) { m.platform.StopWave(); }

}  // namespace zibor
