#pragma once
// The bet and line buttons and the coin button under the reels: the Click of
// `payline`(1..5), which chooses the lines played, the Click of `play`(1..6),
// which chooses the bet per line and spins, and the Click of `COINSIN`.

#include "machine/bet_tables.h"

namespace zibor {

struct Machine;

void PaylineClick(Machine& m, int index);
void PlayClick(Machine& m, int index);
void COINSINClick(Machine& m);

}  // namespace zibor
