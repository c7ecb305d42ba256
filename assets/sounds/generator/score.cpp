/*
 * Writes music into a Track. It can lay down a melodic line note by note, a four-beat
 * accompaniment over a list of chords, one chord per bar, or a closing chord. Every position is
 * turned from beats into seconds by Tempo. Every sound is added into the track by PlayNote or by
 * the drum calls.
 */
#include "score.h"

namespace zibor::wavegen {

void PlayLine(Track& track, const Timbre& timbre, const Tempo& tempo, const std::vector<Note>& line,
              float amplitude, float pan, int transpose) {
  for (const Note& n : line) {
    // Each note sounds for 92% of its written length, leaving a short gap before the next; at 120
    // bpm a one-beat note lasts 0.46 s.
    NoteShape shape{tempo.at(n.beat), tempo.span(n.beats) * 0.92, Midi(n.midi + transpose), amplitude, pan};
    PlayNote(track, timbre, shape);
  }
}

void Accompany(Track& track, const Tempo& tempo, int firstBar, const std::vector<Chord>& chords,
               const Band& band) {
  const Timbre pad = PadTimbre();
  const Timbre bass = BassTimbre();
  const Timbre pluck = PluckTimbre();
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const Chord& chord = chords[i];
    // Chord i starts at beat 4 * (firstBar + i); e.g. firstBar 2 and i 1 give beat 12.
    const double bar = 4.0 * (firstBar + static_cast<int>(i));
    if (band.harmony > 0.0F) {
      // Pans step by 0.5 from the left: a three-note chord sits at -0.5, 0 and 0.5.
      float pan = -0.5F;
      for (int note : chord) {
        // 3.9 beats let each chord ring through almost the whole bar.
        PlayNote(track, pad, {tempo.at(bar), tempo.span(3.9), Midi(note), band.harmony, pan});
        pan += 0.5F;
      }
    }
    if (band.bass > 0.0F) {
      // Two octaves below the chord's first note; the chord must not be empty.
      const int root = chord.front() - 24;
      const int fifth = root + 7;
      // With root 36 the beats play 36, 43, 48, 43, and each off-beat repeats the root at 60%
      // level.
      const int pattern[4] = {root, fifth, root + 12, fifth};
      for (int beat = 0; beat < 4; ++beat) {
        PlayNote(track, bass, {tempo.at(bar + beat), tempo.span(0.45), Midi(pattern[beat]), band.bass});
        PlayNote(track, bass, {tempo.at(bar + beat + 0.5), tempo.span(0.3), Midi(root), band.bass * 0.6F});
      }
    }
    if (band.drums > 0.0F) {
      // Kicks fall on beats 1 and 3 and half a beat after 3, snares on 2 and 4, and hats on all
      // eight eighths, louder on the beats.
      Kick(track, tempo.at(bar), band.drums * 0.7F);
      Kick(track, tempo.at(bar + 2), band.drums * 0.7F);
      Kick(track, tempo.at(bar + 2.5), band.drums * 0.4F);
      Snare(track, tempo.at(bar + 1), band.drums * 0.7F);
      Snare(track, tempo.at(bar + 3), band.drums * 0.7F);
      for (int eighth = 0; eighth < 8; ++eighth) {
        const float accent = eighth % 2 == 0 ? 0.45F : 0.3F;
        HiHat(track, tempo.at(bar + eighth * 0.5), band.drums * accent, 0.3F);
      }
    }
    if (band.arpeggio > 0.0F) {
      for (int eighth = 0; eighth < 8; ++eighth) {
        // Cycles through the chord two octaves up; a three-note chord plays its notes 0, 1, 2, 0,
        // 1, 2, 0, 1.
        const int note = chord[static_cast<std::size_t>(eighth) % chord.size()] + 24;
        const float pan = eighth % 2 == 0 ? -0.4F : 0.4F;
        PlayNote(track, pluck, {tempo.at(bar + eighth * 0.5), tempo.span(0.4), Midi(note), band.arpeggio, pan});
      }
    }
  }
}

void FinalChord(Track& track, const Tempo& tempo, double beat, const Chord& chord, double ringSeconds) {
  Timbre ring = PadTimbre();
  // With no sustain the pad fades out during its decay even while the note is held.
  ring.decay = ringSeconds * 0.5;
  ring.sustain = 0.0;
  ring.release = ringSeconds * 0.25;
  Timbre bell = BellTimbre(0.7);
  bell.decay = ringSeconds * 0.3;
  const double start = tempo.at(beat);
  float pan = -0.5F;
  for (int note : chord) {
    PlayNote(track, ring, {start, ringSeconds * 0.6, Midi(note), 0.16F, pan});
    // The bell doubles each note an octave up, on the mirrored side.
    PlayNote(track, bell, {start, ringSeconds * 0.6, Midi(note + 12), 0.1F, -pan});
    pan += 0.5F;
  }
  PlayNote(track, BassTimbre(), {start, ringSeconds * 0.5, Midi(chord.front() - 24), 0.45F});
  Kick(track, start, 0.6F);
  Cymbal(track, start, 0.35F, ringSeconds * 0.2);
}

}  // namespace zibor::wavegen
