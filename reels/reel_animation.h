#pragma once
// The reel animation: the strips sweep past their windows and land on the
// stops already drawn, reel after reel from the left, each with a soft bounce.
// It handles no events: every frame is drawn, then the thread pauses. Before
// each frame it asks whether the game is ending; if so the reels rest on their
// stops at once and no further frame or sound follows.

namespace zibor {
struct Machine;

void AnimateReels(Machine& m);
}  // namespace zibor
