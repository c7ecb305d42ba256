#include "machine/sounds.h"

#include <string>

#include "machine/machine.h"

namespace zibor {

void LoadSounds(Machine& m) {
  for (int i = 0; i < kSoundCount; ++i) {
    auto wave = m.platform.LoadResource("RESOURCE_ID_" + std::to_string(kFirstSoundResource + i), "WAVE");
    m.sounds[static_cast<std::size_t>(i)] = wave.value_or(ResourceBytes{});
  }
}

namespace {
void Play(Machine& m, Sound s, bool looped) {
  const auto& wave = m.sounds[static_cast<std::size_t>(s)];
  // A sound whose resource could not be read is not played: the request does
  // nothing at all, and whatever is playing goes on.
  // Once the game is ending nothing more is heard.
  if (wave.empty() || m.ending) return;
  m.platform.PlayWave(wave, looped);
}
}  // namespace

void playSound(Machine& m, Sound s) { Play(m, s, false); }
void playSoundLooped(Machine& m, Sound s) { Play(m, s, true); }
void stopSound(Machine& m) { m.platform.StopWave(); }

}  // namespace zibor
