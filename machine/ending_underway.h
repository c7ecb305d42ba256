#pragma once
// What an animation asks of an ending: whether one is underway, and a pause
// that is skipped once it is. How an ending is asked for and carried out is the
// main window's (game/ending.h).

namespace zibor {

struct Machine;

// Whether the game is ending; asks the platform too, so a signal or a close box
// during an animation is noticed within a frame.
bool EndingUnderway(Machine& m);

// A pause of an animation, skipped once the game is ending.
void PauseUnlessEnding(Machine& m, int ms);

}  // namespace zibor
