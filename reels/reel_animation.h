#pragma once
// The reel animation: the strips sweep past their windows and land on the stops.

namespace zibor {
struct Machine;

void AnimateReels(Machine& m);
}  // namespace zibor
