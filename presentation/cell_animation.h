#pragma once
// The SCATTER (Timer2) and WILD (Timer4) cell animations. SCATTER cells loop
// through 18 frames of ImageList1; WILD cells run through 20 frames of
// ImageList2, looping over the last ten.

namespace zibor {
struct Machine;

// The first frames of a spin's animations are 2 and 2.
void ResetCellAnimations(Machine& m);
// Switches Timer4 on with each WILD cell already holding the current frame
// (visibility unchanged), so the first tick of the line display shows the WILD.
void StartWildAnimation(Machine& m);
void Timer2Tick(Machine& m);
void Timer4Tick(Machine& m);

inline constexpr int kScatterFrames = 18;
inline constexpr int kWildFrames = 20;
inline constexpr int kWildLoopStart = 11;
}  // namespace zibor
