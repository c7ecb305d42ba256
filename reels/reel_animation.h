#pragma once
// The reel animation: the strips sweep past their windows and land on the
// stops already drawn, reel after reel from the left, each with a soft bounce.
// It handles no events: every frame is drawn, then the thread pauses.

namespace zibor {
struct Machine;

void AnimateReels(Machine& m);
}  // namespace zibor
