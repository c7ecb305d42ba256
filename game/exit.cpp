#include "game/exit.h"

#include "game/machine.h"
#include "game/mod_change_res.h"
#include "game/sounds.h"
#include "players/player_slots.h"

namespace zibor {

void ExitGame(Machine& m) {
  stopSound(m);
  KeepCurrentPlayer(m, KeepMoment::Exit);
  RestoreRes(m);
  m.platform.Quit();
}

}  // namespace zibor
