#pragma once
// How loud a wave sounds as the game plays it: integrated loudness after the
// K-weighting and the two gates of EBU R128 (ITU-R BS.1770), and the true peak
// between the samples. A mono wave is heard from both loudspeakers, so it is
// measured as two equal channels; a short wave is measured played over and
// over for six seconds at least, as the gates need.

#include <cstdint>
#include <span>
#include <vector>

namespace zibor::loudness {

// One sound as two channels of samples in [-1, 1) at `rate`.
struct StereoSound {
  int rate = 0;
  std::vector<float> left;
  std::vector<float> right;
};

// The sound of a RIFF WAVE image as the loudspeakers get it, or an empty sound
// (rate 0) when the image is no playable wave (wave_sound.cpp, beside the
// game's wave reader).
StereoSound SoundOfWave(std::span<const std::uint8_t> image);

// The same sound played again and again until it lasts `seconds` at least.
StereoSound Looped(const StereoSound& sound, double seconds);

// Integrated loudness in LUFS; -70 or less for silence.
double IntegratedLufs(const StereoSound& sound);

// The largest magnitude of the signal between and at the samples, in dB of
// full scale (dBTP), found by interpolating each channel eight samples to one
// (or more at low rates).
double TruePeakDb(const StereoSound& sound);

// Loudness as played, short sounds looped to six seconds, and true peak.
struct Measure {
  double lufs = 0.0;
  double truePeakDb = 0.0;
};
Measure MeasureAsPlayed(const StereoSound& sound);

}  // namespace zibor::loudness
