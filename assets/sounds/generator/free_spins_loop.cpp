// The music under a free-spin series: eight bars in A minor that run into
// their own beginning. The track is circular, so the tails of the last bar's
// notes ring on into the first and the seam cannot be heard.

#include "designs.h"
#include "score.h"

namespace zibor::wavegen {

Track FreeSpinsMusicLoop(int rate, double seconds) {
  Track track(rate, seconds, /*wraps=*/true);
  const Tempo tempo{32.0 * 60.0 / seconds};  // eight bars fill the loop exactly
  const std::vector<Note> tune = {
      // Am
      {0, 0.5, 76}, {0.5, 0.5, 81}, {1, 0.5, 84}, {1.5, 0.5, 83}, {2, 1, 81}, {3, 0.5, 76}, {3.5, 0.5, 79},
      // F
      {4, 0.5, 77}, {4.5, 0.5, 81}, {5, 1, 84}, {6, 0.5, 81}, {6.5, 0.5, 77}, {7, 1, 81},
      // C
      {8, 0.5, 79}, {8.5, 0.5, 84}, {9, 1, 88}, {10, 0.5, 86}, {10.5, 0.5, 84}, {11, 1, 79},
      // G
      {12, 0.5, 83}, {12.5, 0.5, 86}, {13, 1, 91}, {14, 0.5, 86}, {14.5, 0.5, 83}, {15, 1, 79},
      // Am
      {16, 0.5, 81}, {16.5, 0.5, 84}, {17, 0.5, 88}, {17.5, 0.5, 93}, {18, 0.5, 91}, {18.5, 0.5, 88},
      {19, 1, 84},
      // F
      {20, 0.5, 84}, {20.5, 0.5, 81}, {21, 0.5, 77}, {21.5, 0.5, 81}, {22, 1, 84}, {23, 1, 81},
      // G
      {24, 0.5, 83}, {24.5, 0.5, 86}, {25, 1, 91}, {26, 0.5, 89}, {26.5, 0.5, 86}, {27, 1, 83},
      // E, leading back to the A minor of the first bar
      {28, 0.5, 80}, {28.5, 0.5, 83}, {29, 1, 88}, {30, 0.5, 86}, {30.5, 0.5, 83}, {31, 1, 80}};
  Timbre mallet = BellTimbre(0.45);
  mallet.decay = 0.25;
  PlayLine(track, mallet, tempo, tune, 0.4F, 0.15F);
  PlayLine(track, mallet, tempo, tune, 0.12F, -0.35F, -12);

  const Chord Am = {57, 60, 64};
  const Chord F = {53, 57, 60};
  const Chord C = {60, 64, 67};
  const Chord G = {55, 59, 62};
  const Chord E = {52, 56, 59};
  Band band;
  band.harmony = 0.09F;
  band.bass = 0.3F;
  band.drums = 0.32F;
  band.arpeggio = 0.06F;
  Accompany(track, tempo, 0, {Am, F, C, G, Am, F, G, E}, band);
  return track;
}

}  // namespace zibor::wavegen
