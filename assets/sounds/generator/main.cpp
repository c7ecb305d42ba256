// Writes the game's nineteen waves, RESOURCE_ID_101.wav .. RESOURCE_ID_119.wav,
// into the folder given on the command line. Every sound is synthesized here,
// the same bytes on every run.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "designs.h"
#include "level.h"
#include "assets/sounds/loudness/mix_roles.h"
#include "pcm_wave.h"

namespace zibor::wavegen {
namespace {

constexpr PcmFormat kLowMono8{1, 8, 11025};
constexpr PcmFormat kStereo16{2, 16, 44100};
constexpr PcmFormat kMono16{1, 16, 44100};
constexpr PcmFormat kHighMono8{1, 8, 44100};

// One wave of the set. Its design is called with the format's rate and this length, and `loops`
// makes WriteOne turn the track instead of fading its ends.
struct WaveRecipe {
  int resource;
  PcmFormat format;
  double seconds;
  std::function<Track(int, double)> design;
  bool loops = false;
};

// Binds the band so that every design in the table takes only rate and seconds.
std::function<Track(int, double)> Chime(int band) {
  return [band](int rate, double s) { return WinChime(band, rate, s); };
}

std::function<Track(int, double)> Scatter(int reel) {
  return [reel](int rate, double s) { return ScatterSparkle(reel, rate, s); };
}

// The resource numbers do not follow the designs. Only 119 loops, and the SCATTER sounds get
// shorter from reel 1 to reel 5.
std::vector<WaveRecipe> TheSet() {
  return {
      {101, kLowMono8, 5.30, BigWinCelebration},
      {102, kLowMono8, 3.02, FreeSpinsJingle},
      {103, kLowMono8, 1.39, Chime(3)},
      {104, kLowMono8, 2.03, Chime(4)},
      {105, kLowMono8, 22.83, HugeWinCelebration},
      {106, kLowMono8, 0.68, Chime(2)},
      {107, kLowMono8, 0.35, NoCreditBuzz},
      {108, kLowMono8, 1.16, GambleLostPhrase},
      {109, kLowMono8, 0.50, Chime(1)},
      {110, kStereo16, 0.34, Chime(6)},
      {111, kStereo16, 0.57, Chime(5)},
      {112, kLowMono8, 12.95, LargeWinCelebration},
      {113, kStereo16, 0.28, ReelStopClick},
      {114, kMono16, 0.54, Scatter(1)},
      {115, kMono16, 0.48, Scatter(2)},
      {116, kMono16, 0.44, Scatter(3)},
      {117, kMono16, 0.41, Scatter(4)},
      {118, kMono16, 0.38, Scatter(5)},
      {119, kHighMono8, 11.56, FreeSpinsMusicLoop, true},
  };
}

double TargetOf(int resource) {
  for (const auto& entry : loudness::kMix) {
    if (entry.resource == resource) return entry.targetLufs;
  }
  // A resource missing from the mix table takes the target of the table's first entry.
  return loudness::kMix[0].targetLufs;
}

bool WriteOne(const WaveRecipe& wave, const std::filesystem::path& folder) {
  Track track = wave.design(wave.format.rate, wave.seconds);
  // The ends are shaped before the level is set, so the loudness and peaks that get measured
  // belong to what is written. At 11025 Hz the fade-in covers 5 frames and the fade-out 165.
  if (wave.loops) {
    StartAtRisingZero(track, 0.005);
  } else {
    FadeIn(track, 0.0005);
    FadeOut(track, 0.015);
  }
  // A little under the ceiling: rounding to 8 bits and its dither add a trace.
  SetLoudness(track, wave.format.channels, TargetOf(wave.resource), loudness::kTruePeakCeilingDb - 0.3);
  const auto bytes = EncodeWave(track, wave.format);
  const auto path = folder / ("RESOURCE_ID_" + std::to_string(wave.resource) + ".wav");
  // A failed write is reported and returned, and the rest of the set is still tried.
  if (!WriteWholeFile(path, bytes)) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace
}  // namespace zibor::wavegen

// Exits with 2 on wrong usage, 1 if any wave failed, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // Any error here shows up later as failed writes.
  std::filesystem::create_directories(folder, error);
  bool ok = true;
  // WriteOne comes before `&& ok`, so an earlier failure never skips the later waves.
  for (const auto& wave : zibor::wavegen::TheSet()) ok = zibor::wavegen::WriteOne(wave, folder) && ok;
  return ok ? 0 : 1;
}
