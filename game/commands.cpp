#include "game/commands.h"

#include "game/exit.h"
#include "game/machine.h"

namespace zibor {

void OnMainCommand(Machine& m, MainCommand command) {
  switch (command) {
    case MainCommand::mnuexit:
    case MainCommand::CloseRequest:
      ExitGame(m);
      break;
    default:
      // The remaining commands arrive with the bets, the gamble and the menus.
      break;
  }
  m.platform.Redraw();
}

void OnMainKeyPress(Machine&, int&) {}

}  // namespace zibor
