// The jingle of free spins and the three celebrations of big, large and huge
// wins: a tune, its chords and a band, ending on a chord left to ring.

#include "designs.h"
#include "score.h"

namespace zibor::wavegen {
namespace {

// Chords as lists of the note numbers the tunes use. G7 is G with 65 added, and CHigh is C with
// every note twelve higher: the closing chord of all three win celebrations.
const Chord C = {60, 64, 67};
const Chord Am = {57, 60, 64};
const Chord F = {53, 57, 60};
const Chord G = {55, 59, 62};
const Chord G7 = {55, 59, 62, 65};
const Chord Em = {52, 55, 59};
const Chord Dm = {50, 53, 57};
const Chord CHigh = {72, 76, 79};

// A tempo that brings the closing chord in at `finalBeat`, leaving `ring`
// seconds of the wave for it to ring out.
Tempo TempoFor(double seconds, double finalBeat, double ring) {
  // Example: the big win's 5.30 s, with 8 beats and 1.7 s of ring, gives 8 × 60 / 3.6 ≈ 133.3
  // beats a minute. `seconds` must exceed `ring`, or the tempo comes out infinite or negative.
  return Tempo{finalBeat * 60.0 / (seconds - ring)};
}

}  // namespace

// Unlike the celebrations, the jingle keeps a fixed tempo, so a longer wave only lengthens the
// closing chord. With 3.02 s and beats of 60 / 160 = 0.375 s, beat 3 falls at 1.125 s and the
// chord rings for the remaining 1.895 s.
Track FreeSpinsJingle(int rate, double seconds) {
  Track track(rate, seconds);
  const Tempo tempo{160.0};
  const std::vector<Note> tune = {{0, 0.5, 67},  {0.5, 0.5, 72}, {1, 0.5, 76},  {1.5, 0.5, 79},
                                  {2, 0.33, 76}, {2.33, 0.33, 79}, {2.67, 0.33, 83}, {3, 2.5, 84}};
  PlayLine(track, LeadTimbre(), tempo, tune, 0.3F, 0.1F);
  PlayLine(track, LeadTimbre(), tempo, tune, 0.14F, -0.3F, -5);  // a fourth below: the horns
  Band band;
  band.arpeggio = 0.1F;
  // One G7 under the whole run, resolving into the closing C.
  Accompany(track, tempo, 0, {G7}, band);
  // Four snare hits a quarter-beat apart, under the three short notes from beat 2.
  for (double roll : {2.0, 2.25, 2.5, 2.75}) Snare(track, tempo.at(roll), 0.3F);
  FinalChord(track, tempo, 3.0, C, seconds - tempo.at(3.0));
  return track;
}

Track BigWinCelebration(int rate, double seconds) {
  Track track(rate, seconds);
  const Tempo tempo = TempoFor(seconds, 8.0, 1.7);
  const std::vector<Note> tune = {
      {0, 0.5, 72},   {0.5, 0.5, 76}, {1, 0.5, 79},   {1.5, 1, 84},   {2.5, 0.5, 79}, {3, 0.5, 81},
      {3.5, 0.5, 79}, {4, 0.5, 81},   {4.5, 0.5, 84}, {5, 0.5, 81},   {5.5, 0.5, 77}, {6, 0.5, 79},
      {6.5, 0.5, 83}, {7, 0.5, 86},   {7.5, 0.5, 83}, {8, 3, 84}};
  PlayLine(track, LeadTimbre(), tempo, tune, 0.32F, 0.1F);
  Band band;
  band.arpeggio = 0.08F;
  Accompany(track, tempo, 0, {C, F}, band);
  // The chord lasts for whatever the wave has left after beat 8, so it runs to the very end of the
  // track; each celebration closes the same way.
  FinalChord(track, tempo, 8.0, CHigh, seconds - tempo.at(8.0));
  return track;
}

Track LargeWinCelebration(int rate, double seconds) {
  Track track(rate, seconds);
  // 12.95 s, 24 beats and 1.9 s of ring give 24 × 60 / 11.05 ≈ 130.3 beats a minute.
  const Tempo tempo = TempoFor(seconds, 24.0, 1.9);
  const std::vector<Note> tune = {
      // C
      {0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 84}, {2, 0.5, 83}, {2.5, 0.5, 84}, {3, 1, 79},
      // Am
      {4, 1, 81}, {5, 0.5, 84}, {5.5, 0.5, 88}, {6, 0.5, 86}, {6.5, 0.5, 84}, {7, 1, 81},
      // F
      {8, 0.5, 77}, {8.5, 0.5, 81}, {9, 1, 84}, {10, 0.5, 81}, {10.5, 0.5, 84}, {11, 1, 89},
      // G
      {12, 0.5, 86}, {12.5, 0.5, 83}, {13, 1, 79}, {14, 0.5, 83}, {14.5, 0.5, 86}, {15, 1, 91},
      // C Am
      {16, 0.5, 88}, {16.5, 0.5, 86}, {17, 0.5, 84}, {17.5, 0.5, 79}, {18, 0.5, 81}, {18.5, 0.5, 84},
      {19, 1, 88},
      // F G
      {20, 0.5, 81}, {20.5, 0.5, 84}, {21, 0.5, 89}, {21.5, 0.5, 88}, {22, 0.5, 86}, {22.5, 0.5, 83},
      {23, 0.5, 79}, {23.5, 0.5, 83}, {24, 3, 84}};
  PlayLine(track, LeadTimbre(), tempo, tune, 0.3F, 0.1F);
  PlayLine(track, BellTimbre(0.5), tempo, tune, 0.1F, -0.4F, 12);  // sparkle an octave up
  Band band;
  band.arpeggio = 0.07F;
  Accompany(track, tempo, 0, {C, Am, F, G, C, F}, band);
  FinalChord(track, tempo, 24.0, CHigh, seconds - tempo.at(24.0));
  return track;
}

Track HugeWinCelebration(int rate, double seconds) {
  Track track(rate, seconds);
  // 22.83 s, 44 beats and 2.6 s of ring give 44 × 60 / 20.23 ≈ 130.5 beats a minute.
  const Tempo tempo = TempoFor(seconds, 44.0, 2.6);
  // The first bar is the band alone; the theme enters with a pickup into bar 2.
  const std::vector<Note> theme = {
      {4, 0.5, 79}, {4.5, 0.5, 84}, {5, 1, 88}, {6, 0.5, 86}, {6.5, 0.5, 84}, {7, 1, 79},
      {8, 0.5, 81}, {8.5, 0.5, 84}, {9, 1, 88}, {10, 0.5, 86}, {10.5, 0.5, 84}, {11, 1, 81},
      {12, 0.5, 77}, {12.5, 0.5, 81}, {13, 1, 84}, {14, 0.5, 86}, {14.5, 0.5, 84}, {15, 1, 81},
      {16, 0.5, 79}, {16.5, 0.5, 83}, {17, 1, 86}, {18, 0.5, 89}, {18.5, 0.5, 88}, {19, 1, 86}};
  const std::vector<Note> answer = {
      {20, 1, 81}, {21, 0.5, 84}, {21.5, 0.5, 89}, {22, 1, 88}, {23, 1, 84},
      {24, 1, 83}, {25, 0.5, 86}, {25.5, 0.5, 91}, {26, 1, 89}, {27, 1, 86},
      {28, 0.5, 79}, {28.5, 0.5, 83}, {29, 0.5, 88}, {29.5, 0.5, 91}, {30, 1, 88}, {31, 1, 83},
      {32, 0.5, 81}, {32.5, 0.5, 84}, {33, 0.5, 88}, {33.5, 0.5, 93}, {34, 1, 91}, {35, 1, 88}};
  const std::vector<Note> climb = {
      {36, 0.5, 86}, {36.5, 0.5, 89}, {37, 0.5, 93}, {37.5, 0.5, 89}, {38, 0.5, 86}, {38.5, 0.5, 89},
      {39, 1, 93}, {40, 0.5, 91}, {40.5, 0.5, 89}, {41, 0.5, 86}, {41.5, 0.5, 83}, {42, 0.5, 79},
      {42.5, 0.5, 83}, {43, 0.5, 86}, {43.5, 0.5, 89}, {44, 3, 96}};
  const Timbre lead = LeadTimbre();
  PlayLine(track, lead, tempo, theme, 0.3F, 0.1F);
  PlayLine(track, lead, tempo, answer, 0.28F, 0.1F);
  PlayLine(track, lead, tempo, answer, 0.14F, -0.3F, -12);  // the answer doubled below
  PlayLine(track, lead, tempo, climb, 0.3F, 0.1F);
  // A soft bell follows the climb an octave below, on the other side.
  PlayLine(track, BellTimbre(0.5), tempo, climb, 0.12F, -0.4F, -12);

  Band quiet;
  quiet.drums = 0.35F;
  quiet.harmony = 0.14F;
  // Counted in bars of four beats, the full band's starts at 1, 5 and 9 meet the theme at beat 4,
  // the answer at beat 20 and the climb at beat 36.
  Accompany(track, tempo, 0, {C}, quiet);
  Band full;
  full.arpeggio = 0.06F;
  Accompany(track, tempo, 1, {C, Am, F, G}, full);
  Accompany(track, tempo, 5, {F, G, Em, Am}, full);
  // `full` is reused, so raising its arpeggio here changes only the last call, the one under the
  // climb.
  full.arpeggio = 0.09F;
  Accompany(track, tempo, 9, {Dm, G7}, full);
  // Eight hits a quarter-beat apart, from beat 42 to 43.75, rising from 0.2 to 0.375 into the
  // closing chord on beat 44.
  for (double roll = 42.0; roll < 44.0; roll += 0.25) Snare(track, tempo.at(roll), 0.2F + 0.1F * static_cast<float>(roll - 42.0));
  FinalChord(track, tempo, 44.0, CHigh, seconds - tempo.at(44.0));
  return track;
}

}  // namespace zibor::wavegen
