#pragma once
// The main window's keyboard: the space bar presses the bet button of the
// current bet per line, as a mouse click would. The handler itself is
// OnMainKeyPress (game/commands.h).

#include <cstdint>

namespace zibor {

struct Machine;

// The bet button play(1..6) of a bet per line 1, 2, 3, 5, 10 or 20; 0 for any
// other bet (no bet button pressed yet).
int BetButtonOf(std::int16_t betPerLine);

// Presses play(index) from code: a disabled button does nothing.
void PressPlayButton(Machine& m, int index);

}  // namespace zibor
