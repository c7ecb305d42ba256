#pragma once
// Setting the level of a finished sound: the same loudness for the whole set,
// measured on the part of the sound a player actually hears, and a peak that
// stays clear of full scale.

#include "track.h"

namespace zibor::wavegen {

// The RMS over the 20 ms windows that lie within 12 dB of the loudest one.
double LoudPartRms(const Track& track);

// Scales the track to `targetRms`, or less when its peak would pass `peakCeiling`.
void SetLevel(Track& track, double targetRms, double peakCeiling);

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
