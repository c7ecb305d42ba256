// zibor-sound-report [WAVE_FOLDER]: the mix of the nineteen waves as the game
// plays them, one line a wave: its name, role, integrated loudness (LUFS, a
// short wave looped to six seconds, a mono wave from both loudspeakers), true
// peak (dBTP) and the loudness it is made for. Reads the waves the build wrote
// unless told another folder. Ends with status 1 when a wave cannot be read.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sounds/loudness/loudness_meter.h"
#include "assets/sounds/loudness/mix_roles.h"

int main(int argc, char** argv) {
#ifdef ZIBOR_WAVE_DIR
  std::string folder = ZIBOR_WAVE_DIR;
#else
  std::string folder = ".";
#endif
  if (argc > 1) folder = argv[1];
  std::printf("%-14s %-19s %-17s %9s %9s %9s\n", "wave", "sound", "role", "LUFS", "dBTP", "made for");
  bool ok = true;
  for (const auto& entry : zibor::loudness::kMix) {
    const std::string file = "RESOURCE_ID_" + std::to_string(entry.resource) + ".wav";
    std::ifstream in(folder + "/" + file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto sound = zibor::loudness::SoundOfWave(bytes);
    if (sound.rate == 0) {
      std::printf("%-14s %-19.*s cannot be read\n", file.c_str(), static_cast<int>(entry.name.size()), entry.name.data());
      ok = false;
      continue;
    }
    const auto measure = zibor::loudness::MeasureAsPlayed(sound);
    const auto role = zibor::loudness::RoleName(entry.role);
    std::printf("RESOURCE_ID_%d %-19.*s %-17.*s %9.2f %9.2f %9.2f\n", entry.resource,
                static_cast<int>(entry.name.size()), entry.name.data(), static_cast<int>(role.size()), role.data(),
                measure.lufs, measure.truePeakDb, entry.targetLufs);
  }
  return ok ? 0 : 1;
}
