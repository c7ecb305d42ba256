#pragma once
// The voices of the set: notes built from partials under an envelope, and a few
// drums built from noise. Every voice is deterministic: the noise comes from a
// fixed generator seeded by where the hit lands.

#include <vector>

#include "track.h"

namespace zibor::wavegen {

struct Timbre {
  std::vector<float> partials;  // amplitude of each partial, fundamental first
  std::vector<float> ratios;    // each partial's frequency over the fundamental; empty: 1, 2, 3 ...
  double attack = 0.005;        // seconds of linear rise
  double decay = 0.3;           // time constant of the fall after the rise
  double sustain = 0.0;         // level the fall settles at while the note is held
  double release = 0.05;        // time constant of the fall after the note ends
  double damping = 0.0;         // extra fall per second for each partial number: upper ones die sooner
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;    // semitones
  double detuneCents = 0.0;     // a second voice this far sharp, for a wider sound
};

struct NoteShape {
  double start;        // seconds
  double length;       // seconds held before the release
  double frequency;    // Hz at the start
  float amplitude;
  float pan = 0.0F;    // -1 left .. 1 right
  double glide = 1.0;  // frequency ratio reached at the end of the held part
};

void PlayNote(Track& track, const Timbre& timbre, const NoteShape& note);

// Timbres of the set; brightness runs from 0 (soft, nearly a sine) to 1 (glassy).
Timbre BellTimbre(double brightness);
Timbre LeadTimbre();
Timbre PadTimbre();
Timbre BassTimbre();
Timbre PluckTimbre();
Timbre BrassTimbre();

// Drums and noises.
void Kick(Track& track, double start, float amplitude);
void Snare(Track& track, double start, float amplitude);
void HiHat(Track& track, double start, float amplitude, float pan, double decay = 0.035);
void Cymbal(Track& track, double start, float amplitude, double decay);

// A deterministic white noise in [-1, 1).
class Noise {
 public:
  explicit Noise(unsigned seed) : state_(seed * 2654435761U + 1U) {}
  float next();

 private:
  unsigned state_;
};

double Midi(double note);

}  // namespace zibor::wavegen
