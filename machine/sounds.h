#pragma once
// The nineteen sounds, in the order of their resources RESOURCE_ID_101..119,
// and the three operations that play them: once, looped, or stop.

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace zibor {

struct Machine;

enum class Sound {
  sndBigWin,
  sndFreeSpinsJingle,
  sndWin3,
  sndWin4,
  sndHugeWin,
  sndWin2,
  sndNoCredit,
  sndGambleLost,
  sndWin1,
  sndChimeA,
  sndChimeB,
  sndLargeWin,
  sndReelStop,
  sndScatter1,
  sndScatter2,
  sndScatter3,
  sndScatter4,
  sndScatter5,
  sndFreeSpinsLoop,
};
inline constexpr int kSoundCount = 19;
inline constexpr int kFirstSoundResource = 101;

// Views of the nineteen WAVE resources, played where they lie.
using SoundBuffers = std::array<ResourceBytes, kSoundCount>;

// Finds the nineteen WAVE resources for the machine's buffers; a missing one stays empty.
void LoadSounds(Machine& m);

// Any sound playing stops first. An empty buffer plays nothing.
void playSound(Machine& m, Sound s);
void playSoundLooped(Machine& m, Sound s);
void stopSound(Machine& m);

}  // namespace zibor
