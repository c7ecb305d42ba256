#pragma once
// Setting the level of a finished sound: the loudness its role in the mix asks
// for, measured as a listener's ear weighs it, and a peak that stays clear of
// full scale.

#include "track.h"

namespace zibor::wavegen {

struct Level {
  double lufs;        // integrated loudness as played
  double truePeakDb;  // between the samples too
};

// Scales the track to `targetLufs` of integrated loudness as the game plays it
// (a wave of `channels` 1 is the two sides mixed, heard from both loudspeakers),
// then lets no peak, between the samples too, pass `ceilingDb`: the few that
// would are pressed down by a gain that dips smoothly around them.
Level SetLoudness(Track& track, int channels, double targetLufs, double ceilingDb);

// Lowers the last `seconds` of a one-shot sound down to silence, so it ends
// without a click.
void FadeOut(Track& track, double seconds);

// Raises the first `seconds` of a one-shot sound up from silence.
void FadeIn(Track& track, double seconds);

// For a loop: turns the circular track so it starts where its mid signal rises
// through zero, at most `seconds` before its downbeat. The first play then
// starts without a step from silence, and the seam lies where the music is
// continuous anyway.
void StartAtRisingZero(Track& track, double seconds);

}  // namespace zibor::wavegen
