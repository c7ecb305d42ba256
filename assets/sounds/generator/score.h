#pragma once
// Writing music down: notes on a grid of beats, chords, and the common patterns
// of the celebrations (bass, harmony, drums) laid out over a chord progression.

#include <vector>

#include "instruments.h"
#include "track.h"

namespace zibor::wavegen {

struct Note {
  double beat;   // where it starts, counted from 0
  double beats;  // how long it is held
  int midi;      // 60 is middle C
};

struct Tempo {
  double bpm;
  double offset = 0.0;  // seconds before beat 0
  double at(double beat) const { return offset + beat * 60.0 / bpm; }
  double span(double beats) const { return beats * 60.0 / bpm; }
};

// Plays every note of a line with one timbre; `transpose` shifts in semitones.
void PlayLine(Track& track, const Timbre& timbre, const Tempo& tempo, const std::vector<Note>& line,
              float amplitude, float pan, int transpose = 0);

// One chord per bar, each given by the midi numbers of its notes from the root up.
using Chord = std::vector<int>;

struct Band {
  float harmony = 0.12F;  // sustained chords
  float bass = 0.35F;     // root on the beat, fifth between
  float drums = 0.5F;     // kick, snare on 2 and 4, hats on the eighths
  float arpeggio = 0.0F;  // the chord broken into eighths, high up
};

// Accompanies the bars [firstBar, firstBar + chords.size()) of 4/4 with the band.
void Accompany(Track& track, const Tempo& tempo, int firstBar, const std::vector<Chord>& chords,
               const Band& band);

// The closing chord of a celebration: struck by everyone at `beat` and left to ring.
void FinalChord(Track& track, const Tempo& tempo, double beat, const Chord& chord, double ringSeconds);

}  // namespace zibor::wavegen
