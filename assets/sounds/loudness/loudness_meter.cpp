/*
 * Measures how loud a StereoSound is and how high its true peak goes. IntegratedLufs filters each
 * channel through two biquad stages and takes the mean-square power of overlapping blocks over
 * both channels. It averages the blocks above an absolute floor, then again only those within 10
 * LU of that first average. TruePeakDb interpolates each channel with a windowed-sinc polyphase
 * kernel and keeps the largest magnitude. MeasureAsPlayed loops sounds shorter than six seconds
 * before measuring loudness, but reads the peak from the sound as given.
 */
#include "assets/sounds/loudness/loudness_meter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zibor::loudness {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A second-order filter section, run in direct form I.
struct Biquad {
  // Coefficients are already divided by a0, and the feedback terms are subtracted.
  double b0, b1, b2, a1, a2;
  // History starts at zero, so each filter starts from silence.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K-weighting, designed for any rate from the analogue
// prototypes of BS.1770: a shelf of +4 dB above about 1.7 kHz (the head), and
// a high pass at 38 Hz.
std::array<Biquad, 2> KWeighting(int rate) {
  // The tan prewarps the corner frequency for the bilinear transform, so the coefficients depend
  // on the rate.
  const double shelfK = std::tan(kPi * 1681.974450955533 / rate);
  const double shelfQ = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;
  Biquad shelf{(vh + vb * shelfK / shelfQ + shelfK * shelfK) / a0, 2.0 * (shelfK * shelfK - vh) / a0,
               (vh - vb * shelfK / shelfQ + shelfK * shelfK) / a0, 2.0 * (shelfK * shelfK - 1.0) / a0,
               (1.0 - shelfK / shelfQ + shelfK * shelfK) / a0};
  const double passK = std::tan(kPi * 38.13547087602444 / rate);
  const double passQ = 0.5003270373238773;
  const double p0 = 1.0 + passK / passQ + passK * passK;
  // The numerator 1, -2, 1 places a double zero at DC.
  Biquad pass{1.0, -2.0, 1.0, 2.0 * (passK * passK - 1.0) / p0, (1.0 - passK / passQ + passK * passK) / p0};
  return {shelf, pass};
}

std::vector<double> Weighted(const std::vector<float>& channel, int rate) {
  auto stages = KWeighting(rate);
  std::vector<double> out(channel.size());
  // The shelf runs first, then the high pass, each with fresh state for every channel.
  for (std::size_t i = 0; i < channel.size(); ++i) out[i] = stages[1].Run(stages[0].Run(channel[i]));
  return out;
}

// The 1e-30 floor keeps the log finite for silence, giving about -300.7.
double LufsOf(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-30)); }

// A windowed-sinc value of the interpolating kernel, `half` samples each side.
double Kernel(double x, int half) {
  if (std::fabs(x) >= half) return 0.0;
  const double sinc = x == 0.0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
  const double r = x / half;
  // A Kaiser window with beta 8: sidelobes far below what a peak reading needs.
  auto bessel = [](double v) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 30; ++k) {
      term *= (v / (2.0 * k)) * (v / (2.0 * k));
      sum += term;
    }
    return sum;
  };
  constexpr double kBeta = 8.0;
  // Dividing by bessel(kBeta) makes the window 1 at its centre.
  return sinc * bessel(kBeta * std::sqrt(1.0 - r * r)) / bessel(kBeta);
}

