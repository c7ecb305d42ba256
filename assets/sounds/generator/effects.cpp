// The short effects: the reel click, the SCATTER sparkles, the win chimes, the
// buzz of a refused bet and the falling phrase of a lost gamble.

#include <algorithm>
#include <array>
#include <cmath>

#include "designs.h"
#include "instruments.h"

namespace zibor::wavegen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

Track ReelStopClick(int rate, double seconds) {
  // A reel meeting its stop: a hard tick, a short wooden knock and a low thud,
  // all gone within a few tens of milliseconds: dry, no ring.
  Track track(rate, seconds);
  Noise noise(113);
  const auto frames = static_cast<std::size_t>(0.2 * rate);
  float previous = 0.0F;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const float white = noise.next();
    const double tick = (white - previous) * std::exp(-t / 0.0015);
    previous = white;
    const double knock = std::sin(kTwoPi * 1250.0 * t) * std::exp(-t / 0.006);
    const double thud = std::sin(kTwoPi * (95.0 + 60.0 * std::exp(-t / 0.01)) * t) * std::exp(-t / 0.022);
    const double rise = std::min(t / 0.0004, 1.0);
    const auto v = static_cast<float>(rise * (0.5 * tick + 0.6 * knock + 0.8 * thud));
    track.add(i, v, -0.1F);
    track.add(i + static_cast<std::size_t>(0.0003 * rate), v * 0.25F, 0.6F);  // a touch of width
  }
  return track;
}

Track ScatterSparkle(int reel, int rate, double seconds) {
  // Every SCATTER sound is the same figure: a quick run of three grace notes
  // into a shimmering bell, each reel a step higher than the one before.
  static constexpr std::array<int, 5> kTop = {76, 79, 81, 84, 88};
  const int top = kTop[static_cast<std::size_t>(std::clamp(reel, 1, 5) - 1)];
  Track track(rate, seconds);
  Timbre grace = BellTimbre(0.6);
  grace.decay = 0.08;
  const int run[3] = {top - 12, top - 5, top};
  for (int i = 0; i < 3; ++i) {
    PlayNote(track, grace, {0.03 * i, 0.03, Midi(run[i]), 0.35F, -0.3F + 0.3F * static_cast<float>(i)});
  }
  Timbre bell = BellTimbre(0.85);
  bell.decay = seconds * 0.35;
  bell.vibratoHz = 9.0;
  bell.vibratoDepth = 0.08;
  const double ring = seconds - 0.12;
  PlayNote(track, bell, {0.09, ring, Midi(top), 0.7F, 0.0F, 1.004});
  PlayNote(track, bell, {0.09, ring, Midi(top + 7), 0.25F, 0.3F});
  PlayNote(track, bell, {0.09, ring, Midi(top + 12), 0.18F, -0.3F});
  return track;
}

Track WinChime(int band, int rate, double seconds) {
  // Bands 1 to 6 run from the smallest wins to the chimes of the middle wins:
  // each has more notes, higher notes and brighter bells than the one before.
  struct Figure {
    std::array<int, 6> notes;  // 0 ends the run
    double spacing;
    double brightness;
    std::array<int, 3> chord;  // left to ring after the run; 0: none
  };
  static constexpr std::array<Figure, 6> kFigures = {{
      {{72, 76, 0, 0, 0, 0}, 0.09, 0.1, {0, 0, 0}},
      {{76, 79, 84, 0, 0, 0}, 0.08, 0.3, {0, 0, 0}},
      {{72, 76, 79, 84, 0, 0}, 0.08, 0.5, {84, 88, 91}},
      {{76, 79, 84, 88, 91, 0}, 0.07, 0.65, {88, 91, 96}},
      {{79, 84, 88, 91, 0, 0}, 0.05, 0.8, {88, 91, 96}},
      {{84, 88, 91, 96, 0, 0}, 0.035, 1.0, {0, 0, 0}},
  }};
  const Figure& f = kFigures[static_cast<std::size_t>(std::clamp(band, 1, 6) - 1)];
  Track track(rate, seconds);
  Timbre bell = BellTimbre(f.brightness);
  bell.decay = std::min(0.45, seconds * 0.4);
  double at = 0.0;
  float pan = -0.4F;
  for (int note : f.notes) {
    if (note == 0) break;
    PlayNote(track, bell, {at, 0.1, Midi(note), 0.55F, pan});
    at += f.spacing;
    pan = -pan;
  }
  if (f.chord[0] != 0) {
    Timbre ring = BellTimbre(f.brightness);
    ring.decay = seconds * 0.3;
    ring.vibratoHz = 6.0;
    ring.vibratoDepth = 0.05;
    const double length = seconds - at - 0.1;
    float side = -0.3F;
    for (int note : f.chord) {
      PlayNote(track, ring, {at, length, Midi(note), 0.35F, side});
      side += 0.3F;
    }
  }
  return track;
}

Track NoCreditBuzz(int rate, double seconds) {
  // Two short reedy notes falling a third, "uh-oh": the fundamentals at 659 and
  // 523 Hz and only the partials below 2 kHz, where the smallest loudspeakers
  // still play, with a second voice a little sharp for an edge.
  Track track(rate, seconds);
  Timbre reed;
  reed.partials = {1.0F, 0.35F, 0.45F};
  reed.attack = 0.006;
  reed.decay = 0.5;
  reed.sustain = 0.8;
  reed.release = 0.02;
  reed.detuneCents = 14.0;
  const double half = (seconds - 0.06) / 2.0;
  PlayNote(track, reed, {0.0, half - 0.03, Midi(76), 0.5F, -0.1F});
  PlayNote(track, reed, {half, half - 0.03, Midi(72), 0.5F, 0.1F});
  return track;
}

Track GambleLostPhrase(int rate, double seconds) {
  // Three steps down and a long last note that sags: the sound of a stake gone.
  Track track(rate, seconds);
  const Timbre brass = BrassTimbre();
  PlayNote(track, brass, {0.00, 0.20, Midi(67), 0.5F});
  PlayNote(track, brass, {0.25, 0.20, Midi(66), 0.5F});
  PlayNote(track, brass, {0.50, 0.20, Midi(65), 0.5F});
  Timbre last = brass;
  last.vibratoDepth = 0.45;
  last.vibratoHz = 4.5;
  PlayNote(track, last, {0.75, seconds - 0.95, Midi(64), 0.55F, 0.0F, 0.94});
  PlayNote(track, BassTimbre(), {0.75, seconds - 0.95, Midi(40), 0.3F, 0.0F, 0.94});
  return track;
}

}  // namespace zibor::wavegen
