#pragma once
// The draw of a spin: the per-spin reset, the five reels' stops and their line
// sums, then the evaluation. Nothing moves on screen here.

namespace zibor {

struct Machine;

// Resets the spin's state, draws reels 1 to 5 and evaluates the outcome; an
// outcome the return guard voids is drawn again from the reset on. Returns when
// the standing outcome has been booked, animated and its presentation started.
void StartSpin(Machine& m);

// Draws reel `reel` (1..5): its stop, its resting top and its line sums.
void StopReel(Machine& m, int reel);

}  // namespace zibor
