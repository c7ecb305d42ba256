/*
 * Builds every pitched sound from sine partials and every drum from noise, all added into the
 * Track. PlayNote plays a Timbre as one voice, or as two voices at 0.6 gain each when the timbre
 * asks for detune. PlayVoice sums the partials from a sine table under Envelope's rise, fall and
 * release, and bends the pitch for glide and vibrato. The timbre factories only fill Timbre
 * fields, and Midi turns note numbers into the frequencies callers pass in. The snare and hats
 * seed Noise from the frame they start on, so a hit there always gives the same samples.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace zibor::wavegen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// sin(2 pi x) from a table, exact to far below what 16 bits can carry.
double SineOfCycles(double x) {
  constexpr std::size_t kSize = 4096;
  static const std::vector<double> table = [] {
    std::vector<double> t(kSize + 1);
    for (std::size_t i = 0; i <= kSize; ++i) t[i] = std::sin(kTwoPi * static_cast<double>(i) / kSize);
    return t;
  }();
  const double position = (x - std::floor(x)) * kSize;
  const auto index = std::min(static_cast<std::size_t>(position), kSize - 1);
  const double fraction = position - static_cast<double>(index);
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

double Envelope(const Timbre& t, double held, double time) {
  auto level = [&](double x) {
    if (x < t.attack) return x / t.attack;
    return t.sustain + (1.0 - t.sustain) * std::exp(-(x - t.attack) / t.decay);
  };
  if (time < held) return level(time);
  return level(held) * std::exp(-(time - held) / t.release);
}

void PlayVoice(Track& track, const Timbre& t, const NoteShape& n, double detuneRatio, float gain) {
  const double rate = track.rate;
  const double topRatio = t.ratios.empty() ? 1.0 : *std::max_element(t.ratios.begin(), t.ratios.end());
  // The highest the voice can reach, taking in an upward glide and the top of the vibrato, so that
  // no kept partial passes the limit even at its peak.
  const double maxFrequency = n.frequency * detuneRatio * std::max(1.0, n.glide) *
                              std::pow(2.0, t.vibratoDepth / 12.0);
  const std::size_t count = t.partials.size();
  std::vector<double> ratio(count), phase(count, 0.0), amp(count), fade(count);
  for (std::size_t k = 0; k < count; ++k) {
    ratio[k] = t.ratios.empty() ? static_cast<double>(k + 1) : t.ratios[k];
    // Partials above the band the wave can carry are left out instead of folding back.
    const bool fits = maxFrequency * ratio[k] < 0.45 * rate && maxFrequency * topRatio > 0.0;
    // At 11025 Hz the limit is about 4961 Hz. A bell at note 84 (1046.5 Hz) keeps its 4.16
    // partial, at 4353 Hz, and drops 5.43 and above.
    amp[k] = fits ? t.partials[k] : 0.0;
    // A per-frame factor: after one second, partial k is down by e^(-damping × k). The fundamental
    // never fades, and a bell's second partial is at about 0.25% after a second.
    fade[k] = std::exp(-t.damping * static_cast<double>(k) / rate);
  }
  const double tail = t.release * 7.0;
  const auto frames = static_cast<std::size_t>((n.length + tail) * rate);
  const std::size_t first = track.frameAt(n.start);
  const bool bends = n.glide != 1.0 || t.vibratoDepth > 0.0;
  double bend = 1.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / rate;
    const double env = Envelope(t, n.length, time);
    if (bends) {
      // The glide is reached geometrically over the held part and then holds. A 0.94 glide stands
      // at 0.94^0.5 ≈ 0.970 halfway through.
      bend = std::pow(n.glide, std::min(time / n.length, 1.0));
      const double depth = t.vibratoDepth * std::min(time / 0.15, 1.0);  // vibrato eases in
      if (depth > 0.0) bend *= std::pow(2.0, depth / 12.0 * SineOfCycles(t.vibratoHz * time));
    }
    const double step = n.frequency * detuneRatio * bend / rate;  // cycles per frame
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
      if (amp[k] == 0.0) continue;
      sum += amp[k] * SineOfCycles(phase[k]);
      phase[k] += step * ratio[k];
      // A kept partial advances less than 0.45 of a cycle per frame, so a single subtraction keeps
      // the phase in [0, 1).
      if (phase[k] >= 1.0) phase[k] -= 1.0;
      amp[k] *= fade[k];
    }
    track.add(first + i, static_cast<float>(sum * env) * n.amplitude * gain, n.pan);
  }
}

}  // namespace

// Two voices at 0.6 rather than one at 1.0 keep the pair near the plain level. PadTimbre's 7 cents
// set the second voice about 0.4% sharp.
void PlayNote(Track& track, const Timbre& timbre, const NoteShape& note) {
  if (timbre.detuneCents == 0.0) {
    PlayVoice(track, timbre, note, 1.0, 1.0F);
    return;
  }
  PlayVoice(track, timbre, note, 1.0, 0.6F);
  PlayVoice(track, timbre, note, std::pow(2.0, timbre.detuneCents / 1200.0), 0.6F);
}

Timbre BellTimbre(double brightness) {
  Timbre t;
  // A struck bar: the partials above the fundamental are slightly stretched,
  // and how many of them ring sets the brightness.
  t.ratios = {1.0F, 2.0F, 3.01F, 4.16F, 5.43F, 6.79F, 8.21F};
  t.partials = {1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F};
  for (std::size_t k = 1; k < t.partials.size(); ++k) {
    // At brightness 0.5, reach is 4.5 − k. Partials 1 to 3 get the full 0.55 / k, partial 4 gets
    // half of it, and 5 and 6 are silent. Brightness 0 leaves only the fundamental, and brightness
    // 1 keeps all six.
    const double reach = brightness * 7.0 - static_cast<double>(k) + 1.0;
    t.partials[k] = static_cast<float>(std::clamp(reach, 0.0, 1.0) * 0.55 / static_cast<double>(k));
  }
  t.attack = 0.002;
  // Darker bells ring longer: 0.35 s at brightness 1, 0.6 s at 0.
  t.decay = 0.35 + 0.25 * (1.0 - brightness);
  t.release = 0.04;
  t.damping = 6.0;
  return t;
}

Timbre LeadTimbre() {
  Timbre t;
  t.partials = {1.0F, 0.5F, 0.33F, 0.2F, 0.14F, 0.08F, 0.05F};
  t.attack = 0.008;
  t.decay = 0.25;
  t.sustain = 0.55;
  t.release = 0.06;
  t.damping = 1.5;
  t.vibratoHz = 5.5;
  t.vibratoDepth = 0.12;
  return t;
}

Timbre PadTimbre() {
  Timbre t;
  t.partials = {1.0F, 0.35F, 0.2F, 0.1F, 0.05F};
  t.attack = 0.06;
  t.decay = 0.8;
  t.sustain = 0.7;
  t.release = 0.12;
  t.detuneCents = 7.0;
  return t;
}

Timbre BassTimbre() {
  Timbre t;
  t.partials = {1.0F, 0.45F, 0.2F, 0.1F};
  t.attack = 0.004;
  t.decay = 0.18;
  t.sustain = 0.35;
  t.release = 0.04;
  t.damping = 4.0;
  return t;
}

Timbre PluckTimbre() {
  Timbre t;
  t.partials = {1.0F, 0.6F, 0.4F, 0.25F, 0.15F, 0.1F};
  t.attack = 0.002;
  t.decay = 0.12;
  t.release = 0.03;
  t.damping = 14.0;
  return t;
}

Timbre BrassTimbre() {
  Timbre t;
  t.partials = {1.0F, 0.7F, 0.5F, 0.35F, 0.22F, 0.14F, 0.08F};
  t.attack = 0.03;
  t.decay = 0.3;
  t.sustain = 0.75;
  t.release = 0.08;
  t.damping = 1.2;
  t.vibratoHz = 5.0;
  t.vibratoDepth = 0.25;
  return t;
}

// A 32-bit xorshift step. With a 32-bit unsigned, the top 24 bits scaled by 2^-23, less 1, land in
// [-1, 1).
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 8388608.0F - 1.0F;
}

// The pitch sweeps from 158 Hz down toward 48 Hz, so the phase is summed frame by frame instead of
// being taken from the time.
void Kick(Track& track, double start, float amplitude) {
  const std::size_t first = track.frameAt(start);
  const auto frames = static_cast<std::size_t>(0.3 * track.rate);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / track.rate;
    const double frequency = 48.0 + 110.0 * std::exp(-time / 0.035);
    phase += kTwoPi * frequency / track.rate;
    const double env = std::min(time / 0.002, 1.0) * std::exp(-time / 0.11);
    track.add(first + i, static_cast<float>(std::sin(phase) * env) * amplitude, 0.0F);
  }
}

void Snare(Track& track, double start, float amplitude) {
  const std::size_t first = track.frameAt(start);
  const auto frames = static_cast<std::size_t>(0.25 * track.rate);
  Noise noise(static_cast<unsigned>(first) + 7U);
  float previous = 0.0F;
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / track.rate;
    const float white = noise.next();
    const float bright = white - 0.6F * previous;  // tilts the noise towards the highs
    previous = white;
    const double body = std::sin(kTwoPi * 185.0 * time) * std::exp(-time / 0.05);
    const double env = std::min(time / 0.001, 1.0) * std::exp(-time / 0.07);
    track.add(first + i, static_cast<float>((0.55 * bright * env + 0.5 * body)) * amplitude, 0.0F);
  }
}

void HiHat(Track& track, double start, float amplitude, float pan, double decay) {
  const std::size_t first = track.frameAt(start);
  // Seven decay constants long: 0.245 s at the default 0.035.
  const auto frames = static_cast<std::size_t>(decay * 7.0 * track.rate);
  Noise noise(static_cast<unsigned>(first) + 11U);
  float previous = 0.0F;
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / track.rate;
    const float white = noise.next();
    const float high = white - previous;  // only the top of the band is left
    previous = white;
    const double env = std::min(time / 0.001, 1.0) * std::exp(-time / decay);
    track.add(first + i, static_cast<float>(high * env * 0.5) * amplitude, pan);
  }
}

void Cymbal(Track& track, double start, float amplitude, double decay) {
  HiHat(track, start, amplitude * 0.8F, -0.4F, decay);
  HiHat(track, start + 0.0005, amplitude * 0.8F, 0.4F, decay * 0.9);
}

// Note 69 is 440 Hz, and each twelve notes up double it: Midi(84) ≈ 1046.5 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace zibor::wavegen
