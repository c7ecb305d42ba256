#pragma once
// The main window's keyboard: the space bar presses the bet button of the
// current bet per line, as a mouse click would. The handler itself is
// OnMainKeyPress (game/commands.h).

#include "machine/bet_tables.h"

namespace zibor {

struct Machine;

// Presses play(index) from code: a disabled button does nothing.
void PressPlayButton(Machine& m, int index);

}  // namespace zibor
