#pragma once
// A machine on the virtual platform whose nineteen sounds are told apart, and
// the platform's record read back with each sound by its name.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "machine/sounds.h"
#include "platform/virtual/virtual_platform.h"

namespace zibor::testing {

inline constexpr std::array<const char*, kSoundCount> kSoundNames{
    "sndBigWin",  "sndFreeSpinsJingle", "sndWin3",     "sndWin4",     "sndHugeWin",  "sndWin2",      "sndNoCredit",
    "sndGambleLost", "sndWin1",         "sndChimeA",   "sndChimeB",   "sndLargeWin", "sndReelStop",  "sndScatter1",
    "sndScatter2", "sndScatter3",       "sndScatter4", "sndScatter5", "sndFreeSpinsLoop"};

// Gives the platform nineteen one-byte waves, each its own, and loads them.
inline void LoadDistinctSounds(VirtualPlatform& p, Machine& m) {
  for (int i = 0; i < kSoundCount; ++i)
    p.resources.push_back({"RESOURCE_ID_" + std::to_string(kFirstSoundResource + i),
                           std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)}});
  LoadSounds(m);
  p.events.clear();
}

inline std::string SoundName(const Machine& m, const RecordedWave& w) {
  for (int i = 0; i < kSoundCount; ++i)
    if (w.wave == m.sounds[static_cast<std::size_t>(i)].data()) return kSoundNames[static_cast<std::size_t>(i)];
  return "?";
}

// The names of the sounds played, in order.
inline std::vector<std::string> SoundsPlayed(const Machine& m, const VirtualPlatform& p) {
  std::vector<std::string> names;
  for (const auto& w : p.waves) names.push_back(SoundName(m, w));
  return names;
}

// The platform's events with every "play" naming its sound ("play sndReelStop").
inline std::vector<std::string> NamedEvents(const Machine& m, const VirtualPlatform& p) {
  std::vector<std::string> out;
  std::size_t wave = 0;
  for (const auto& e : p.events) {
    if ((e == "play" || e == "play looped") && wave < p.waves.size())
      out.push_back(e + " " + SoundName(m, p.waves[wave++]));
    else
      out.push_back(e);
  }
  return out;
}

}  // namespace zibor::testing