double ChannelTruePeak(const std::vector<float>& s, int rate) {
  constexpr int kHalf = 16;
  // Rounds 8 * 44100 / rate up and takes at least 8: 48000 gives 8, 22050 gives 16.
  const int factor = std::max(8, (8 * 44100 + rate - 1) / rate);
  std::vector<std::array<double, 2 * kHalf>> phases(static_cast<std::size_t>(factor));
  for (int p = 0; p < factor; ++p) {
    const double fraction = static_cast<double>(p) / factor;
    // Phase p gives the value at i + p / factor from samples i - 15 .. i + 16.
    for (int k = 0; k < 2 * kHalf; ++k) phases[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = Kernel(fraction - (k - kHalf + 1), kHalf);
  }
  double peak = 0.0;
  const auto n = static_cast<std::ptrdiff_t>(s.size());
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    peak = std::max(peak, std::fabs(static_cast<double>(s[static_cast<std::size_t>(i)])));
    // Only around samples that come near the peak is there anything to find.
    const double here = std::fabs(s[static_cast<std::size_t>(i)]);
    const double next = i + 1 < n ? std::fabs(s[static_cast<std::size_t>(i + 1)]) : 0.0;
    // Skips interpolation when both this sample and the next are under half the running peak.
    if (std::max(here, next) < peak * 0.5) continue;
    // Phase 0 is the sample itself, which is already counted above.
    for (int p = 1; p < factor; ++p) {
      double v = 0.0;
      const auto& h = phases[static_cast<std::size_t>(p)];
      for (int k = 0; k < 2 * kHalf; ++k) {
        const std::ptrdiff_t at = i + k - kHalf + 1;
        // Samples before the start or past the end count as zero.
        if (at >= 0 && at < n) v += s[static_cast<std::size_t>(at)] * h[static_cast<std::size_t>(k)];
      }
      peak = std::max(peak, std::fabs(v));
    }
  }
  return peak;
}

}  // namespace

StereoSound Looped(const StereoSound& sound, double seconds) {
  StereoSound out;
  out.rate = sound.rate;
  // Without this early return, an empty input would never grow and the loop would not end.
  if (sound.left.empty()) return out;
  // Appends whole copies, so the result can run past `wanted`. At 44100 Hz a 1.5 s sound looped to
  // 6 s needs 264600 frames, exactly four copies.
  const auto wanted = static_cast<std::size_t>(std::ceil(seconds * sound.rate));
  while (out.left.size() < wanted) {
    out.left.insert(out.left.end(), sound.left.begin(), sound.left.end());
    out.right.insert(out.right.end(), sound.right.begin(), sound.right.end());
  }
  return out;
}

double IntegratedLufs(const StereoSound& sound) {
  if (sound.rate <= 0) return -70.0;
  const std::vector<double> left = Weighted(sound.left, sound.rate);
  const std::vector<double> right = Weighted(sound.right, sound.rate);
  // Blocks of 400 ms, a new one every 100 ms; each channel counts fully.
  const auto block = static_cast<std::size_t>(std::lround(0.4 * sound.rate));
  const auto hop = static_cast<std::size_t>(std::lround(0.1 * sound.rate));
  std::vector<double> power;
  for (std::size_t at = 0; at + block <= left.size(); at += hop) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + block; ++i) sum += left[i] * left[i] + right[i] * right[i];
    power.push_back(sum / static_cast<double>(block));
  }
  auto gatedMean = [&](double floorLufs) {
    double sum = 0.0;
    int count = 0;
    for (double p : power) {
      if (LufsOf(p) > floorLufs) {
        sum += p;
        ++count;
      }
    }
    return count == 0 ? 0.0 : sum / count;
  };
  // Absolute gate at -70 LUFS.
  const double absolute = gatedMean(-70.0);
  if (absolute <= 0.0) return -70.0;
  // Relative gate: averages only blocks louder than 10 LU below the absolute-gated mean.
  return LufsOf(gatedMean(LufsOf(absolute) - 10.0));
}

double TruePeakDb(const StereoSound& sound) {
  double peak = ChannelTruePeak(sound.left, sound.rate);
  // Identical channels, such as a mono wave read twice, are scanned once.
  if (sound.right != sound.left) peak = std::max(peak, ChannelTruePeak(sound.right, sound.rate));
  // The 1e-9 floor gives -180 dB for silence.
  return 20.0 * std::log10(std::max(peak, 1e-9));
}

Measure MeasureAsPlayed(const StereoSound& sound) {
  constexpr double kShortest = 6.0;
  const double seconds = sound.rate > 0 ? static_cast<double>(sound.left.size()) / sound.rate : 0.0;
  const double lufs = seconds < kShortest ? IntegratedLufs(Looped(sound, kShortest)) : IntegratedLufs(sound);
  return {lufs, TruePeakDb(sound)};
}

}  // namespace zibor::loudness
